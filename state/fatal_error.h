// A fatal error: the one line the user is shown before the program ends with status 1.
// Readers throw it; app/ writes the line, restores the terminal and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace state {

struct FatalError : std::runtime_error {
    explicit FatalError(const std::string& line) : std::runtime_error(line) {}
    // The line as shown, in code page 437.
    std::string line() const { return what(); }
};

// Where a status text goes (the status line of the text screen, or a recorder in tests).
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void show(const std::string& text) = 0;
    virtual void clear() = 0;
};

class NullStatusSink : public StatusSink {
public:
    void show(const std::string&) override {}
    void clear() override {}
};

}  // namespace state
