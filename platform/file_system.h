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

// Thrown by a reader when a termination signal (SIGINT, SIGTERM, SIGHUP) came in while it
// read: the program ends as it would while waiting for a key, with the terminal restored.
struct TerminationRequested {};

// Reads a text file line by line. A line ends at LF, CR LF or a lone CR (old Mac editors);
// the ends are removed. A UTF-8 byte-order mark at the start of the file is skipped. A tab
// is read as a blank unless the file's format keeps it. Reading never fails on binary data.
class TextReader {
  public:
    static constexpr std::size_t kWholeLine = std::string::npos;
    enum class Tabs { AsBlanks, Kept };

    // The name is matched whatever its case.
    static std::unique_ptr<TextReader> open(const std::string& name, Tabs tabs = Tabs::AsBlanks);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // False at the end of the file (nothing read). Only the first `maxColumns` characters
    // are kept; the rest of the line is skipped, so a huge line costs no memory. Throws
    // TerminationRequested when the program was asked to end.
    bool readLine(std::string& line, std::size_t maxColumns = kWholeLine);
    bool atEnd();
    void rewind();

  private:
    TextReader(std::FILE* f, Tabs tabs) : file_(f), tabs_(tabs) {}
    void skipByteOrderMark();
    std::FILE* file_;
    Tabs tabs_;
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
    bool close();                             // false when anything could not be written
    bool failed() const { return failed_; }   // a write so far did not land

  private:
    explicit TextWriter(std::FILE* f) : file_(f) {}
    std::FILE* file_;
    bool failed_ = false;
};

// The existing directory in the current directory whose name equals `name` ignoring ASCII
// case; the exact spelling wins.
std::optional<std::string> findDirectory(const std::string& name);

// The current directory, held open so that the program can go back to it whatever links it
// followed and however long its path is.
class HeldDirectory {
  public:
    HeldDirectory();  // holds the current directory
    ~HeldDirectory();
    HeldDirectory(const HeldDirectory&) = delete;
    HeldDirectory& operator=(const HeldDirectory&) = delete;
    bool held() const { return descriptor_ >= 0; }
    bool enter() const;  // makes it the current directory again

  private:
    int descriptor_;
};

bool changeDirectory(const std::string& path);
bool makeDirectory(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& name);
std::string currentDirectory();

}  // namespace platform
