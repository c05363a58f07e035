// The window that shows the rotator's configuration when a key is pressed at start-up.
#pragma once

#include "state/program_state.h"

namespace rotor {

// Shows the window, waits for a key, and leaves the whole screen below the first row as the
// text window with the colours from before.
void showRotorConfig(state::ProgramState& s);

}  // namespace rotor
