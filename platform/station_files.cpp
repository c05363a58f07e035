/*
 * Wraps std::filesystem in its error-code forms, so that file system failures come back as an
 * empty or false result instead of an exception.
 */
#include "platform/station_files.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<std::string> programDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return std::nullopt;
    // A link target of /opt/app/bin/run gives /opt/app/bin.
    return self.parent_path().string();
}

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool makeEmptyFolder(const std::string& path, bool& existedWithEntries) {
    std::error_code error;
    existedWithEntries = false;
    // Its result is not tested: the next call overwrites the error code and decides by whether the
    // folder is there, new or old.
    std::filesystem::create_directories(path, error);
    if (!std::filesystem::is_directory(path, error)) return false;
    existedWithEntries = !std::filesystem::is_empty(path, error);
    return !error && !existedWithEntries;
}

bool copyNewFile(const std::string& from, const std::string& to) {
    std::error_code error;
    // When the check itself fails, the copy is refused as well.
    if (std::filesystem::exists(to, error) || error) return false;  // never overwritten
    const bool copied =
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, error);
    if (!copied || error) {
        std::filesystem::remove(to, error);  // a part written before the failure
        return false;
    }
    // The copy keeps the installed file's permissions; a station's files are the user's to edit.
    std::filesystem::permissions(
        to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::add, error);
    // Reached even if the permissions could not be changed; the copy itself is complete.
    return true;
}

}  // namespace platform
