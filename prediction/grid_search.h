// The next grid step of a short-form listing that writes something, found with elevation-only
// model steps instead of processing every step before it.
//
// The listing's steps lie on a grid of simulated times: the tracking loop adds the increment to
// the time again and again, so grid time i is made by i additions from the origin (never as
// origin + i * increment, which rounds otherwise). Between the steps that write, a stretch of
// steps only looks at the elevation; the search brackets the first step that ends the stretch
// and bisects on the grid. It assumes the elevation within a stretch rising or falling (with
// one maximum for a Fall stretch), checks its probes against that, and gives up (no steps to
// leave out) when they contradict it.
#pragma once

#include <functional>

namespace prediction {

// What ends a stretch: the first grid step at or above the horizon (Rise); the first one
// lower than the step before it, or below the horizon (Fall); the first one below (Set).
enum class GridEvent { Rise, Fall, Set };

struct GridStretch {
    GridEvent event = GridEvent::Rise;
    long double origin = 0;     // grid time 0, to which the loop adds the increment next
    long double increment = 0;  // days, above 0
    // A grid time after it ends the stretch as well (the end of the period, a pass search).
    long double lastTime = 0;
    // Fall and Set: the elevation of the step processed before grid time 1, at or above the
    // horizon; the first step is compared with it.
    long double previousDeg = 0;
    long double expectedTime = 0;  // where the event is expected; the bracket starts there
};

// The steps to leave out: grid times 1 .. steps, the last one before the event. The loop goes
// on from `origin` (grid time `steps`) with lastDeg, that step's elevation, as the elevation
// before the event's step, which it processes as it always has.
struct GridSkip {
    int steps = 0;
    long double origin = 0;
    long double lastDeg = 0;
};

// The grid's stretch is searched up to this many steps; an event farther off is stepped to.
inline constexpr int kMaxGridSearchSteps = 64;

using ElevationAt = std::function<long double(long double t)>;  // degrees at a day number

GridSkip findQuietSteps(const GridStretch& stretch, const ElevationAt& elevationAt);

}  // namespace prediction
