// The orbit model: where a satellite is at a day number and how an observer sees it.
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>

#include "orbit/earth_rotation.h"
#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"

namespace orbit {

// The satellite (or the Sun's entry) at day number t as `observer` sees it; heights and
// ranges in km. A given rotation is used when it holds for the set at t, else it is made
// afresh in its place, for the next set located at t.
SatState locate(const ElementSet& e, const Observer& observer, long double t,
                const MathFunctions& m, EarthRotation* rotation = nullptr);

// The elevation locate gives (degrees), without the values the pass search does not need.
long double elevationAt(const ElementSet& e, const Observer& observer, long double t,
                        const MathFunctions& m);

// The same with the set's constants for m at hand (constantsFor), for a caller that takes
// many steps of one set: the check of the constants is made once, not at every step.
SatState locate(const ElementSet& e, const ElementConstants& c, const Observer& observer,
                long double t, const MathFunctions& m, EarthRotation* rotation = nullptr);
long double elevationAt(const ElementSet& e, const ElementConstants& c, const Observer& observer,
                        long double t, const MathFunctions& m);

// The element set's constants for the math table; prepareElements keeps them in the entry.
ElementConstants elementConstants(const ElementSet& e, const MathFunctions& m);
// Whether two values have the same 80 bits (the padding behind them left out): the test of what
// constants were made from, without the slow loads of extended values into the processor's
// registers. Unlike ==, it tells -0 from +0 and takes a NaN as equal to its own bits (the
// constants made from it are then the same ones again).
// Where long double is another format than the x87's, all its bytes are its value.
inline constexpr std::size_t kValueBytes =
    std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10
        ? 10
        : sizeof(long double);
static_assert(kValueBytes <= sizeof(long double));
inline bool sameValue(const long double& a, const long double& b) {
    return std::memcmp(&a, &b, kValueBytes) == 0;
}
inline bool constantsMatch(const ElementSet& e, const MathFunctions& m) {
    const ElementConstants& c = e.constants;
    const bool sgp4Holds =
        m.model != OrbitModel::Sgp4 || e.keplerOnly ||
        (c.sgp4Made && sameValue(c.raan, e.raan) && sameValue(c.argPerigee, e.argPerigee) &&
         sameValue(c.epoch, e.epoch) && sameValue(c.bstar, e.bstar));
    return c.sineCosine == m.sineCosine && c.pi == m.pi &&
           sameValue(c.inclination, e.inclination) && sameValue(c.eccentricity, e.eccentricity) &&
           sameValue(c.epochYear, e.epochYear) && sameValue(c.epochRev, e.epochRev) &&
           sameValue(c.meanAnomaly, e.meanAnomaly) && sameValue(c.meanMotion, e.meanMotion) &&
           sameValue(c.decayRate, e.decayRate) && sgp4Holds;
}

inline void prepareElements(ElementSet& e, const MathFunctions& m) {
    if (!constantsMatch(e, m)) e.constants = elementConstants(e, m);
}

// The set's constants for m: those kept with it while they match, else made in `made`.
inline const ElementConstants& constantsFor(const ElementSet& e, const MathFunctions& m,
                                            ElementConstants& made) {
    if (constantsMatch(e, m)) return e.constants;
    made = elementConstants(e, m);
    return made;
}

long double greenwichAngle(const MathFunctions& m, long double t, long double epochYear);
long double yearStartAngle(long double year);  // revolutions

}  // namespace orbit
