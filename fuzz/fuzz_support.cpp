/*
 * Gives each fuzz process a working folder of its own and turns a broken property into an abort
 * with a report. Writing an input enters the folder on first use, and later inputs overwrite the
 * file of the same name there. Entering also clears away folders whose process has ended. Failed
 * set-up, failed writes and badly worded refusals end in the same abort.
 */
#include "fuzz/fuzz_support.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing {

namespace {

constexpr std::string_view kScratchPrefix = "celvista-fuzz-";

// Folders left by fuzzers that have ended: libFuzzer ends without running exit handlers, so
// each fuzzer removes those of the others whose process is gone (the folder is named by it).
void removeEndedScratchFolders(const std::filesystem::path& base) {
    // With an error code, a base that cannot be opened yields an empty listing instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kScratchPrefix, 0) != 0) continue;
        const std::string pid = name.substr(kScratchPrefix.size());
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Another error, such
        // as EPERM for another user's process, means it may be alive, so its folder stays.
        if (::kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

void enterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    removeEndedScratchFolders(base);
    const std::filesystem::path folder =
        base / (std::string(kScratchPrefix) + std::to_string(::getpid()));
    std::error_code error;
    // An ended process may have had this same id; the sweep above kept its folder because the id
    // is alive again, and create_directory returns false for an existing folder.
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directory(folder, error))
        fail("create_directory", __FILE__, __LINE__, folder.string());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    std::filesystem::current_path(folder);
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
    // More than three characters must follow the name, so " : " alone is no reason.
    FUZZ_CHECK(line.size() > fileName.size() + 3, line);
}

}  // namespace fuzzing
