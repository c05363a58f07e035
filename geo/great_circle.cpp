/*
 * Finds the angle between two points in degrees by the spherical law of cosines and multiplies it
 * by the radius.
 */
#include "geo/great_circle.h"

#include <cmath>

#include "geo/earth.h"

namespace geo {

namespace {
constexpr long double kRadToDeg = 57.29577951308232L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
}  // namespace

long double greatCircleDistance(long double lon1Deg, long double lat1Deg, long double lon2Deg,
                                long double lat2Deg, bool miles) {
    const long double lon1 = lon1Deg / kRadToDeg, lat1 = lat1Deg / kRadToDeg;
    const long double lon2 = lon2Deg / kRadToDeg, lat2 = lat2Deg / kRadToDeg;
    long double c =
        std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2);
    // Rounding can carry c just past 1 for equal points, and the root below would then be of a
    // negative number.
    c = std::fmax(-1.0L, std::fmin(1.0L, c));
    // Arc cosine by way of atan; at c = 1 or -1 the division would be by zero.
    long double angle = 0;
    if (c >= 1)
        angle = 0;
    else if (c <= -1)
        angle = kPi;
    else
        angle = kPi / 2 - std::atan(c / std::sqrt(1 - c * c));
    const long double km = angle * kDistanceEarthRadiusKm;
    return miles ? km * kMileFactor : km;
}

}  // namespace geo
