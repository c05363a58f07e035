// The AOS/LOS search for the satellites on screen, with its progress on the status line.
#pragma once

#include "state/pass_times.h"
#include "state/program_state.h"

namespace screens {

// For the satellites on screen: the 16 from topSatellite, or all when there are fewer.
void updateVisiblePassTimes(state::ProgramState& s);

}  // namespace screens
