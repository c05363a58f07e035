// Range, elevation and azimuth of an Earth-fixed point from a station, for any of the math
// policies (the model inlines it; lookAngles calls it through the table).
#pragma once

#include <cmath>

#include "orbit/math_functions.h"
#include "orbit/math_policy.h"
#include "orbit/observer.h"

namespace orbit {

struct LookAngles {
    long double rangeKm = 0;
    long double elevationDeg = 0;
    long double azimuthDeg = 0;  // 0 <= value < 360
};

// The station-to-point vector in the station's frame (geodetic latitude), km.
struct LocalVector {
    long double range, up, north, east;
};

inline LocalVector localVector(const Observer& o, long double xe, long double ye, long double ze) {
    const long double rx = xe - o.stationX;
    const long double ry = ye - o.stationY;
    const long double rz = ze - o.stationZ;
    const long double horizontal = rx * o.cosLon + ry * o.sinLon;
    return {std::sqrt(rx * rx + ry * ry + rz * rz), horizontal * o.cosLat + rz * o.sinLat,
            -horizontal * o.sinLat + rz * o.cosLat, ry * o.cosLon - rx * o.sinLon};
}

// The elevation of the vector, the same for the pass search's steps and the whole state.
template <class Math>
long double elevationDegOf(const LocalVector& v, const Math& m) {
    return m.arcsineOfRatio(v.up, v.range, v.north * v.north + v.east * v.east) * kRadToDeg;
}

template <class Math>
long double elevationDegWith(const Observer& o, long double xe, long double ye, long double ze,
                             const Math& m) {
    return elevationDegOf(localVector(o, xe, ye, ze), m);
}

template <class Math>
LookAngles lookAnglesWith(const Observer& o, long double xe, long double ye, long double ze,
                          const Math& m) {
    const LocalVector v = localVector(o, xe, ye, ze);
    return {v.range, elevationDegOf(v, m), fullCircleAngleWith(m, v.east, v.north) * kRadToDeg};
}

}  // namespace orbit
