// What the editor works with, and nothing more: the text kit it draws on and reads keys from,
// what it keeps from one call to the next, the free memory its texts may take, and the
// language of its status line, prompts and messages.
#pragma once

#include <cstddef>

#include "state/editor_memory.h"
#include "textui/text_kit.h"

namespace editor {

struct EditorContext {
    textui::TextKit& kit;  // also says whether the screen is monochrome
    state::EditorMemory& memory;
    std::size_t memoryBudgetBytes;
    bool english;
};

}  // namespace editor
