#include "state/propagate.h"

#include <cmath>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"
#include "state/model_setup.h"

namespace state {

namespace {
constexpr long double kSunCacheDays = 1.0L / 1440;  // one minute of model time
}

void propagateInto(ProgramState& s, long double t, int slot, int observer, bool sampleRangeRate) {
    orbit::ElementSet& e = s.catalog[slot];
    const orbit::MathFunctions& m = mathFunctions(s);
    orbit::prepareElements(e, m);
    orbit::SatState& located = slot == orbit::kSunSlot ? s.sun : s.sat;
    // The Earth's rotation is shared by the satellites located at one instant.
    located =
        orbit::locate(e, e.constants, s.observers[std::size_t(observer)], t, m, &s.earthRotation);
    e.semiMajorAxis = located.semiMajorAxis;
    if (sampleRangeRate) {
        orbit::takeRangeRateSample(e, located.range, t);
        if (located.rangeRateKnown) e.rangeRate = located.rangeRate;
    }
    if (s.settings.milesOn) {
        located.height *= orbit::kMileFactor;
        located.range *= orbit::kMileFactor;
    }
}

long double dopplerShift(const ProgramState& s, int slot, long double frequencyMHz) {
    return orbit::dopplerShiftKHz(s.catalog[slot].rangeRate, frequencyMHz);
}

char sunlight(ProgramState& s, long double t) {
    orbit::ElementSet& sunEntry = s.catalog[orbit::kSunSlot];
    if (!(std::fabs(t - sunEntry.lastRangeTime) < kSunCacheDays)) {
        propagateInto(s, t, orbit::kSunSlot, orbit::kStation1, false);
        sunEntry.lastRangeTime = t;
    }
    switch (orbit::illumination(s.sat, s.sun, mathFunctions(s))) {
        case orbit::Illumination::Eclipsed:
            return 'E';
        case orbit::Illumination::Visible:
            return 'V';
        case orbit::Illumination::Daylight:
            break;
    }
    return 'D';
}

}  // namespace state
