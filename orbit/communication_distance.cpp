#include "orbit/communication_distance.h"

#include <algorithm>

#include "orbit/math_functions.h"

namespace orbit {

namespace {

constexpr long double kEarthRadiusKm = 6378.135L;

// The arccosine of a ratio that rounding may push just past 1.
long double arccosine(const MathFunctions& m, long double ratio) {
    return m.arccosine(std::clamp(ratio, -1.0L, 1.0L));
}

}  // namespace

long double communicationDistance(const MathFunctions& m, bool milesOn, long double elevationDeg,
                                  long double height, long double range) {
    if (elevationDeg < 0) return 0;
    // SatState gives miles when milesOn; the formula needs kilometres.
    const long double toKm = milesOn ? 1 / kMileFactor : 1;
    const long double r = kEarthRadiusKm + height * toKm;
    const long double rangeKm = range * toKm;
    const long double R = kEarthRadiusKm;
    // Angle at the Earth's centre between the station and the sub-satellite point, and the
    // footprint's angular radius.
    const long double toSubPoint = arccosine(m, (r * r + R * R - rangeKm * rangeKm) / (2 * r * R));
    const long double footprint = arccosine(m, R / r);
    const long double distanceKm = R * (toSubPoint + footprint);
    return milesOn ? distanceKm * kMileFactor : distanceKm;
}

}  // namespace orbit
