// What the text editor keeps from one call to the next: the typing mode, the flags of the
// last call, and the last search.
#pragma once

#include <string>

namespace state {

enum class LastSearch { None, Find, Replace };

struct EditorMemory {
    bool overwriteMode = false;
    // Results of the last call: the text was changed; memory ran short (the text may then
    // be incomplete and must not be written back).
    bool editModified = false;
    bool editMemoryFull = false;
    // The last search, repeated by Ctrl+L. Each text holds at most 32 characters.
    std::string searchText;
    std::string replacementText;
    std::string optionText;
    LastSearch lastSearch = LastSearch::None;
};

}  // namespace state
