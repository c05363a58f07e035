// The safe replace: write the work file, flush it to the disk, then exchange it with the
// target in one step and move the old target over the backup. Without the exchange the
// backup is made beside the target first (a second name, or a copy) and the work file is
// then renamed over the target, so that the target never goes missing.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_bytes.h"
#include "platform/file_system.h"

namespace platform {

namespace {

bool sameInode(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// A file of that name that is no directory is taken away (a link itself, never its target),
// so that the exclusive creation below can succeed.
void removeLeftover(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
}

// A new file with all of the text on the disk, or false. O_EXCL with O_CREAT never opens an
// existing file and never follows a link, whoever placed one there meanwhile.
bool writeNewFile(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n > 0)
            written += std::size_t(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The renames are on the disk too once the directory is flushed; a directory that cannot
// be flushed does not undo them.
void flushDirectory(const std::string& path) {
    const int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// unlink leaves a directory of that name alone, and removes a link rather than its target.
void removeWorkFile(const std::string& path) {
    ::unlink(path.c_str());
}

// The backup as a second name of the target where the file system has hard links, else as a
// copy; the earlier backup is replaced in one rename, and the target is never moved.
bool backUpInPlace(const std::string& targetPath, const std::string& backupPath,
                   const std::string& workPath, ReplaceCalls& calls) {
    const std::string fresh = workPath + ".old";
    removeLeftover(fresh);
    if (calls.hardLink(targetPath, fresh) != 0) {
        const auto old = readWholeFile(targetPath);
        if (!old || !writeNewFile(fresh, *old)) {
            removeWorkFile(fresh);
            return false;
        }
    }
    calls.stepDone();
    if (std::rename(fresh.c_str(), backupPath.c_str()) != 0) {
        removeWorkFile(fresh);
        return false;
    }
    calls.stepDone();
    return true;
}

}  // namespace

int ReplaceCalls::exchange(const std::string& a, const std::string& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
}

int ReplaceCalls::hardLink(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str());
}

std::optional<std::string> readWholeFile(const std::string& name) {
    const auto reader = ByteReader::open(name);
    if (!reader) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = reader->read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    if (reader->failed()) return std::nullopt;
    return text;
}

bool replaceKeepingBackup(const std::string& target, const std::string& backup,
                          const std::string& workFile, const std::string& text) {
    ReplaceCalls calls;
    return replaceKeepingBackup(target, backup, workFile, text, calls);
}

bool replaceKeepingBackup(const std::string& target, const std::string& backup,
                          const std::string& workFile, const std::string& text,
                          ReplaceCalls& calls) {
    const auto targetPath = findFile(target);
    if (!targetPath) return false;
    const std::string backupPath = findFile(backup).value_or(backup);
    const std::string workPath = findFile(workFile).value_or(workFile);
    // Writing through such a name would overwrite the very files that must stay intact.
    if (sameInode(workPath, *targetPath) || sameInode(workPath, backupPath)) return false;

    removeLeftover(workPath);
    if (!writeNewFile(workPath, text)) {
        removeWorkFile(workPath);
        return false;
    }
    calls.stepDone();
    // One atomic step puts the new file in place; the old one then sits under the work
    // file's name until it replaces the backup.
    if (calls.exchange(workPath, *targetPath) == 0) {
        calls.stepDone();
        if (std::rename(workPath.c_str(), backupPath.c_str()) == 0) {
            calls.stepDone();
            flushDirectory(*targetPath);
            return true;
        }
        // Undone, the work file holds the new text again; should even that fail, it holds
        // the only copy of the old one and stays.
        if (calls.exchange(workPath, *targetPath) == 0) removeWorkFile(workPath);
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        removeWorkFile(workPath);
        return false;
    }
    if (!backUpInPlace(*targetPath, backupPath, workPath, calls) ||
        std::rename(workPath.c_str(), targetPath->c_str()) != 0) {
        removeWorkFile(workPath);
        return false;
    }
    calls.stepDone();
    flushDirectory(*targetPath);
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    const auto pathA = findFile(a);
    const auto pathB = findFile(b);
    return pathA && pathB && sameInode(*pathA, *pathB);
}

}  // namespace platform
