// The event list of the graphics screen: rises and sets of the other satellites.
#pragma once

#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

// One step of the event watcher: every fifth pass the next satellite after the last one
// looked at (never the shown one) is computed, and a rise or set since its last look is
// added to the list. Nothing with fewer than two satellites, where no other one exists.
void watchEvents(state::ProgramState& s, GraphicsScreen& g);

// A short signal after a message, when the sound is on.
void messageSignal(state::ProgramState& s);

}  // namespace screens
