// The start-up's fixture files, read from tests/fixtures/app, and the sample station's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
