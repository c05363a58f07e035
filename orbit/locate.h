// The orbit model: where a satellite is at a day number and how an observer sees it.
#pragma once

#include "orbit/earth_rotation.h"
#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"

namespace orbit {

// The satellite (or the Sun's entry) at day number t as `observer` sees it; heights and
// ranges in km. A given rotation is used when it holds for the set at t.
SatState locate(const ElementSet& e, const Observer& observer, long double t,
                const MathFunctions& m, const EarthRotation* rotation = nullptr);

// The elevation locate gives (degrees), without the values the pass search does not need.
long double elevationAt(const ElementSet& e, const Observer& observer, long double t,
                        const MathFunctions& m);

// The element set's constants for the math table; prepareElements keeps them in the entry.
ElementConstants elementConstants(const ElementSet& e, const MathFunctions& m);
// Values compare unequal to themselves when not a number: such a set is never taken as
// matching and its constants are made at each use.
inline bool constantsMatch(const ElementSet& e, const MathFunctions& m) {
    const ElementConstants& c = e.constants;
    return c.sineCosine == m.sineCosine && c.pi == m.pi && c.inclination == e.inclination &&
           c.eccentricity == e.eccentricity && c.epochYear == e.epochYear &&
           c.epochRev == e.epochRev && c.meanAnomaly == e.meanAnomaly;
}

inline void prepareElements(ElementSet& e, const MathFunctions& m) {
    if (!constantsMatch(e, m)) e.constants = elementConstants(e, m);
}

long double greenwichAngle(const MathFunctions& m, long double t, long double epochYear);
long double yearStartAngle(long double year);  // revolutions

}  // namespace orbit
