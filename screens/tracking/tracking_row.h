// One row of the tracking list computed and written: position, colours, rise and set
// signals, trend, and the pass times where a rise, a set or the second pass asks for them.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

// What the row saw: the elevations, and station 1's azimuth, range and sunlight letter that
// the prediction listing takes.
struct RowElevations {
    long double observer1Deg = 0;
    long double lastComputedDeg = 0;  // observer 2's in the two-site layout
    long double observer1AzimuthDeg = 0;
    long double observer1Range = 0;  // km, or miles when milesOn
    char observer1Visibility = ' ';
};

RowElevations processTrackingRow(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                                 int screenRow);

}  // namespace screens
