// The keys of the tracking list: one waiting key is read and handled per processed row.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

void handleTrackingKey(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
