#include "platform/safe_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_system.h"

namespace platform {

namespace {

// More links in a chain than this are taken as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;

constexpr std::string_view kNewMark = ".celvista-new.";
constexpr std::string_view kOldMark = ".celvista-old.";
constexpr std::size_t kUniqueLength = 6;  // mkstemp's "XXXXXX"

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

// ".NAME.celvista-new." and the like: what a temporary file's name starts with.
std::string temporaryPrefix(const std::string& target, std::string_view mark) {
    return "." + baseNameOf(target) + std::string(mark);
}

std::string temporaryTemplate(const std::string& target, std::string_view mark) {
    return directoryOf(target) + "/" + temporaryPrefix(target, mark) + "XXXXXX";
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

// The file a save of `name` writes: its spelling on disk, links followed.
bool targetOf(const std::string& name, std::string& target, std::string& error) {
    target = findFile(name).value_or(name);
    return resolveLinks(target, error);
}

// What interrupted saves of a file left beside it: their unfinished new files, which never
// hold the only copy of anything, and the copies of old content an in-place rewrite keeps
// until it has finished.
struct Leftovers {
    std::vector<std::string> unfinished, oldCopies;
};

Leftovers leftoversOf(const std::string& target) {
    Leftovers found;
    DIR* dir = ::opendir(directoryOf(target).c_str());
    if (!dir) return found;
    const std::string newPrefix = temporaryPrefix(target, kNewMark);
    const std::string oldPrefix = temporaryPrefix(target, kOldMark);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view n = entry->d_name;
        const auto ours = [&](const std::string& prefix) {
            return n.size() == prefix.size() + kUniqueLength &&
                   n.substr(0, prefix.size()) == prefix;
        };
        if (ours(newPrefix)) found.unfinished.push_back(directoryOf(target) + "/" + std::string(n));
        if (ours(oldPrefix)) found.oldCopies.push_back(directoryOf(target) + "/" + std::string(n));
    }
    ::closedir(dir);
    return found;
}

void removeFiles(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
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

// Writes all of `bytes`; false with errno set when a write fails or writes nothing.
bool writeAll(FileCalls& calls, int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const long n = calls.write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += std::size_t(n);
    }
    return true;
}

bool readAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, std::size_t(n));
    }
}

// The file's whole content becomes `bytes`: written from its start, cut to their length and
// flushed to disk.
bool rewrite(FileCalls& calls, int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    return writeAll(calls, fd, bytes) && calls.truncate(fd, off_t(bytes.size())) == 0 &&
           calls.sync(fd) == 0;
}

void syncDirectoryOf(const std::string& target) {
    const int dir = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Whatever an interrupted save left beside the file is out of date now.
SaveResult success(const std::string& target, bool inPlace, const Leftovers& left) {
    removeFiles(left.oldCopies);
    SaveResult r;
    r.ok = true;
    r.inPlace = inPlace;
    r.path = target;
    return r;
}

// The file keeps its inode: its old content is first copied beside it and flushed, then the
// file is rewritten; a failed rewrite is undone from the old content.
SaveResult saveInPlace(const std::string& target, std::string_view bytes, FileCalls& calls,
                       const Leftovers& left) {
    const int fd = calls.openExisting(target);
    if (fd < 0) return failure(callError("open"));
    std::string old;
    if (!readAll(fd, old)) {
        const std::string why = callError("read");
        calls.close(fd);
        return failure(why);
    }

    std::string copy = temporaryTemplate(target, kOldMark);
    const int copyFd = calls.createTemporary(copy);
    if (copyFd < 0) {
        const std::string why = callError("create copy");
        calls.close(fd);
        return failure(why);
    }
    const bool copied = writeAll(calls, copyFd, old) && calls.sync(copyFd) == 0;
    const std::string copyError = copied ? "" : callError("write copy");
    if (calls.close(copyFd) != 0 || !copied) {
        calls.remove(copy);
        calls.close(fd);
        return failure(copied ? callError("close copy") : copyError);
    }
    syncDirectoryOf(target);

    if (!rewrite(calls, fd, bytes)) {
        SaveResult r = failure(callError("rewrite"));
        // The old content takes no more room than it had, so putting it back succeeds where
        // the new one ran out of space; the copy goes only once the file holds it again.
        if (rewrite(calls, fd, old))
            calls.remove(copy);
        else
            r.error += "; the old content is kept in " + copy;
        calls.close(fd);
        return r;
    }
    if (calls.close(fd) != 0) return failure(callError("close"));
    calls.remove(copy);
    return success(target, true, left);
}

}  // namespace

int FileCalls::createTemporary(std::string& pathTemplate) {
    return ::mkstemp(pathTemplate.data());
}

int FileCalls::openExisting(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

long FileCalls::write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::truncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

int FileCalls::changeOwner(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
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
    std::string target, error;
    if (!targetOf(name, target, error)) return failure(error);
    const Leftovers left = leftoversOf(target);
    removeFiles(left.unfinished);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return failure(target + " is not a regular file");
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        SaveResult r = failure(callError("access"));
        r.notPermitted = errno == EACCES || errno == EPERM || errno == EROFS;
        return r;
    }
    if (exists && st.st_nlink > 1) return saveInPlace(target, bytes, calls, left);
    const mode_t mode = exists ? (st.st_mode & kPermissionBits) : newFileMode();

    // Beside the target, so that the rename stays within one file system.
    std::string temporary = temporaryTemplate(target, kNewMark);
    const int fd = calls.createTemporary(temporary);
    if (fd < 0) return failure(callError("create temporary file"));

    auto abandon = [&](std::string why, bool open) {
        if (open) calls.close(fd);
        calls.remove(temporary);
        return failure(std::move(why));
    };

    // The owner first, since a change of owner clears the set-user-ID and set-group-ID bits.
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        calls.changeOwner(fd, st.st_uid, st.st_gid) != 0) {
        if (errno != EPERM) return abandon(callError("fchown"), true);
        abandon({}, true);
        return saveInPlace(target, bytes, calls, left);  // a new file could not keep the owner
    }
    if (!writeAll(calls, fd, bytes)) return abandon(callError("write"), true);
    if (calls.changeMode(fd, mode) != 0) return abandon(callError("fchmod"), true);
    if (calls.sync(fd) != 0) return abandon(callError("fsync"), true);
    if (calls.close(fd) != 0) return abandon(callError("close"), false);
    if (calls.rename(temporary, target) != 0) return abandon(callError("rename"), false);

    // The new directory entry reaches the disk as well; a failure here no longer loses data.
    syncDirectoryOf(target);
    return success(target, false, left);
}

SaveResult saveFileSafely(const std::string& name, std::string_view bytes) {
    FileCalls calls;
    return saveFileSafely(name, bytes, calls);
}

void removeSaveLeftovers(const std::string& name) {
    std::string target, error;
    if (!name.empty() && targetOf(name, target, error)) removeFiles(leftoversOf(target).unfinished);
}

}  // namespace platform
