#include "prediction/grid_fast_forward.h"

#include "orbit/locate.h"
#include "state/model_setup.h"
#include "state/propagate.h"

namespace prediction {

long double rowElevationAt(state::ProgramState& s, int slot, long double t) {
    orbit::ElementSet& e = s.catalog[slot];
    const orbit::MathFunctions& m = state::mathFunctions(s);
    orbit::prepareElements(e, m);
    return orbit::elevationAt(e, e.constants, s.observers[orbit::kStation1], t, m);
}

void planQuietSteps(state::ProgramState& s, GridEvent event, long double previousDeg,
                    long double lastTime, long double expectedTime) {
    prediction::ListingState& l = s.listing;
    l.stretchPlanned = true;
    l.plannedStretch = {event, 0, 0, lastTime, previousDeg, expectedTime};
}

void skipPlannedSteps(state::ProgramState& s) {
    prediction::ListingState& l = s.listing;
    if (!l.stretchPlanned) return;
    l.stretchPlanned = false;
    state::RunState& run = s.run;
    const int slot = run.predictedSatellite;
    GridStretch stretch = l.plannedStretch;
    stretch.origin = run.simulatedTime;
    stretch.increment = run.timeStep;
    const GridSkip skip =
        findQuietSteps(stretch, [&](long double t) { return rowElevationAt(s, slot, t); });
    if (skip.steps == 0) return;
    state::passSunlightTimes(s, run.simulatedTime, run.timeStep, skip.steps);
    run.simulatedTime = skip.origin;
    s.tracking.previousPassElevation = skip.lastDeg;
    l.skippedSteps += skip.steps;
}

}  // namespace prediction
