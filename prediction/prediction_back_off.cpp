// Moving a short-form prediction's start back in 48-second steps.
#include "prediction/prediction_back_off.h"

#include "state/current_time.h"
#include "state/propagate.h"

namespace screens {

namespace {
constexpr long double kBackOffStepDays = 0.000555556L;  // 48 seconds
// A satellite that never sets (a stationary one above the horizon) stops the back-off after
// two days instead of moving the start back for ever.
constexpr int kMaxBackOffSteps = 3600;
}  // namespace

long double backedOffElevation(state::ProgramState& s, int satellite, long double elevationDeg) {
    if (!s.run.shortOutput || !s.tracking.backOffArmed || !(elevationDeg >= 0)) return elevationDeg;
    s.tracking.backOffArmed = false;
    for (int step = 0; elevationDeg >= 0 && step < kMaxBackOffSteps; ++step) {
        s.run.simulatedTime -= kBackOffStepDays;
        orbit::propagate(s, orbit::currentTime(s), satellite, orbit::kStation1, false);
        elevationDeg = s.sat.elevation;
    }
    return elevationDeg;
}

}  // namespace screens
