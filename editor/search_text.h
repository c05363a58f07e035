// Finding a search text in one line, with the search options (letters B, G, N, U, W).
#pragma once

#include <string_view>

namespace editor {

struct SearchOptions {
    bool backward = false;     // B
    bool wholeText = false;    // G: from the first (last) line; replace every match
    bool noQuestions = false;  // N: replace without asking
    bool ignoreCase = false;   // U: letters compared in upper case
    bool wholeWords = false;   // W: no word character just before or after the match
};

// Letters in either case; other characters are ignored.
SearchOptions decodeOptions(std::string_view optionText);

// Columns count from 1; 0 means no match.
// The first match starting at or after `fromColumn`.
int findForward(std::string_view line, std::string_view text, int fromColumn,
                const SearchOptions& options);
// The last match whose last character lies before `beforeColumn`.
int findBackward(std::string_view line, std::string_view text, int beforeColumn,
                 const SearchOptions& options);

}  // namespace editor
