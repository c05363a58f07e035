// What making a station folder needs from the file system: where the program itself lies,
// whether a folder may take new files, and copying a file.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The directory of the running program (from /proc/self/exe); nothing when unknown.
std::optional<std::string> programDirectory();
// True when `path` is a regular file.
bool isFile(const std::string& path);
// Makes the folder and its parents; true when it exists then and holds no entries.
bool makeEmptyFolder(const std::string& path, bool& existedWithEntries);
// Copies the bytes of one file to a new file (which must not exist); false on any failure,
// when nothing is left of the new file.
bool copyNewFile(const std::string& from, const std::string& to);

}  // namespace platform
