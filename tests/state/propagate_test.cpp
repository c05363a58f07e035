/*
 * Checks the position calculation behind all displays, from the elements in a catalog slot to the
 * position, ground point, height, range, azimuth and elevation in the program state. Each
 * propagation test builds an OrbitState, places the station, adds its element sets and calls
 * state::propagateInto, which writes to s.sun for the Sun's slot and to s.sat for a satellite.
 * Results are compared with almanac-like values, with Kepler's equation solved in the test, or
 * between two states that differ in one setting. A last test covers the Greenwich angle, which
 * links the sky to longitudes on the Earth.
 */
#include "state/propagate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "orbit/locate.h"
#include "orbit_test_support.h"

namespace {

using orbit_test::OrbitState;

// 2018-01-21 0h, in the year 118 that circularOrbit sets as epochYear.
constexpr long double kEpoch = 14631.0L;

long double degrees(long double rad) {
    return rad * orbit::kRadToDeg;
}

TEST(Propagate, TheSunAtTheStartOf2000) {
    for (bool copro : {true, false}) {
        SCOPED_TRACE(copro ? "coprocessor" : "software");
        OrbitState o(copro);
        o.station(0, 0);
        // Day 8036 is 2000-01-01, 6595 days before the epoch 14631, and the half day makes it
        // noon.
        state::propagateInto(o.s, 8036.5L, orbit::kSunSlot, 1, false);
        const auto& p = o.s.sun.position;
        const long double length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // Right ascension from the equatorial x and y, with y passed first. The declination below
        // comes from z over the length, so neither depends on the unit of the distance.
        EXPECT_NEAR(double(degrees(orbit::fullCircleAngle(o.s.math, p[1], p[0]))), 281.31, 0.005);
        EXPECT_NEAR(double(degrees(std::asin(p[2] / length))), -23.03, 0.005);
        EXPECT_EQ(o.s.sun.orbitNumber, 1999);
        // The latitude of the point below the Sun equals its declination.
        EXPECT_NEAR(double(o.s.sun.subLatitude), -23.03, 0.005);
        // Noon at longitude 0 on the equator: the Sun stands high in the south.
        EXPECT_NEAR(double(o.s.sun.elevation), 90 - 23.03, 1.5);
        // Three minutes before transit the Sun is 0.75 degrees of hour angle east of the meridian.
        // At this elevation that shifts the azimuth by about 1.8 degrees, within the 3 allowed.
        EXPECT_NEAR(double(o.s.sun.azimuth), 180, 3);  // the equation of time: transit at 12:03
    }
}

TEST(Propagate, PhaseAndOrbitNumberFollowTheRevolutions) {
    struct Case {
        long double revolutions;  // after the epoch
        long double phase, orbitNumber;
    };
    // The phase divides a revolution into 256 parts and drops the fraction: 1.75 revolutions give
    // 0.75 * 256 = 192 and one whole orbit more, and 0.999 * 256 = 255.7 gives 255, not 256 or 0.
    const Case cases[] = {{0, 0, 1000},
                          {0.25L, 64, 1000},
                          {0.5L, 128, 1000},
                          {1.75L, 192, 1001},
                          {0.999L, 255, 1000}};
    // With an exact divisor, quarter revolutions give exact times, such as 0.25 / 4 = 0.0625 day.
    // A rounding error here could turn phase 64 into 63, because the fraction is cut off.
    constexpr long double kMeanMotion = 4;  // rev/day, exact in binary
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.revolutions));
        OrbitState o;
        o.station(48, 11);
        const int slot = o.add(orbit_test::circularOrbit(kMeanMotion, 51.6L, kEpoch));
        state::propagateInto(o.s, kEpoch + c.revolutions / kMeanMotion, slot, 1, false);
        EXPECT_EQ(o.s.sat.phase, c.phase);
        EXPECT_EQ(o.s.sat.orbitNumber, c.orbitNumber);
        EXPECT_GT(o.s.sat.height, 0);
    }
}

