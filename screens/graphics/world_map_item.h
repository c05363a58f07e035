// The menu's world map item: the graphics screen over the world map for a satellite.
#pragma once

#include "state/program_state.h"

namespace screens {

// The list's next-pass data are kept across the visit and searched afresh for the visible
// rows afterwards; the caller redraws the list.
void showWorldMap(state::ProgramState& s, int satellite);

}  // namespace screens
