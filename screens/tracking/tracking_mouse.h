// The mouse on the tracking list: read once per processed row.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

void handleTrackingMouse(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
