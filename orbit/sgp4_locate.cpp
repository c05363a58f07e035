/*
 * Turns a model state into what an observer on the ground sees, and into the point below the
 * satellite. A time in days goes through earthFixedSgp4, which propagates the model and rotates
 * the result into the Earth-fixed frame; the station's look angles and the geodetic point are both
 * taken from that one state. locateSgp4 fills the whole result, while elevationSgp4 stops at the
 * elevation. Lengths are in kilometres, and failures of the model travel along in the state, so
 * each caller decides what a failed one means.
 */
#include "orbit/sgp4_locate.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "orbit/rounding.h"
#include "orbit/sgp4_elements.h"

namespace orbit {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;
constexpr double kDegPerRad = 180 / std::numbers::pi;
// WGS-84.
constexpr double kWgs84AxisKm = 6378.137;
constexpr double kWgs84Flattening = 1 / 298.257223563;
constexpr double kWgs84E2 = kWgs84Flattening * (2 - kWgs84Flattening);
// The Earth's rotation rate, radians per second.
constexpr double kEarthRotationRadPerS = 7.292115146706979e-5;
constexpr long double kPhaseUnitsPerRev = 256;

}  // namespace

// The altitude comes in metres and the result is in kilometres. Latitude is geodetic: n is the
// distance along the normal to the polar axis, and the factor 1 - e2 shortens it for z. Latitude,
// longitude and altitude 0 give (6378.137, 0, 0).
Wgs84Point wgs84Station(double latitudeDeg, double longitudeDeg, double altitudeM) {
    const double lat = latitudeDeg * kRadPerDeg, lon = longitudeDeg * kRadPerDeg;
    const double sinLat = std::sin(lat), cosLat = std::cos(lat);
    const double n = kWgs84AxisKm / std::sqrt(1 - kWgs84E2 * sinLat * sinLat);
    const double h = altitudeM / 1000;
    return {(n + h) * cosLat * std::cos(lon), (n + h) * cosLat * std::sin(lon),
            (n * (1 - kWgs84E2) + h) * sinLat};
}

EarthFixedState earthFixedSgp4(const sgp4::Model& model, long double epoch, long double t) {
    EarthFixedState out;
    // The difference is taken in long double before narrowing, so the large common part of the two
    // day numbers costs no precision. A time half a day before the epoch gives -720.
    const auto minutes = double((t - epoch) * (long double)sgp4::kMinutesPerDay);
    const sgp4::TemeState teme = sgp4::propagate(model, minutes);
    out.failure = teme.failure;
    out.teme = teme.positionKm;
    const double g = sgp4::greenwichMeanSiderealAngle(kDayNumberJulianDate, double(t));
    const double sinG = std::sin(g), cosG = std::cos(g);
    const auto& r = teme.positionKm;
    const auto& v = teme.velocityKmPerS;
    const double x = cosG * r[0] + sinG * r[1];
    const double y = -sinG * r[0] + cosG * r[1];
    out.position = {x, y, r[2]};
    // Besides the rotation, the frame's own turning is taken off (minus omega cross r), so a point
    // fixed to the ground has zero velocity here.
    out.velocity = {cosG * v[0] + sinG * v[1] + kEarthRotationRadPerS * y,
                    -sinG * v[0] + cosG * v[1] - kEarthRotationRadPerS * x, v[2]};
    return out;
}

StationLook stationLook(const Observer& o, const EarthFixedState& s) {
    const double dx = s.position[0] - o.wgs84X, dy = s.position[1] - o.wgs84Y,
                 dz = s.position[2] - o.wgs84Z;
    const double sinLat = double(o.sinLat), cosLat = double(o.cosLat);
    const double sinLon = double(o.sinLon), cosLon = double(o.cosLon);
    const double south = sinLat * (cosLon * dx + sinLon * dy) - cosLat * dz;
    const double east = -sinLon * dx + cosLon * dy;
    const double up = cosLat * (cosLon * dx + sinLon * dy) + sinLat * dz;
    StationLook look;
    look.rangeKm = std::sqrt(dx * dx + dy * dy + dz * dz);
    look.elevationDeg = std::atan2(up, std::hypot(south, east)) * kDegPerRad;
    // North is -south, so the angle runs clockwise from north: due east gives 90.
    double azimuth = std::atan2(east, -south) * kDegPerRad;
    if (azimuth < 0) azimuth += 360;
    // A tiny negative angle plus 360 can round to exactly 360; this keeps the result below it.
    look.azimuthDeg = azimuth < 360 ? azimuth : 0;
    // The station is at rest in this frame, so the satellite's velocity along the line of sight is
    // the whole rate, positive when receding.
    look.rangeRateKmPerS =
        (dx * s.velocity[0] + dy * s.velocity[1] + dz * s.velocity[2]) / look.rangeKm;
    return look;
}

