/*
 * Leaves out grid steps that would write nothing, in two parts that meet in the listing state:
 * planQuietSteps stores a stretch, and skipPlannedSteps later searches it and moves the simulated
 * time forward.
 */
#include "prediction/grid_fast_forward.h"

#include "orbit/locate.h"
#include "state/model_setup.h"
#include "state/propagate.h"

namespace prediction {

ElevationAt rowElevations(state::ProgramState& s, int slot) {
    orbit::ElementSet& e = s.catalog[slot];
    const orbit::MathFunctions& m = state::mathFunctions(s);
    orbit::prepareElements(e, m);
    const orbit::Observer& station = s.observers[orbit::kStation1];
    // The function keeps references into the program state, which must outlive it.
    return [&e, &station, &m](long double t) {
        return orbit::elevationAt(e, e.constants, station, t, m);
    };
}

long double rowElevationAt(state::ProgramState& s, int slot, long double t) {
    return rowElevations(s, slot)(t);
}

void planQuietSteps(state::ProgramState& s, GridEvent event, long double previousDeg,
                    long double lastTime, long double expectedTime) {
    prediction::ListingState& l = s.listing;
    l.stretchPlanned = true;
    // The two zeros stand for origin and increment, which skipPlannedSteps fills in.
    l.plannedStretch = {event, 0, 0, lastTime, previousDeg, expectedTime};
}

void skipPlannedSteps(state::ProgramState& s) {
    prediction::ListingState& l = s.listing;
    if (!l.stretchPlanned) return;
    // Cleared before the search, so a plan is used once even when nothing can be skipped.
    l.stretchPlanned = false;
    state::RunState& run = s.run;
    const int slot = run.predictedSatellite;
    GridStretch stretch = l.plannedStretch;
    stretch.origin = run.simulatedTime;
    stretch.increment = run.timeStep;
    const GridSkip skip = findQuietSteps(stretch, rowElevations(s, slot));
    if (skip.steps == 0) return;
    // Needs the time before the skip, so it comes ahead of the next assignment.
    state::passSunlightTimes(s, run.simulatedTime, run.timeStep, skip.steps);
    run.simulatedTime = skip.origin;
    s.tracking.previousPassElevation = skip.lastDeg;
    l.skippedSteps += skip.steps;
}

}  // namespace prediction
