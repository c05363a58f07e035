// Menu item 2: the element window of a satellite with live values, the element update from
// a bulletin, the editing of the elements in memory and the satellite's notes.
#pragma once

#include "state/program_state.h"

namespace screens {

// Returns when the user leaves with Esc or the right mouse button. Does nothing for an
// empty catalogue or a slot that holds no satellite (the Sun's slot 0 included).
void keplerScreen(state::ProgramState& s, int satellite);

}  // namespace screens
