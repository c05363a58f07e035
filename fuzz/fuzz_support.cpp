#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

void enterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "celvista-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail("mkdtemp", __FILE__, __LINE__, pattern);
    std::filesystem::current_path(pattern);
}

void writeInput(const char* fileName, const std::uint8_t* data, std::size_t size) {
    enterScratchFolder();
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) fail("write", __FILE__, __LINE__, fileName);
}

void fail(const char* what, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, what, detail.c_str());
    std::abort();
}

void checkRefusal(const files::FatalError& e, std::string_view fileName) {
    const std::string line = e.line();
    FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos, line);
    std::string upper(fileName);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    FUZZ_CHECK(line.rfind(fileName, 0) == 0 || line.rfind(upper, 0) == 0, line);
    FUZZ_CHECK(line.size() > fileName.size() + 3, line);
}

}  // namespace fuzzing
