// The station on an oblate Earth, look angles from it, the range rate and Doppler shift, and
// whether a satellite is sunlit, eclipsed or visible to the eye.
#include "orbit/observer_geometry.h"

#include <algorithm>
#include <cmath>

#include "orbit/math_functions.h"
#include "orbit/propagate.h"

namespace orbit {

namespace {

constexpr long double kEarthRadiusKm = 6378.135L;
constexpr long double kRadiusFactorBase = 0.9983230480279045L;      // 1 - f/2
constexpr long double kRadiusFactorSwing = 0.0016769519720955192L;  // f/2
constexpr long double kPolarSquashFactor = 0.9933034407832848L;     // (1 - f)^2
constexpr long double kSecondsPerDay = 86400;
constexpr long double kSpeedOfLightKmPerS = 299792.458L;
constexpr long double kSunCacheDays = 1.0L / 1440;  // one minute of model time
constexpr long double kTwilightSunElevationDeg = -6;

long double dot(const std::array<long double, 3>& a, const std::array<long double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

void prepareObserver(state::ProgramState& s, int observer) {
    const state::MathFunctions& m = mathFunctions(s);
    state::Observer& o = s.observers[std::size_t(observer)];
    const long double lat = o.latitude * kDegToRad;
    m.sineCosine(lat, o.sinLat, o.cosLat);
    m.sineCosine(o.longitude * kDegToRad, o.sinLon, o.cosLon);
    o.geocentricRadius =
        kEarthRadiusKm * (kRadiusFactorBase + kRadiusFactorSwing * m.cosine(2 * lat)) +
        o.altitude / 1000;
    // At the poles the cosine is 0 in exact arithmetic (and of either sign in rounding).
    if (o.latitude >= 90)
        o.geocentricLatitude = m.pi() / 2;
    else if (o.latitude <= -90)
        o.geocentricLatitude = -m.pi() / 2;
    else
        o.geocentricLatitude = m.arctangent(kPolarSquashFactor * o.sinLat / o.cosLat);
    long double sinGeo = 0, cosGeo = 0;
    m.sineCosine(o.geocentricLatitude, sinGeo, cosGeo);
    o.stationZ = o.geocentricRadius * sinGeo;
    o.stationX = o.geocentricRadius * cosGeo * o.cosLon;
    o.stationY = o.geocentricRadius * cosGeo * o.sinLon;
}

void observeFrom(state::ProgramState& s, long double xe, long double ye, long double ze,
                 int observer) {
    const state::MathFunctions& m = mathFunctions(s);
    const state::Observer& o = s.observers[std::size_t(observer)];
    const long double rx = xe - o.stationX;
    const long double ry = ye - o.stationY;
    const long double rz = ze - o.stationZ;
    const long double range = std::sqrt(rx * rx + ry * ry + rz * rz);
    // The local frame uses the geodetic latitude.
    const long double horizontal = rx * o.cosLon + ry * o.sinLon;
    const long double up = horizontal * o.cosLat + rz * o.sinLat;
    const long double north = -horizontal * o.sinLat + rz * o.cosLat;
    const long double east = ry * o.cosLon - rx * o.sinLon;
    s.sat.range = range;
    s.sat.elevation = m.arcsine(up / range) * kRadToDeg;
    s.sat.azimuth = fullCircleAngle(m, east, north) * kRadToDeg;
}

void takeRangeRateSample(state::ElementSet& e, long double rangeKm, long double t) {
    if (t == e.lastRangeTime) return;
    e.rangeRate =
        e.lastRange == 0 ? 0 : (rangeKm - e.lastRange) / (t - e.lastRangeTime) / kSecondsPerDay;
    e.lastRange = rangeKm;
    e.lastRangeTime = t;
}

long double dopplerShift(const state::ProgramState& s, int slot, long double frequencyMHz) {
    const long double rangeRate = s.catalog[slot].rangeRate;
    return (frequencyMHz - frequencyMHz * (1 + rangeRate / kSpeedOfLightKmPerS)) * 1000;
}

char sunlight(state::ProgramState& s, long double t) {
    state::ElementSet& sunEntry = s.catalog[state::kSunSlot];
    if (!(std::fabs(t - sunEntry.lastRangeTime) < kSunCacheDays)) {
        propagate(s, t, state::kSunSlot, 1, false);
        sunEntry.lastRangeTime = t;
    }
    const state::MathFunctions& m = mathFunctions(s);
    const auto& sun = s.sun.position;
    const auto& sat = s.sat.position;
    const long double sunDistance = std::sqrt(dot(sun, sun));
    const long double along = dot(sat, sun) / sunDistance;  // along the Sun direction
    const long double offAxis = std::sqrt(std::max(0.0L, dot(sat, sat) - along * along));
    if (along <= 0 &&
        m.arcsine(kEarthRadiusKm / sunDistance) > m.arctangent(offAxis / (along + sunDistance)))
        return 'E';
    if (s.sat.elevation >= 0 && s.sun.elevation <= kTwilightSunElevationDeg) return 'V';
    return 'D';
}

}  // namespace orbit
