// Carrying out a menu item for a satellite.
#pragma once

#include "state/program_state.h"

namespace screens {

// Item 1..6 for the satellite (normally cursorSatellite). The caller restores its screen.
void executeMenuItem(state::ProgramState& s, int item, int satellite);

}  // namespace screens