TEST(Propagate, ACircularOrbitKeepsItsHeightAndSemiMajorAxis) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(15, 51.6L, kEpoch));
    // The axis follows from the mean motion alone, a cubed times n squared being constant; 15
    // rev/day give about 6945 km.
    const long double a = std::cbrt(75369793000000.0L / (15.0L * 15.0L));
    for (long double dt : {0.0L, 0.01L, 0.3L, 1.7L}) {
        state::propagateInto(o.s, kEpoch + dt, slot, 1, false);
        // The axis is read from the catalog, because propagateInto stores it in the element set as
        // it goes.
        EXPECT_NEAR(double(o.s.catalog[slot].semiMajorAxis), double(a), 1e-6);
        const auto& p = o.s.sat.position;
        EXPECT_NEAR(double(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2])), double(a), 1e-6);
        // The ground point cannot get farther from the equator than the inclination; the small
        // allowance is for rounding.
        EXPECT_LE(std::fabs(o.s.sat.subLatitude), 51.6L + 1e-9L);
        // The ranges are half open: -180 and 0 may occur, 180 and 360 may not, so a direction has
        // one value.
        EXPECT_GE(o.s.sat.subLongitude, -180);
        EXPECT_LT(o.s.sat.subLongitude, 180);
        EXPECT_GE(o.s.sat.azimuth, 0);
        EXPECT_LT(o.s.sat.azimuth, 360);
    }
}

TEST(Propagate, AGeostationaryOrbitKeepsItsLongitude) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(1.0027L, 0, kEpoch));
    state::propagateInto(o.s, kEpoch, slot, 1, false);
    const long double startLongitude = o.s.sat.subLongitude;
    for (long double dt = 0.05L; dt < 1; dt += 0.05L) {
        state::propagateInto(o.s, kEpoch + dt, slot, 1, false);
        // 1.0027 falls short of the sidereal rate by about 0.000038 rev/day, a drift of some 0.014
        // degrees a day, so the longitude is compared with a tolerance.
        EXPECT_NEAR(double(o.s.sat.subLongitude), double(startLongitude), 0.1);
        EXPECT_NEAR(double(o.s.sat.subLatitude), 0, 1e-9);
    }
}

TEST(Propagate, MilesScaleOnlyHeightAndRange) {
    OrbitState km;
    OrbitState miles;
    miles.s.settings.milesOn = true;
    for (OrbitState* o : {&km, &miles}) o->station(48, 11);
    const orbit::ElementSet e = orbit_test::circularOrbit(14.2L, 98.7L, kEpoch);
    // Both catalogs are filled alike, so the slot number from the first one is valid for the
    // second.
    const int slot = km.add(e);
    miles.add(e);
    state::propagateInto(km.s, kEpoch + 0.123L, slot, 1, false);
    state::propagateInto(miles.s, kEpoch + 0.123L, slot, 1, false);
    // Exact equality is intended: both states run the same arithmetic, and the factor is applied
    // once at the end. If miles entered earlier, the angles or the position would differ.
    EXPECT_EQ(miles.s.sat.height, km.s.sat.height * orbit::kMileFactor);
    EXPECT_EQ(miles.s.sat.range, km.s.sat.range * orbit::kMileFactor);
    EXPECT_EQ(miles.s.sat.subLongitude, km.s.sat.subLongitude);
    EXPECT_EQ(miles.s.sat.subLatitude, km.s.sat.subLatitude);
    EXPECT_EQ(miles.s.sat.elevation, km.s.sat.elevation);
    EXPECT_EQ(miles.s.sat.azimuth, km.s.sat.azimuth);
    EXPECT_EQ(miles.s.sat.phase, km.s.sat.phase);
    EXPECT_EQ(miles.s.sat.position, km.s.sat.position);
}

