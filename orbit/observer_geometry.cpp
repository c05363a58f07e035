// The station on an oblate Earth, look angles from it, the range rate and Doppler shift, and
// whether a satellite is sunlit, eclipsed or visible to the eye.
#include "orbit/observer_geometry.h"

#include <algorithm>
#include <cmath>

#include "geo/earth.h"
#include "orbit/math_policy.h"
#include "orbit/sgp4_locate.h"

namespace orbit {

namespace {

using namespace geo;
constexpr long double kSpeedOfLightKmPerS = 299792.458L;
// Compared with `<=`, so a Sun at exactly -6 degrees already counts as night.
constexpr long double kTwilightSunElevationDeg = -6;

long double dot(const std::array<long double, 3>& a, const std::array<long double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// Works from degrees, and from an altitude in metres, which is divided by 1000 for the km radius.
// The sines and cosines are stored first because the station vector below reuses them.
void prepareObserver(Observer& o, const MathFunctions& m) {
    const long double lat = o.latitude * kDegToRad;
    m.sineCosine(lat, o.sinLat, o.cosLat);
    m.sineCosine(o.longitude * kDegToRad, o.sinLon, o.cosLon);
    // The cosine of twice the latitude is 1 at the equator and -1 at a pole, so the radius runs
    // from base plus swing down to base minus swing.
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
    // The radius is measured from the Earth's centre, so its direction has to use the geocentric
    // latitude, not the geographic one.
    long double sinGeo = 0, cosGeo = 0;
    m.sineCosine(o.geocentricLatitude, sinGeo, cosGeo);
    o.stationZ = o.geocentricRadius * sinGeo;
    o.stationX = o.geocentricRadius * cosGeo * o.cosLon;
    o.stationY = o.geocentricRadius * cosGeo * o.sinLon;
    const Wgs84Point w = wgs84Station(double(o.latitude), double(o.longitude), double(o.altitude));
    o.wgs84X = w.x;
    o.wgs84Y = w.y;
    o.wgs84Z = w.z;
}

LookAngles lookAngles(const Observer& o, long double xe, long double ye, long double ze,
                      const MathFunctions& m) {
    return withMathOf(m, [&](const auto& math) { return lookAnglesWith(o, xe, ye, ze, math); });
}

void takeRangeRateSample(ElementSet& e, long double rangeKm, long double t) {
    // A repeated time would divide by zero; returning here keeps the rate of the last real
    // interval.
    if (t == e.lastRangeTime) return;
    e.rangeRate =
        e.lastRange == 0 ? 0 : (rangeKm - e.lastRange) / (t - e.lastRangeTime) / kSecondsPerDay;
    e.lastRange = rangeKm;
    e.lastRangeTime = t;
}

// Positive rates lower the frequency: receding at 7 km/s on 100 MHz gives about -2.335 kHz.
long double dopplerShiftKHz(long double rangeRate, long double frequencyMHz) {
    return (frequencyMHz - frequencyMHz * (1 + rangeRate / kSpeedOfLightKmPerS)) * 1000;
}

Illumination illumination(const SatState& satState, const SatState& sunState,
                          const MathFunctions& m) {
    const auto& sun = sunState.position;
    const auto& sat = satState.position;
    const long double sunDistance = std::sqrt(dot(sun, sun));
    const long double along = dot(sat, sun) / sunDistance;  // along the Sun direction
    // Rounding can push the difference slightly below zero when the satellite lies almost on the
    // Sun line; the clamp keeps the root from becoming NaN.
    const long double offAxis = std::sqrt(std::max(0.0L, dot(sat, sat) - along * along));
    if (along <= 0 && withMathOf(m, [&](const auto& math) {
            return math.arcsine(kEarthRadiusKm / sunDistance) >
                   math.arctangentOfRatio(offAxis, along + sunDistance);
        }))
        return Illumination::Eclipsed;
    // Reached only by satellites not found eclipsed. One at 20 degrees is Visible with the Sun at
    // -6 and Daylight with it at -5.9; a sunlit one below the horizon is Daylight too.
    if (satState.elevation >= 0 && sunState.elevation <= kTwilightSunElevationDeg)
        return Illumination::Visible;
    return Illumination::Daylight;
}

}  // namespace orbit
