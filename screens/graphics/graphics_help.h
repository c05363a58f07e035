// The graphics screen's help (F1), drawn over the picture.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

inline constexpr std::size_t kGraphicsHelpLines = 27;

// The help's lines, code page 437, in the language chosen.
const std::array<std::string_view, kGraphicsHelpLines>& graphicsHelpText(bool english);

// Shows the help over the picture until Esc or F1, then puts the picture back as it was.
void showGraphicsHelp(state::ProgramState& s, GraphicsScreen& g);

}  // namespace screens
