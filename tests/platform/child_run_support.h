// Helpers of the tests that run the test binary again inside xvfb-run or tmux.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::child_run {

inline bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The desktop libraries under SDL keep a few blocks until the process ends (libdbus); a
// leak check of the child would report them as leaks of the program.
inline std::string leakCheckSettings() {
    const std::string suppressions = ::testing::TempDir() + "celvista_sdl_leaks.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    return "LSAN_OPTIONS=suppressions=" + suppressions + " ";
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace platform::child_run
