// A text file written under a fresh temporary name beside its final name and put in place
// only when it is complete: until then an earlier file of that name stays as it was, and a
// symbolic link in its place is replaced by the new file, never written through.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace platform {

class StagedTextFile {
  public:
    // The work file beside `name` (an existing file of that name in any case keeps its
    // spelling); null when it cannot be made.
    static std::unique_ptr<StagedTextFile> create(const std::string& name);
    ~StagedTextFile();  // a file never put in place is removed
    StagedTextFile(const StagedTextFile&) = delete;
    StagedTextFile& operator=(const StagedTextFile&) = delete;

    void write(const std::string& text);
    void writeLine(const std::string& text);  // ends the line with CR LF
    bool failed() const { return failed_; }   // a write so far did not land
    // Flushes the text and renames the work file to the final name; false (and
    // the work file removed, the earlier file untouched) when anything could not be written.
    bool putInPlace();

  private:
    StagedTextFile(std::FILE* f, std::string workName, std::string finalName)
        : file_(f), workName_(std::move(workName)), finalName_(std::move(finalName)) {}
    void discard();
    std::FILE* file_;
    std::string workName_, finalName_;
    bool failed_ = false;
};

}  // namespace platform
