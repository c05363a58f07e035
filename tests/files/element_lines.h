// Editing two-line element lines in tests: a value put into its columns, the check digit
// repaired.
#pragma once

#include <cstddef>
#include <string>

namespace files_test {

// The check digit of columns 1..68.
inline char checkDigit(const std::string& line) {
    int sum = 0;
    for (std::size_t i = 0; i < 68 && i < line.size(); ++i) {
        if (line[i] >= '0' && line[i] <= '9') sum += line[i] - '0';
        if (line[i] == '-') sum += 1;
    }
    return char('0' + sum % 10);
}

// The line with `text` from `firstColumn` and a repaired check digit.
inline std::string patched(std::string line, int firstColumn, const std::string& text) {
    line.replace(std::size_t(firstColumn - 1), text.size(), text);
    line[68] = checkDigit(line);
    return line;
}

}  // namespace files_test
