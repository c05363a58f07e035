// The short form's fast-forward: the grid steps before the next one that writes something are
// left out, found by the grid search with elevation-only model steps. For a batch job nobody
// watches, whose rows only feed the listing.
#pragma once

#include "prediction/grid_search.h"
#include "state/program_state.h"

namespace prediction {

// The elevation (degrees) the tracking row finds for the satellite at station 1 at t, from the
// orbit model's elevation-only step: the same value to the last bit (where the model has no
// orbit, minus infinity instead).
long double rowElevationAt(state::ProgramState& s, int slot, long double t);
// The same as a function of t, with the set's constants made once for all its calls.
ElevationAt rowElevations(state::ProgramState& s, int slot);

// Notes the stretch of the predicted satellite's grid steps that follows the step being
// processed: the steps that end no stretch of this kind up to lastTime write nothing.
// previousDeg: the elevation of the step being processed.
void planQuietSteps(state::ProgramState& s, GridEvent event, long double previousDeg,
                    long double lastTime, long double expectedTime);

// Once the step is done and the tracking loop has kept its elevation as the previous one:
// moves simulatedTime over the planned stretch's steps, the one before its event included,
// and hands over that step's elevation as the previous one, so that the loop processes the
// event's step next as it always has. What the steps left out would have left for later
// steps is kept: the Sun's cache for the sunlight letters.
void skipPlannedSteps(state::ProgramState& s);

}  // namespace prediction
