// The orbit model: where a satellite is at a day number and how an observer sees it.
#pragma once

#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"

namespace orbit {

// The satellite (or the Sun's entry) at day number t as `observer` sees it; heights and
// ranges in km.
SatState locate(const ElementSet& e, const Observer& observer, long double t,
                const MathFunctions& m);

// The element set's constants for the math table; prepareElements keeps them in the entry.
ElementConstants elementConstants(const ElementSet& e, const MathFunctions& m);
bool constantsMatch(const ElementSet& e, const MathFunctions& m);
void prepareElements(ElementSet& e, const MathFunctions& m);  // when they do not match

long double greenwichAngle(const MathFunctions& m, long double t, long double epochYear);
long double yearStartAngle(long double year);  // revolutions

}  // namespace orbit