TEST(Propagate, TheSunLeavesTheSatelliteStateUntouched) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(14.2L, 98.7L, kEpoch));
    state::propagateInto(o.s, kEpoch + 0.3L, slot, 1, false);
    // A copy, since the next call would otherwise change both sides of the comparison.
    const orbit::SatState before = o.s.sat;
    state::propagateInto(o.s, kEpoch + 0.3L, orbit::kSunSlot, 1, false);
    EXPECT_EQ(o.s.sat.subLongitude, before.subLongitude);
    EXPECT_EQ(o.s.sat.subLatitude, before.subLatitude);
    EXPECT_EQ(o.s.sat.height, before.height);
    EXPECT_EQ(o.s.sat.range, before.range);
    EXPECT_EQ(o.s.sat.orbitNumber, before.orbitNumber);
    EXPECT_EQ(o.s.sat.elevation, before.elevation);
    EXPECT_EQ(o.s.sat.azimuth, before.azimuth);
    EXPECT_EQ(o.s.sat.phase, before.phase);
    EXPECT_EQ(o.s.sat.position, before.position);
    // Shows that the second call really produced a position of its own in s.sun.
    EXPECT_NE(o.s.sun.position, before.position);
}

TEST(Propagate, BothMathVariantsGiveTheSameResult) {
    OrbitState copro(true);
    OrbitState software(false);
    const orbit::ElementSet e = [] {
        // Eccentric, inclined and with no angle at zero, so that the solution of Kepler's
        // equation, the rotations and the decay term all affect the result. On a circular
        // equatorial orbit, differences between the variants could cancel out.
        orbit::ElementSet x = orbit_test::circularOrbit(2.006L, 63.4L, kEpoch);
        x.eccentricity = 0.72L;
        x.argPerigee = 270;
        x.raan = 123;
        x.meanAnomaly = 17;
        x.decayRate = 1e-6L;
        return x;
    }();
    for (OrbitState* o : {&copro, &software}) {
        o->station(52.5L, 13.4L, 40);
        o->add(e);
    }
    for (long double dt : {0.0L, 0.2L, 3.3L}) {
        // The Sun occupies slot 0, so the single added set is in slot 1. The variants may round
        // differently, hence the tolerances.
        state::propagateInto(copro.s, kEpoch + dt, 1, 1, false);
        state::propagateInto(software.s, kEpoch + dt, 1, 1, false);
        EXPECT_NEAR(double(copro.s.sat.subLongitude), double(software.s.sat.subLongitude), 1e-9);
        EXPECT_NEAR(double(copro.s.sat.subLatitude), double(software.s.sat.subLatitude), 1e-9);
        EXPECT_NEAR(double(copro.s.sat.elevation), double(software.s.sat.elevation), 1e-9);
        EXPECT_NEAR(double(copro.s.sat.azimuth), double(software.s.sat.azimuth), 1e-9);
        EXPECT_NEAR(double(copro.s.sat.range), double(software.s.sat.range), 1e-6);
    }
}

// In the orbit plane (node, perigee and inclination 0, at the epoch) the position is
// a (cos E - e), a sqrt(1 - e^2) sin E with E solved here to full precision.
TEST(Propagate, ThePositionInTheOrbitPlaneFollowsKeplersEquation) {
    const long double eccentricities[] = {0, 0.0011L, 0.05L, 0.3L, 0.72L, 0.95L};
    // Values on both sides of 180 degrees, where y changes its sign, and just before a full
    // circle.
    const long double meanAnomaliesDeg[] = {0, 1, 45, 179, 180, 181, 300, 359.9L};
    constexpr long double kMeanMotion = 2.006L;
    for (bool copro : {true, false}) {
        for (long double e : eccentricities) {
            for (long double meanAnomalyDeg : meanAnomaliesDeg) {
                SCOPED_TRACE(::testing::Message() << (copro ? "coprocessor" : "software") << " e "
                                                  << double(e) << " M " << double(meanAnomalyDeg));
                OrbitState o(copro);
                o.station(48, 11);
                orbit::ElementSet set = orbit_test::circularOrbit(kMeanMotion, 0, kEpoch);
                set.eccentricity = e;
                set.meanAnomaly = meanAnomalyDeg;
                const int slot = o.add(set);
                state::propagateInto(o.s, kEpoch, slot, 1, false);

                const long double m = meanAnomalyDeg / 360 * 2 * std::numbers::pi_v<long double>;
                // Newton's method on E - e sin E - M = 0, started at E = M. The fixed 100 rounds
                // are far more than needed and avoid a stopping limit that would itself bound the
                // precision.
                long double ek = m;
                for (int i = 0; i < 100; ++i)
                    ek -= (ek - e * std::sin(ek) - m) / (1 - e * std::cos(ek));
                const long double a = std::cbrt(75369793000000.0L / (kMeanMotion * kMeanMotion));
                // Neighbouring doubles around 1 are at least 1.1e-16 apart, so after the
                // conversion this accepts nothing but 1 itself.
                EXPECT_NEAR(double(o.s.catalog[slot].semiMajorAxis / a), 1, 1e-17);
                const auto& p = o.s.sat.position;
                // The origin is the focus, not the centre of the ellipse, hence the - e. For e =
                // 0.72 and M = 0, E is 0 and x is 0.28 a, about 7436 km, the perigee distance.
                EXPECT_NEAR(double(p[0]), double(a * (std::cos(ek) - e)), 1e-8);
                EXPECT_NEAR(double(p[1]), double(a * std::sqrt(1 - e * e) * std::sin(ek)), 1e-8);
                EXPECT_EQ(p[2], 0);
            }
        }
    }
}

