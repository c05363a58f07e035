// Text files in the current directory (and in OUTPUT): names are matched whatever their
// case, lines are read with CR LF or LF ends, bytes are passed through untouched.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The existing file whose name equals `name` ignoring ASCII case, looked up in `directory`
// (the current directory when empty); the exact spelling wins over other spellings.
// Returns the path to open, or nothing when no such file exists.
std::optional<std::string> findFile(const std::string& name, const std::string& directory = "");

// Reads a text file line by line. Line ends (LF, CR LF) are removed; a lone CR stays
// part of the line. Reading never fails on binary data.
class TextReader {
public:
    static std::unique_ptr<TextReader> open(const std::string& name);  // case-insensitive
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // False at the end of the file (nothing read).
    bool readLine(std::string& line);
    bool atEnd();
    void rewind();

private:
    explicit TextReader(std::FILE* f) : file_(f) {}
    std::FILE* file_;
};

// Writes a text file. An existing file of the same name in any case is replaced;
// a new file gets the spelling given.
class TextWriter {
public:
    static std::unique_ptr<TextWriter> create(const std::string& name);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void write(const std::string& text);
    void writeLine(const std::string& text);  // ends the line with CR LF
    bool close();  // false when anything could not be written
    bool failed() const { return failed_; }  // a write so far did not land

private:
    explicit TextWriter(std::FILE* f) : file_(f) {}
    std::FILE* file_;
    bool failed_ = false;
};

bool changeDirectory(const std::string& path);
bool makeDirectory(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& name);
std::string currentDirectory();

}  // namespace platform
