// A line of at most N characters typed at the cursor: letters, Backspace, Enter, Esc.
#pragma once

#include <optional>
#include <string>

#include "textui/text_kit.h"

namespace textui {

// The text on Enter; nothing on Esc.
std::optional<std::string> readLine(TextKit& kit, int maxChars, const std::string& initial = {});

}  // namespace textui
