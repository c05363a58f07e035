// The real-time tracking list: the program's main screen and main loop.
#pragma once

#include "state/program_state.h"

namespace screens {

void runTrackingScreen(state::ProgramState& s);

}  // namespace screens
