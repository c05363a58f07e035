// A file's text split into lines that keep their own line ends, so that a rewrite can leave
// every byte it does not change as it was.
#pragma once

#include <string_view>
#include <vector>

namespace files {

// One line of the file: its text and its line end ("\r\n", "\n" or nothing at the end).
struct RawLine {
    std::string_view text;
    std::string_view end;
};

inline std::vector<RawLine> splitLines(std::string_view file) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t lineFeed = file.find('\n', start);
        const std::size_t stop = lineFeed == std::string_view::npos ? file.size() : lineFeed;
        std::size_t textEnd = stop;
        if (textEnd > start && file[textEnd - 1] == '\r') --textEnd;
        const std::size_t next = lineFeed == std::string_view::npos ? file.size() : lineFeed + 1;
        lines.push_back(
            {file.substr(start, textEnd - start), file.substr(textEnd, next - textEnd)});
        start = next;
    }
    return lines;
}

}  // namespace files
