// A line of at most N characters typed at the cursor: letters, Backspace, Enter, Esc.
#pragma once

#include <optional>
#include <string>

#include "state/program_state.h"

namespace textui {

// The text on Enter; nothing on Esc.
std::optional<std::string> readLine(state::ProgramState& s, int maxChars,
                                    const std::string& initial = {});

}  // namespace textui
