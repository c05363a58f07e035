// The program's standard output as a byte stream, for a listing sent down a pipe.
#pragma once

#include <string>

namespace platform {

class StandardOutput {
  public:
    void write(const std::string& bytes);
    bool failed() const { return failed_; }
    bool flush();  // false when anything could not be written
  private:
    bool failed_ = false;
};

}  // namespace platform
