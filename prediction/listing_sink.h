// Where the bytes of a listing go: its file (written beside its place and put there when
// whole) or the program's standard output.
#pragma once

#include <memory>
#include <string>

#include "platform/staged_text_file.h"
#include "platform/standard_output.h"

namespace prediction {

class ListingSink {
  public:
    static std::unique_ptr<ListingSink> file(const std::string& path);  // null: not created
    static std::unique_ptr<ListingSink> standardOutput();

    void write(const std::string& bytes);
    bool failed() const;
    bool close();  // false when anything could not be written

  private:
    ListingSink() = default;
    std::unique_ptr<platform::StagedTextFile> file_;
    std::unique_ptr<platform::StandardOutput> out_;
    bool closed_ = false, ok_ = true;
};

}  // namespace prediction
