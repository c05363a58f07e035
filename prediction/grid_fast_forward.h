// The short form's fast-forward: the grid steps before the next one that writes something are
// left out, found by the grid search with elevation-only model steps. For a batch job nobody
// watches, whose rows only feed the listing.
#pragma once

#include "prediction/grid_search.h"
#include "state/program_state.h"

namespace prediction {

// The elevation (degrees) the tracking row finds for the satellite at station 1 at t, from the
// orbit model's elevation-only step: the same value to the last bit.
long double rowElevationAt(state::ProgramState& s, int slot, long double t);

// Moves simulatedTime over the coming grid steps of the predicted satellite that end no
// stretch of this kind before lastTime, so that the loop processes the step before the event
// next. What those steps leave for later steps is kept: the Sun's cache for the sunlight
// letters. previousDeg: the elevation of the step just processed.
void skipQuietSteps(state::ProgramState& s, GridEvent event, long double previousDeg,
                    long double lastTime, long double expectedTime);

}  // namespace prediction
