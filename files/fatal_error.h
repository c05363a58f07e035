// A fatal error: the one line the user is shown before the program ends with status 1.
// Readers throw it; app/ writes the line, restores the terminal and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace files {

struct FatalError : std::runtime_error {
    explicit FatalError(const std::string& line) : std::runtime_error(line) {}
    // The line as shown, in code page 437.
    std::string line() const { return what(); }
};

}  // namespace files
