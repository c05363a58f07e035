// How far a station can reach through a satellite: the great-circle distance to the far edge
// of the satellite's footprint.
#pragma once

#include "orbit/math_functions.h"

namespace orbit {

// Height and range as SatState holds them (miles when milesOn); the result in kilometres, or
// miles when milesOn. 0 while the satellite is below the horizon.
long double communicationDistance(const MathFunctions& m, bool milesOn, long double elevationDeg,
                                  long double height, long double range);

}  // namespace orbit