TEST(Propagate, ADecayedOrbitHasNegativeHeightAndPhase) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(18, 51.6L, kEpoch));
    // 0.3 revolutions after the epoch the phase would be 76, from 0.3 * 256 = 76.8. Below the
    // surface it is reported with a minus sign.
    state::propagateInto(o.s, kEpoch + 0.3L / 18, slot, 1, false);
    EXPECT_LT(o.s.sat.height, 0);
    EXPECT_EQ(o.s.sat.phase, -76);
}

TEST(Propagate, ElementSetsKeplerCannotSettleOnDoNotHang) {
    constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    // At e = 1 the slope 1 - e cos E vanishes at E = 0, and the mean anomaly of 0.5 degrees starts
    // close to that point, where it is about 0.00004. Above 1 the root of 1 - e^2 has no real
    // value, and NaN fails any test for convergence.
    const long double eccentricities[] = {0.999999L, 1.0L, 1.5L, kNaN};
    for (long double e : eccentricities) {
        OrbitState o;
        o.station(48, 11);
        orbit::ElementSet set = orbit_test::circularOrbit(15, 51.6L, kEpoch);
        set.eccentricity = e;
        set.meanAnomaly = 0.5L;
        const int slot = o.add(set);
        for (long double dt : {0.0L, 0.01L, 0.37L})
            state::propagateInto(o.s, kEpoch + dt, slot, 1, false);
    }
    // Reaching this line is the result; the computed values are not judged.
    SUCCEED();
}

TEST(GreenwichAngle, YearStartAndSiderealRate) {
    // The function returns turns, hence the factor 360. A common year shifts the angle by -0.2387
    // degrees, and a leap day adds 0.9856. 1993 has the leap day of 1992 behind it, while 1992
    // starts before its own and gets three plain steps.
    EXPECT_NEAR(double(orbit::yearStartAngle(1989) * 360), 99.6367, 1e-12);
    EXPECT_NEAR(double(orbit::yearStartAngle(1993) * 360), 99.6367 - 4 * 0.2387 + 0.9856, 1e-12);
    EXPECT_NEAR(double(orbit::yearStartAngle(1992) * 360), 99.6367 - 3 * 0.2387, 1e-12);
    OrbitState o;
    // One sidereal day later the angle is the same.
    const long double g0 = orbit::greenwichAngle(o.s.math, 14631.25L, 118);
    // 1 / 1.0027379093 day is about 23h 56m 4s. The difference would be a full circle if the angle
    // were not reduced to one turn.
    const long double g1 = orbit::greenwichAngle(o.s.math, 14631.25L + 1 / 1.0027379093L, 118);
    EXPECT_NEAR(double(g0), double(g1), 1e-9);
    // Greenwich mean sidereal time at 2018-01-21 0h UT is about 8h01m (120.3 degrees).
    EXPECT_NEAR(double(degrees(orbit::greenwichAngle(o.s.math, 14631, 118))), 120.3, 0.3);
}

}  // namespace
