// The keys and the mouse of the tracking list: one waiting key and the mouse are read and
// handled per processed row.
#pragma once

#include "screens/tracking/tracking_screen.h"
#include "state/program_state.h"

namespace screens {

void handleTrackingKey(state::ProgramState& s, TrackingLoop& loop);

// The mouse on the tracking list: read once per processed row.
void handleTrackingMouse(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
