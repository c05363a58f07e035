// The AOS/LOS search run from the tracking list, with its progress on the status line.
#pragma once

#include "state/program_state.h"

namespace screens {

void updatePassTimesOf(state::ProgramState& s, int satellite);
// For the satellites on screen: the 16 from topSatellite, or all when there are fewer.
void updateVisiblePassTimes(state::ProgramState& s);

}  // namespace screens
