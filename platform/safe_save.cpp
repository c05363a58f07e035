/*
 * Replaces a file by writing a temporary one in the same directory and renaming it over the
 * target. The name is first matched to an existing file and its symbolic links are followed, then
 * the mode is chosen. Writing, mode change, flush, close and rename run in that order through
 * FileCalls, and a failing step goes through one cleanup that removes the temporary file. The
 * order matters: until the rename succeeds, the target has not been touched.
 */
#include "platform/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/file_system.h"

namespace platform {

namespace {

// More links in a chain than this are taken as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;

// A bare name yields "." and a file in the root yields "/", so the result can be opened as a
// directory in both cases.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links (also a dangling one, whose target is then created).
bool resolveLinks(std::string& path, std::string& error) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        // A path that cannot be examined ends the chain just as a non-link does. That is how a
        // dangling link leads to its target's name, and a real problem with the path shows up in
        // the later calls.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        // The link's size is its target's length; a file system that reports 0 gets room for 4096
        // bytes. readlink adds no terminator, so the string is cut to the count returned.
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = std::string("readlink: ") + std::strerror(errno);
            return false;
        }
        target.resize(std::size_t(n));
        // A relative target counts from the link's own directory, not from the working directory:
        // /a/link pointing to ../b becomes /a/../b.
        path = target.front() == '/' ? target : directoryOf(path) + "/" + target;
    }
    error = "too many symbolic links";
    return false;
}

// The umask can be read only by setting it, so it is set to 0 and put back at once. With a umask
// of 022 the result is 0644.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

SaveResult failure(std::string what) {
    SaveResult r;
    r.error = std::move(what);
    return r;
}

// Must run directly after the failed call, before another one changes errno.
std::string callError(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

}  // namespace

int FileCalls::createTemporary(std::string& pathTemplate) {
    return ::mkstemp(pathTemplate.data());
}

long FileCalls::write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::changeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileCalls::sync(int fd) {
    return ::fsync(fd);
}

int FileCalls::close(int fd) {
    return ::close(fd);
}

int FileCalls::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileCalls::remove(const std::string& path) {
    return ::unlink(path.c_str());
}

SaveResult saveFileSafely(const std::string& name, std::string_view bytes, FileCalls& calls) {
    if (name.empty()) return failure("no file name");
    std::string target = findFile(name).value_or(name);
    std::string error;
    if (!resolveLinks(target, error)) return failure(error);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return failure(target + " is not a regular file");
    const mode_t mode = exists ? (st.st_mode & kPermissionBits) : newFileMode();

    // Beside the target, so that the rename stays within one file system.
    std::string temporary = directoryOf(target) + "/." + baseNameOf(target) + ".XXXXXX";
    // mkstemp replaces the X's in the string itself, so from here on `temporary` holds the real
    // name for the rename or removal.
    const int fd = calls.createTemporary(temporary);
    if (fd < 0) return failure(callError("create temporary file"));

    // `open` tells whether fd still has to be closed. The reason is built by the caller before
    // this runs, so closing and removing cannot spoil its errno text.
    auto abandon = [&](std::string why, bool open) {
        if (open) calls.close(fd);
        calls.remove(temporary);
        return failure(std::move(why));
    };

    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from `written`. An interrupted
    // write is repeated, and empty content skips the loop and makes an empty file.
    while (written < bytes.size()) {
        const long n = calls.write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon(n < 0 ? callError("write") : "write: nothing written", true);
        written += std::size_t(n);
    }
    // mkstemp creates the file for its owner alone, so the wanted mode has to be set explicitly.
    if (calls.changeMode(fd, mode) != 0) return abandon(callError("fchmod"), true);
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (calls.sync(fd) != 0) return abandon(callError("fsync"), true);
    // After a failed close the descriptor is not closed again, since its number may already be
    // released.
    if (calls.close(fd) != 0) return abandon(callError("close"), false);
    if (calls.rename(temporary, target) != 0) return abandon(callError("rename"), false);

    // The new directory entry reaches the disk as well; a failure here no longer loses data.
    const int dir = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    SaveResult r;
    r.ok = true;
    r.path = target;
    return r;
}

SaveResult saveFileSafely(const std::string& name, std::string_view bytes) {
    FileCalls calls;
    return saveFileSafely(name, bytes, calls);
}

}  // namespace platform
