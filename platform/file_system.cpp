/*
 * Resolves, reads, writes and manages files through POSIX calls and stdio. Opening, creating and
 * removing files first go through findFile, which turns the caller's spelling into the one on
 * disk; renaming and changing directory take paths as given. Relative paths depend on the
 * process's current directory, so changeDirectory alters what later lookups see, and a
 * HeldDirectory made beforehand can lead back. Failures come back as null, false or an empty
 * result, while a noted termination request leaves readLine as an exception.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/cp437.h"
#include "platform/terminal_signals.h"

namespace platform {

namespace {

bool equalIgnoringCase(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (asciiUpper(std::uint8_t(a[i])) != asciiUpper(std::uint8_t(b[i]))) return false;
    }
    return true;
}

// An empty directory leaves the name relative to the current one, and a trailing slash is not
// doubled: "/" and "a" give "/a".
std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

}  // namespace

std::optional<std::string> findFile(const std::string& name, const std::string& directory) {
    if (name.empty()) return std::nullopt;
    // A name with a directory part: look up the last component in that directory.
    const auto slash = name.find_last_of('/');
    // "OUT/a.txt" becomes a search for "a.txt" in "OUT". The last component holds no slash, so the
    // recursion ends after one step. Only that component is matched ignoring case; the directory
    // part must be spelled as on disk.
    if (slash != std::string::npos)
        return findFile(name.substr(slash + 1), joinPath(directory, name.substr(0, slash)));

    const std::string exact = joinPath(directory, name);
    struct stat st {};
    if (::stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return exact;

    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = ::readdir(dir)) {
        if (equalIgnoringCase(name, entry->d_name)) {
            const std::string candidate = joinPath(directory, entry->d_name);
            // A matching directory is passed over and the scan goes on. Among several matching
            // files the first one readdir delivers wins, and that order is unspecified.
            if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                found = candidate;
                break;
            }
        }
    }
    ::closedir(dir);
    return found;
}

std::unique_ptr<TextReader> TextReader::open(const std::string& name, Tabs tabs) {
    const auto path = findFile(name);
    if (!path) return nullptr;
    std::FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return nullptr;
    std::unique_ptr<TextReader> reader(new TextReader(f, tabs));
    reader->skipByteOrderMark();
    return reader;
}

TextReader::~TextReader() {
    std::fclose(file_);
}

// Must be called at the start of the file. Anything but a complete mark, including a file shorter
// than three bytes, is rewound so that no text is lost.
void TextReader::skipByteOrderMark() {
    constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    unsigned char head[sizeof kMark] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, file_);
    if (n == sizeof head && std::memcmp(head, kMark, sizeof kMark) == 0) return;
    std::rewind(file_);
}

// Bytes past maxColumns are read but dropped, so the next call still starts on the next line. A
// last line without a line end is still delivered, and an empty line returns true.
bool TextReader::readLine(std::string& line, std::size_t maxColumns) {
    // How often a long line looks for a termination request (bytes).
    constexpr std::size_t kSignalCheckEvery = 1 << 16;
    if (terminationNoted()) throw TerminationRequested{};
    line.clear();
    int c = getc_unlocked(file_);
    if (c == EOF) return false;
    // The characters kept are gathered in a small block and added to the line a block at a
    // time.
    char block[128];
    std::size_t filled = 0, kept = 0;
    for (std::size_t read = 1; c != EOF && c != '\n' && c != '\r'; ++read) {
        if (read % kSignalCheckEvery == 0 && terminationNoted()) throw TerminationRequested{};
        if (kept < maxColumns) {
            block[filled++] = c == '\t' && tabs_ == Tabs::AsBlanks ? ' ' : char(c);
            ++kept;
            if (filled == sizeof block) {
                line.append(block, filled);
                filled = 0;
            }
        }
        c = getc_unlocked(file_);
    }
    line.append(block, filled);
    // A CR ends the line by itself; a following LF is swallowed and any other byte is put back, so
    // "a\rb" reads as "a" and then "b".
    if (c == '\r') {
        const int next = getc_unlocked(file_);
        if (next != '\n' && next != EOF) std::ungetc(next, file_);
    }
    return true;
}

// Looks one byte ahead and puts it back, because stdio reports the end only after a read has hit
// it.
bool TextReader::atEnd() {
    const int c = getc_unlocked(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

void TextReader::rewind() {
    std::rewind(file_);
    skipByteOrderMark();
}

std::unique_ptr<TextWriter> TextWriter::create(const std::string& name) {
    std::string path = name;
    // Reusing the spelling on disk avoids a second file that differs only in case.
    if (const auto existing = findFile(name)) path = *existing;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    return std::unique_ptr<TextWriter>(new TextWriter(f));
}

TextWriter::~TextWriter() {
    if (file_) std::fclose(file_);
}

void TextWriter::write(const std::string& text) {
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void TextWriter::writeLine(const std::string& text) {
    write(text);
    write("\r\n");
}

bool TextWriter::close() {
    if (!file_) return !failed_;
    // fclose comes first in the condition so that the file is closed even after a failed write. It
    // also flushes buffered data, so a full disk may show up only here.
    const bool ok = std::fclose(file_) == 0 && !failed_;
    file_ = nullptr;
    return ok;
}

std::optional<std::string> findDirectory(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return name;
    DIR* dir = ::opendir(".");
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = ::readdir(dir)) {
        // Entries are bare names in the current directory, so a name containing a slash can only
        // match exactly, above.
        if (equalIgnoringCase(name, entry->d_name) && ::stat(entry->d_name, &st) == 0 &&
            S_ISDIR(st.st_mode)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

HeldDirectory::HeldDirectory() : descriptor_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

HeldDirectory::~HeldDirectory() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool HeldDirectory::enter() const {
    return descriptor_ >= 0 && ::fchdir(descriptor_) == 0;
}

bool changeDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

bool makeDirectory(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& name) {
    const auto path = findFile(name);
    return path && std::remove(path->c_str()) == 0;
}

std::string currentDirectory() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

}  // namespace platform