Wgs84Geodetic wgs84Geodetic(const std::array<double, 3>& r) {
    const double p = std::hypot(r[0], r[1]);
    Wgs84Geodetic g;
    g.longitudeDeg = std::atan2(r[1], r[0]) * kDegPerRad;
    // Fixed-point iteration on the latitude: from the geocentric start it settles below a
    // micrometre in five steps for every height of an orbit.
    double lat = std::atan2(r[2], p * (1 - kWgs84E2));
    double n = kWgs84AxisKm;
    for (int i = 0; i < 5; ++i) {
        const double sinLat = std::sin(lat);
        n = kWgs84AxisKm / std::sqrt(1 - kWgs84E2 * sinLat * sinLat);
        lat = std::atan2(r[2] + n * kWgs84E2 * sinLat, p);
    }
    // Taken again at the final latitude, so that the height below matches it.
    const double sinLat = std::sin(lat), cosLat = std::cos(lat);
    n = kWgs84AxisKm / std::sqrt(1 - kWgs84E2 * sinLat * sinLat);
    // The height along the normal, well-conditioned at every latitude.
    g.heightKm = p * cosLat + r[2] * sinLat - n * (1 - kWgs84E2 * sinLat * sinLat);
    g.latitudeDeg = lat * kDegPerRad;
    return g;
}

SatState locateSgp4(const ElementSet& e, const ElementConstants& c, const Observer& o,
                    long double t) {
    const EarthFixedState s = earthFixedSgp4(c.sgp4, e.epoch, t);
    SatState out;
    // Orbit number and phase count as in the element window's model, from the set's epoch
    // revolution, mean anomaly and mean motion with its decay.
    const long double dt = t - e.epoch;
    // The decay rate multiplies dt squared without a factor of one half, so it must be half the
    // mean motion's derivative.
    const long double rev = c.startRev + (e.meanMotion + e.decayRate * dt) * dt;
    out.orbitNumber = wholePart(rev);
    out.phase = wholePart((rev - out.orbitNumber) * kPhaseUnitsPerRev);
    // The model's axis is in WGS-72 earth radii, so the WGS-84 radius must not be used here.
    out.semiMajorAxis = c.sgp4.axis * sgp4::kEarthRadiusKm;
    out.position = {s.teme[0], s.teme[1], s.teme[2]};
    out.rangeRateKnown = true;
    // A decayed state goes on to the geometry below; the other failures return early with a
    // negative height and an elevation of -90.
    const bool failed = s.failure != sgp4::Failure::None && s.failure != sgp4::Failure::Decayed;
    if (failed) {
        out.height = -1;
        out.elevation = -90;
        out.phase = -out.phase;
        return out;
    }
    const Wgs84Geodetic g = wgs84Geodetic(s.position);
    const StationLook look = stationLook(o, s);
    // Exactly 180 becomes -180, so each meridian has one value.
    out.subLongitude = g.longitudeDeg < 180 ? g.longitudeDeg : g.longitudeDeg - 360;
    out.subLatitude = g.latitudeDeg;
    out.height = g.heightKm;
    // Below the ground the model's state no longer stands for an orbit.
    if (s.failure == sgp4::Failure::Decayed && !(out.height < 0)) out.height = -1;
    out.range = look.rangeKm;
    out.elevation = look.elevationDeg;
    out.azimuth = look.azimuthDeg;
    out.rangeRate = look.rangeRateKmPerS;
    if (out.height < 0) out.phase = -out.phase;
    return out;
}

long double elevationSgp4(const sgp4::Model& model, const Observer& o, long double epoch,
                          long double t) {
    const EarthFixedState s = earthFixedSgp4(model, epoch, t);
    // Minus infinity lies below every finite elevation limit. Decayed counts as failed here too,
    // unlike in locateSgp4.
    if (s.failure != sgp4::Failure::None) return -std::numeric_limits<long double>::infinity();
    return stationLook(o, s).elevationDeg;
}

}  // namespace orbit
