#include "platform/staged_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_system.h"

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0666;

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::unique_ptr<StagedTextFile> StagedTextFile::create(const std::string& name) {
    const std::string directory = directoryOf(name);
    const std::string finalName = findFile(name).value_or(name);
    // mkstemp makes a new file (O_CREAT | O_EXCL): nothing that already exists, a link
    // included, is ever opened.
    std::string work = directory + "/." + baseNameOf(finalName) + ".XXXXXX";
    const int fd = ::mkstemp(work.data());
    if (fd < 0) return nullptr;
    ::fchmod(fd, newFileMode());
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(work.c_str());
        return nullptr;
    }
    return std::unique_ptr<StagedTextFile>(new StagedTextFile(f, work, finalName));
}

StagedTextFile::~StagedTextFile() {
    discard();
}

void StagedTextFile::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(workName_.c_str());
}

void StagedTextFile::write(const std::string& text) {
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void StagedTextFile::writeLine(const std::string& text) {
    write(text);
    write("\r\n");
}

bool StagedTextFile::putInPlace() {
    if (!file_) return false;
    // No fsync: a listing can be made again, and on the common file systems the rename over
    // an existing file orders the data before it; a sync would cost each batch job more than
    // its whole listing.
    bool ok = !failed_ && std::fflush(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    // rename replaces the directory entry itself: a link of the final name goes, its target
    // stays untouched.
    if (ok) ok = ::rename(workName_.c_str(), finalName_.c_str()) == 0;
    if (!ok) {
        ::unlink(workName_.c_str());
        failed_ = true;
    }
    return ok;
}

}  // namespace platform
