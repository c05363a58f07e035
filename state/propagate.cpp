/*
 * Locates one catalogue entry at a time t and keeps the result in the program state, the Sun in
 * s.sun and a satellite in s.sat. The Sun entry's lastRangeTime marks when sunlight last had the
 * Sun located, and sunlight locates it again only when that time no longer holds.
 * passSunlightTimes applies the same rule to a run of times and locates the Sun at most once.
 */
#include "state/propagate.h"

#include <cmath>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"
#include "state/model_setup.h"

namespace state {

namespace {
constexpr long double kSunCacheDays = 1.0L / 1440;  // one minute of model time

// Holds in both directions of time; a difference of exactly one minute no longer does.
bool sunCacheHolds(long double cacheTime, long double t) {
    return std::fabs(t - cacheTime) < kSunCacheDays;
}

void locateSun(ProgramState& s, long double t) {
    propagateInto(s, t, orbit::kSunSlot, orbit::kStation1, false);
    s.catalog[orbit::kSunSlot].lastRangeTime = t;
}
}  // namespace

void propagateInto(ProgramState& s, long double t, int slot, int observer, bool sampleRangeRate) {
    orbit::ElementSet& e = s.catalog[slot];
    const orbit::MathFunctions& m = mathFunctions(s);
    orbit::prepareElements(e, m);
    orbit::SatState& located = slot == orbit::kSunSlot ? s.sun : s.sat;
    // The Earth's rotation is shared by the satellites located at one instant.
    located =
        orbit::locate(e, e.constants, s.observers[std::size_t(observer)], t, m, &s.earthRotation);
    e.semiMajorAxis = located.semiMajorAxis;
    // The sample is taken before the mile conversion below, so it does not depend on milesOn.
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
    if (!sunCacheHolds(sunEntry.lastRangeTime, t)) locateSun(s, t);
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

void passSunlightTimes(ProgramState& s, long double origin, long double step, int count) {
    const long double cacheTime = s.catalog[orbit::kSunSlot].lastRangeTime;
    long double located = cacheTime;
    long double t = origin;
    for (int i = 0; i < count; ++i) {
        t += step;
        // With the cache at origin and steps of 0.4 minutes, the third time (1.2) replaces it and
        // the sixth (2.4) replaces that.
        if (!sunCacheHolds(located, t)) located = t;
    }
    // located only takes copies of times, so an exact comparison tells whether a step replaced it.
    if (located != cacheTime) locateSun(s, located);
}

}  // namespace state
