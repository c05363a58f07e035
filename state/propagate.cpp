#include "state/propagate.h"

#include <cmath>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"
#include "state/model_setup.h"

namespace orbit {

namespace {
constexpr long double kSunCacheDays = 1.0L / 1440;  // one minute of model time
}

void propagate(state::ProgramState& s, long double t, int slot, int observer,
               bool sampleRangeRate) {
    ElementSet& e = s.catalog[slot];
    const MathFunctions& m = mathFunctions(s);
    prepareElements(e, m);
    SatState& located = slot == kSunSlot ? s.sun : s.sat;
    // The Earth's rotation is shared by the satellites located at one instant.
    located = locate(e, e.constants, s.observers[std::size_t(observer)], t, m, &s.earthRotation);
    e.semiMajorAxis = located.semiMajorAxis;
    if (sampleRangeRate) {
        takeRangeRateSample(e, located.range, t);
        if (located.rangeRateKnown) e.rangeRate = located.rangeRate;
    }
    if (s.settings.milesOn) {
        located.height *= kMileFactor;
        located.range *= kMileFactor;
    }
}

long double dopplerShift(const state::ProgramState& s, int slot, long double frequencyMHz) {
    return dopplerShiftKHz(s.catalog[slot].rangeRate, frequencyMHz);
}

char sunlight(state::ProgramState& s, long double t) {
    ElementSet& sunEntry = s.catalog[kSunSlot];
    if (!(std::fabs(t - sunEntry.lastRangeTime) < kSunCacheDays)) {
        propagate(s, t, kSunSlot, kStation1, false);
        sunEntry.lastRangeTime = t;
    }
    switch (illumination(s.sat, s.sun, mathFunctions(s))) {
        case Illumination::Eclipsed:
            return 'E';
        case Illumination::Visible:
            return 'V';
        case Illumination::Daylight:
            break;
    }
    return 'D';
}

}  // namespace orbit
