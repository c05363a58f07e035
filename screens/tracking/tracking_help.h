// The tracking list's help window (F1).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "state/program_state.h"

namespace screens {

inline constexpr std::size_t kTrackingHelpLines = 23;

// The help's lines, code page 437, in the language chosen.
const std::array<std::string_view, kTrackingHelpLines>& trackingHelpText(bool english);

// Shows the help over the whole screen until Esc or F1, then puts the screen back as it was.
void showTrackingHelp(state::ProgramState& s);

}  // namespace screens
