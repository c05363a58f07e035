// Moving a short-form prediction's start back in 48-second steps.
#include "prediction/prediction_back_off.h"

#include "state/current_time.h"
#include "state/propagate.h"

namespace screens {

namespace {
constexpr long double kBackOffStepDays = 0.000555556L;  // 48 seconds
// Longer than any pass of a satellite that sets: one still up after a day of back-off (a
// stationary one) keeps its start, and its listing says so.
constexpr int kMaxBackOffSteps = 1800;
}  // namespace

long double backedOffElevation(state::ProgramState& s, int satellite, long double elevationDeg) {
    if (!s.run.shortOutput || !s.tracking.backOffArmed || !(elevationDeg >= 0)) return elevationDeg;
    s.tracking.backOffArmed = false;
    const long double start = s.run.simulatedTime;
    const long double startElevationDeg = elevationDeg;
    for (int step = 0; elevationDeg >= 0 && step < kMaxBackOffSteps; ++step) {
        s.run.simulatedTime -= kBackOffStepDays;
        orbit::propagate(s, orbit::currentTime(s), satellite, orbit::kStation1, false);
        elevationDeg = s.sat.elevation;
    }
    if (elevationDeg >= 0) {
        s.run.simulatedTime = start;
        orbit::propagate(s, start, satellite, orbit::kStation1, false);
        s.listing.upAtStart = true;
        return startElevationDeg;
    }
    return elevationDeg;
}

}  // namespace screens
