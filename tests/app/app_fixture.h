// The start-up's fixture files, read from tests/fixtures/app, and the sample station's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start_program.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

inline std::string appFixture(const std::string& name) {
    std::ifstream in(std::string(CELVISTA_FIXTURES_DIR) + "/app/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of the bundled sample station.
inline std::string sampleFile(const std::string& name) {
    return readFile(std::filesystem::path(CELVISTA_SOURCE_DIR) / "sample" / name);
}

// A temporary current directory holding the four files the start-up reads.
inline void writeStartFiles(const testing_files::TempDir& dir) {
    for (const char* name : {"SATELLIT.INI", "ELEMENTE.DAT", "SATMODE.DAT", "ROTOR.INI"})
        dir.write(name, appFixture(name));
}

// A batch job run through the whole start-up in a copy of the sample station's settings (with
// `settingsTail` appended), elements and modes, at a frozen clock on 21 January 2018.
struct SampleJobStation {
    SampleJobStation(const std::string& settingsTail, long double secondsOfDay) {
        dir.write("SATELLIT.INI", sampleFile("SATELLIT.INI") + settingsTail);
        dir.write("ELEMENTE.DAT", sampleFile("ELEMENTE.DAT"));
        dir.write("SATMODE.DAT", sampleFile("SATMODE.DAT"));
        p.setClock(2018, 1, 21, secondsOfDay);
        app::initialiseModules(s);
    }
    // The job's fatal line, empty when it ended normally.
    std::string run(const std::string& job) {
        dir.write("JOB.INI", job);
        return testing_files::fatalLineOf([&] { app::startProgram(s, {"JOB.INI"}); });
    }
    std::string output(const std::string& name) const {
        return readFile(dir.path() / "OUTPUT" / name);
    }
    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};
