// One row of the tracking list computed and written: position, colours, rise and set
// signals, trend, and the pass times where a rise, a set or the second pass asks for them.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

struct RowElevations {
    long double observer1Deg = 0;
    long double lastComputedDeg = 0;  // observer 2's in the two-site layout
};

RowElevations processTrackingRow(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                                 int screenRow);

}  // namespace screens
