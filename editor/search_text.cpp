/*
 * Compares a search text with one line at a time. decodeOptions turns the option letters into
 * flags; findForward and findBackward work out the range of possible start columns, and matchesAt
 * tests one column, including the whole-word rule. Moving from line to line is left to the caller.
 */
#include "editor/search_text.h"

#include <algorithm>

#include "editor/word_characters.h"
#include "platform/cp437.h"

namespace editor {

namespace {

// Does no bounds check of its own: the caller must pass a column of at least 1 at which the whole
// text still fits into the line.
bool matchesAt(std::string_view line, std::string_view text, int column,
               const SearchOptions& options) {
    const std::size_t at = std::size_t(column - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto a = std::uint8_t(line[at + i]);
        auto b = std::uint8_t(text[i]);
        if (options.ignoreCase) {
            a = platform::asciiUpper(a);
            b = platform::asciiUpper(b);
        }
        if (a != b) return false;
    }
    if (!options.wholeWords) return true;
    // The start and the end of the line count as non-word characters.
    const bool wordBefore = at > 0 && isWordCharacter(std::uint8_t(line[at - 1]));
    // Index of the first character behind the match; it equals line.size() when the match ends the
    // line.
    const std::size_t after = at + text.size();
    const bool wordAfter = after < line.size() && isWordCharacter(std::uint8_t(line[after]));
    return !wordBefore && !wordAfter;
}

}  // namespace

SearchOptions decodeOptions(std::string_view optionText) {
    SearchOptions o;
    for (const char c : optionText) {
        switch (platform::asciiUpper(std::uint8_t(c))) {
            case 'B':
                o.backward = true;
                break;
            case 'G':
                o.wholeText = true;
                break;
            case 'N':
                o.noQuestions = true;
                break;
            case 'U':
                o.ignoreCase = true;
                break;
            case 'W':
                o.wholeWords = true;
                break;
            default:
                break;
        }
    }
    return o;
}

int findForward(std::string_view line, std::string_view text, int fromColumn,
                const SearchOptions& options) {
    if (text.empty() || text.size() > line.size()) return 0;
    // A text of 3 characters in a line of 10 can start at column 8 at the latest. A fromColumn
    // beyond that skips the loop and gives 0.
    const int lastStart = int(line.size() - text.size()) + 1;
    for (int column = std::max(fromColumn, 1); column <= lastStart; ++column)
        if (matchesAt(line, text, column, options)) return column;
    return 0;
}

int findBackward(std::string_view line, std::string_view text, int beforeColumn,
                 const SearchOptions& options) {
    if (text.empty() || text.size() > line.size()) return 0;
    const int length = int(text.size());
    // The match ends at column + length - 1, which must lie before beforeColumn.
    int column = std::min(beforeColumn - length, int(line.size()) - length + 1);
    for (; column >= 1; --column)
        if (matchesAt(line, text, column, options)) return column;
    return 0;
}

}  // namespace editor
