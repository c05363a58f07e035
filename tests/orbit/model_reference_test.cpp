// The orbit model against its algorithm written out step by step with the library's extended
// functions (the semi-major axis and the drift through exp and ln, arcsine and the two-argument
// arctangent as they are): the model's shortcuts (kept constants, the series from the epoch's
// axis, its own elementary functions, the arctangents of the point's parts) must stay within
// the rounding of extended precision.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"

namespace {

constexpr long double kDegToRad = 0.017453292519943295L;
constexpr long double kRadToDeg = 57.29577951308232L;
constexpr long double kEarthRadiusKm = 6378.135L;

// Angle of the point (x, y) from 0 to 2 pi, found from the arctangent of the quotient and the
// signs. For y = -1, x = 1 the arctangent is -pi/4, and adding 2 pi gives 7/4 pi. With x = 0 there
// is no quotient, and the sign of y decides alone; the origin gives pi/2.
long double fullCircle(long double y, long double x, long double pi) {
    if (x > 0) return y >= 0 ? std::atan(y / x) : std::atan(y / x) + 2 * pi;
    if (x < 0) return std::atan(y / x) + pi;
    return y >= 0 ? pi / 2 : 3 * pi / 2;
}

// The algorithm step by step; pi is the math table's.
orbit::SatState reference(const orbit::ElementSet& el, const orbit::Observer& o, long double t,
                          long double pi) {
    const long double dt = t - el.epoch;
    const long double n = el.meanMotion + el.decayRate * dt;
    // The decay adds decayRate * dt * dt revolutions, since n already holds one factor dt. For the
    // "low, decaying" orbit at 29.9 days, n = 15.726279 and rev = 2000 + 0.02917 + 470.21574 =
    // 2470.24491: orbit 2470, phase trunc(62.7) = 62.
    const long double rev = el.epochRev + el.meanAnomaly / 360 + n * dt;
    const long double orbitNumber = std::trunc(rev);
    const long double frac = rev - orbitNumber;
    const long double phase = std::trunc(frac * 256);
    const long double m = frac * 2 * pi;
    const long double e = el.eccentricity;
    // Kepler's equation, started from a series in e and solved by Newton steps. The step is
    // applied before the test of f, so the last correction always counts. What error remains can
    // exceed the tolerances below for an eccentric orbit, so the start value and the limit belong
    // to the algorithm and cannot be changed on one side alone.
    long double ek = m + e * std::sin(m) + e * e / 2 * std::sin(2 * m);
    for (;;) {
        const long double f = ek - e * std::sin(ek) - m;
        ek -= f / (1 - e * std::cos(ek));
        if (std::fabs(f) < 1e-06L) break;
    }
    // The cube root of a constant over n squared, as Kepler's third law has it. The geostationary
    // case with n = 1.0027 gives about 42165 km.
    const long double a = std::exp(std::log(75369793000000.0L / (n * n)) / 3);
    // Coordinates in the orbit plane, with the Earth's centre as origin and the x axis toward the
    // perigee.
    const long double xw = a * (std::cos(ek) - e);
    const long double yw = a * std::sqrt(1 - e * e) * std::sin(ek);
    const long double r = a * (1 - e * std::cos(ek));
    // Degrees per day by which the Earth's flattening turns the orbit. At the inclination of 63.4
    // degrees used here the perigee's factor is 2.5 * 0.20049 - 0.5 = 0.0012, so the perigee
    // hardly moves while the node does.
    const long double drift =
        9.95L * std::exp(3.5L * std::log(kEarthRadiusKm / a)) / ((1 - e * e) * (1 - e * e));
    const long double i = el.inclination * kDegToRad;
    const long double node = (el.raan - dt * drift * std::cos(i)) * kDegToRad;
    const long double perigee =
        (el.argPerigee + dt * drift * (2.5L * std::cos(i) * std::cos(i) - 0.5L)) * kDegToRad;
    const long double cw = std::cos(perigee), sw = std::sin(perigee);
    const long double co = std::cos(node), so = std::sin(node);
    // Turns the orbit plane by perigee, inclination and node into axes that do not rotate with the
    // Earth. The reported position stays in these axes.
    const long double x =
        xw * (cw * co - sw * so * std::cos(i)) + yw * (-sw * co - cw * so * std::cos(i));
    const long double y =
        xw * (cw * so + sw * co * std::cos(i)) + yw * (-sw * so + cw * co * std::cos(i));
    const long double z = xw * sw * std::sin(i) + yw * cw * std::sin(i);
    // The epoch's year counts, even when t lies in another one. For 118 it is 29, and yearStart =
    // (99.6367 - 6.9223 + 6.8992) / 360 = 0.2767 turns.
    const long double year = 1900 + el.epochYear - 1989;
    const long double yearStart =
        (99.6367L - 0.2387L * year + std::trunc(year / 4) * 0.9856L) / 360;
    const long double revs = (t - 5479.0L) * 1.0027379093L + yearStart;
    const long double g = (revs - std::trunc(revs)) * 2 * pi;
    // Turning by the Earth's angle g gives axes fixed to the ground, which the sub-satellite point
    // and the station need.
    const long double xe = x * std::cos(g) + y * std::sin(g);
    const long double ye = -x * std::sin(g) + y * std::cos(g);
    const long double ze = z;

    orbit::SatState s;
    const long double lon = fullCircle(ye, xe, pi) * kRadToDeg;
    // Brings the longitude from 0..360 into -180..180: 270 becomes -90, and exactly 180 becomes
    // -180.
    s.subLongitude = lon < 180 ? lon : lon - 360;
    s.subLatitude = std::asin(ze / r) * kRadToDeg;
    // The station's coordinates, sines and cosines come from prepareObserver, which must have run.
    // The model reads the same values, so this test cannot show an error in them.
    const long double rx = xe - o.stationX, ry = ye - o.stationY, rz = ze - o.stationZ;
    s.range = std::sqrt(rx * rx + ry * ry + rz * rz);
    const long double across = rx * o.cosLon + ry * o.sinLon;
    const long double up = across * o.cosLat + rz * o.sinLat;
    const long double north = -across * o.sinLat + rz * o.cosLat;
    const long double east = ry * o.cosLon - rx * o.sinLon;
    s.elevation = std::asin(up / s.range) * kRadToDeg;
    // East comes first and north second, so the azimuth is 0 in the north and grows toward the
    // east.
    s.azimuth = fullCircle(east, north, pi) * kRadToDeg;
    // Needs subLatitude from above. The factor falls from 1 at the equator to 0.996646 at the
    // poles.
    s.height =
        (r - kEarthRadiusKm) *
        (0.9983230480279045L + 0.0016769519720955192L * std::cos(2 * s.subLatitude * kDegToRad));
    s.orbitNumber = orbitNumber;
    s.phase = s.height < 0 ? -phase : phase;
    s.position = {x, y, z};
    s.semiMajorAxis = a;
    return s;
}

// The shorter way round the circle, so that 359.9 and 0.1 are 0.2 apart and -180 equals 180. The
// angles may differ by at most 360.
long double angleBetweenDeg(long double a, long double b) {
    const long double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

orbit::ElementSet elements(long double meanMotion, long double eccentricity,
                           long double decayRate) {
    orbit::ElementSet e;
    e.epochYear = 118;
    e.epoch = 14630.25L;
    e.inclination = 63.4L;
    e.eccentricity = eccentricity;
    e.argPerigee = 270.5L;
    e.raan = 123.25L;
    e.meanMotion = meanMotion;
    e.decayRate = decayRate;
    e.epochRev = 2000;
    e.meanAnomaly = 10.5L;
    return e;
}

TEST(OrbitModel, EqualsItsAlgorithmWithinExtendedRounding) {
    struct Orbit {
        const char* what;
        orbit::ElementSet e;
    };
    const Orbit orbits[] = {
        {"circular, no decay", elements(15.5L, 0, 0)},
        {"low, decaying", elements(15.72L, 0.0007L, 2.1e-4L)},
        {"low, decaying fast (beyond the series)", elements(16.2L, 0.0011L, 0.02L)},
        {"rising orbit", elements(14.1L, 0.002L, -3e-4L)},
        {"moderate eccentricity", elements(12.9L, 0.05L, 1e-5L)},
        {"Molniya", elements(2.006L, 0.72L, 1e-6L)},
        {"geostationary", elements(1.0027L, 0.0002L, 0)},
    };
    // Before, at and after the epoch. At 0 the drift and decay terms vanish; at the far ends an
    // error in them shows most.
    const long double daysFromEpoch[] = {-12.5L, 0, 0.0731L, 1.3L, 29.9L};
    orbit::Observer station;
    station.latitude = 51.263L;
    station.longitude = 9.417L;
    station.altitude = 205;
    for (bool copro : {true, false}) {
        const orbit::MathFunctions m = orbit::mathFunctionsFor(copro);
        orbit::prepareObserver(station, m);
        for (const Orbit& orbit : orbits) {
            orbit::ElementSet e = orbit.e;
            orbit::prepareElements(e, m);
            for (long double days : daysFromEpoch) {
                SCOPED_TRACE(::testing::Message() << (copro ? "coprocessor, " : "software, ")
                                                  << orbit.what << ", " << double(days) << " d");
                const long double t = e.epoch + days;
                const orbit::SatState got = orbit::locate(e, station, t, m);
                const orbit::SatState want = reference(e, station, t, m.pi());
                // Angles to 1e-13 degrees, lengths to 1e-17 of the orbit's size: far below what
                // any fault in a series, a table or a rotation would change.
                const long double sizeKm = want.semiMajorAxis;
                // Subtracted in long double and only then narrowed; as doubles the two values
                // would already have lost the digits under test.
                EXPECT_NEAR(double(got.semiMajorAxis / want.semiMajorAxis - 1), 0, 1e-18);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(double((got.position[k] - want.position[k]) / sizeKm), 0, 1e-17);
                EXPECT_NEAR(double((got.range - want.range) / sizeKm), 0, 1e-17);
                EXPECT_NEAR(double((got.height - want.height) / sizeKm), 0, 1e-17);
                EXPECT_NEAR(double(angleBetweenDeg(got.subLongitude, want.subLongitude)), 0, 1e-13);
                EXPECT_NEAR(double(got.subLatitude), double(want.subLatitude), 1e-13);
                EXPECT_NEAR(double(got.elevation), double(want.elevation), 1e-13);
                EXPECT_NEAR(double(angleBetweenDeg(got.azimuth, want.azimuth)), 0, 1e-13);
                // Both are whole numbers cut from the revolution count, where a wrong cut is off
                // by at least one, so no tolerance applies.
                EXPECT_EQ(got.orbitNumber, want.orbitNumber);
                EXPECT_EQ(got.phase, want.phase);
                // The elevation-only step of the pass search gives the same elevation.
                EXPECT_EQ(orbit::elevationAt(e, station, t, m), got.elevation);
            }
        }
    }
}

}  // namespace
