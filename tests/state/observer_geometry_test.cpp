/*
 * Checks the geometry seen from a ground station, from the station's own vector up to the letter
 * that tells how a satellite is lit. The early tests compare closed-form positions and angles with
 * what the observer setup and the look-angle routine give. The later ones work on state that
 * outlives a call: the last range and its time in a catalog entry, and the Sun's position with the
 * time it was located. The order of calls within those tests therefore matters, since each
 * expectation depends on which earlier call last stored a sample or renewed the Sun.
 */
#include "orbit/observer_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orbit_test_support.h"
#include "state/propagate.h"

namespace {

using orbit_test::OrbitState;

TEST(PrepareObserver, StationVectors) {
    struct Case {
        long double latitude, longitude, altitudeM;
        long double x, y, z, radius, geocentricLatitudeDeg;
    };
    // The equatorial radius in km times the axis ratio gives about 6356.74 km.
    const long double polarRadius = 6378.135L * 0.996646096055809L;
    // Only equator and poles are listed, because there the vertical passes through the Earth's
    // centre: geodetic and geocentric latitude coincide and an altitude of 1000 m adds exactly 1
    // km to the radius. At a pole the longitude must have no effect, hence the 45 degrees.
    const Case cases[] = {
        {0, 0, 0, 6378.135L, 0, 0, 6378.135L, 0},
        {0, 90, 0, 0, 6378.135L, 0, 6378.135L, 0},
        {0, 0, 1000, 6379.135L, 0, 0, 6379.135L, 0},
        {90, 0, 0, 0, 0, polarRadius, polarRadius, 90},
        {90, 45, 1000, 0, 0, polarRadius + 1, polarRadius + 1, 90},
        {-90, 0, 0, 0, 0, -polarRadius, polarRadius, -90},
    };
    for (bool copro : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(double(c.latitude)) + " " +
                         std::to_string(double(c.longitude)));
            OrbitState o(copro);
            o.station(c.latitude, c.longitude, c.altitudeM);
            const orbit::Observer& st = o.s.observers[1];
            EXPECT_NEAR(double(st.stationX), double(c.x), 1e-9);
            EXPECT_NEAR(double(st.stationY), double(c.y), 1e-9);
            EXPECT_NEAR(double(st.stationZ), double(c.z), 1e-9);
            EXPECT_NEAR(double(st.geocentricRadius), double(c.radius), 1e-9);
            EXPECT_NEAR(double(st.geocentricLatitude * orbit::kRadToDeg),
                        double(c.geocentricLatitudeDeg), 1e-12);
        }
    }
}

// On the ellipsoid the tangent of the geocentric latitude is the squared axis ratio times that of
// the geodetic one. At 45 degrees that is about 0.9933, whose arctangent is some 0.19 degrees
// short of 45.
TEST(PrepareObserver, TheGeocentricLatitudeLiesBelowTheGeodetic) {
    OrbitState o;
    o.station(45, 0);
    EXPECT_NEAR(double(o.s.observers[1].geocentricLatitude * orbit::kRadToDeg), 44.8076, 1e-3);
}

// A point seen from the station in a given direction, in the Earth-fixed frame.
struct Direction {
    long double azimuthDeg, elevationDeg;
};

// Runs the look angles backwards: a chosen direction and range become an Earth-fixed point, from
// which the same direction and range must come back.
TEST(ObserveFrom, LookAnglesInTheStationsFrame) {
    const Direction directions[] = {{0, 90}, {90, 0},  {180, 0},   {270, 0},
                                    {0, 0},  {45, 30}, {200, -20}, {359, 5}};
    OrbitState o;
    o.station(48.1L, 11.6L, 500);
    const orbit::Observer& st = o.s.observers[1];
    for (const Direction& d : directions) {
        SCOPED_TRACE(std::to_string(double(d.azimuthDeg)) + "/" +
                     std::to_string(double(d.elevationDeg)));
        const long double az = d.azimuthDeg * orbit::kDegToRad,
                          el = d.elevationDeg * orbit::kDegToRad;
        const long double up = std::sin(el), north = std::cos(el) * std::cos(az),
                          east = std::cos(el) * std::sin(az);
        constexpr long double kRangeKm = 1234.5L;
        // The part of the direction pointing away from the Earth's axis, within the station's
        // meridian plane. The longitude then turns it, together with the east part, into x and y.
        const long double horizontal = up * st.cosLat - north * st.sinLat;
        const long double x = kRangeKm * (horizontal * st.cosLon - east * st.sinLon);
        const long double y = kRangeKm * (horizontal * st.sinLon + east * st.cosLon);
        const long double z = kRangeKm * (up * st.sinLat + north * st.cosLat);
        const orbit::LookAngles look = orbit::lookAngles(
            st, st.stationX + x, st.stationY + y, st.stationZ + z, state::mathFunctions(o.s));
        EXPECT_NEAR(double(look.rangeKm), double(kRangeKm), 1e-9);
        EXPECT_NEAR(double(look.elevationDeg), double(d.elevationDeg), 1e-9);
        // At the zenith the north and east parts vanish, so the azimuth is undefined. Elsewhere
        // plain differences are compared, so due north must come out near 0 and not near 360.
        if (d.elevationDeg != 90) {
            EXPECT_NEAR(double(look.azimuthDeg), double(d.azimuthDeg), 1e-9);
        }
    }
}

TEST(RangeRate, IsTheQuotientOfTheLastTwoSamples) {
    orbit::ElementSet e;
    constexpr long double kSecond = 1.0L / 86400;
    orbit::takeRangeRateSample(e, 1000, 14631.5L);
    EXPECT_EQ(e.rangeRate, 0);  // the first sample
    orbit::takeRangeRateSample(e, 1007, 14631.5L + kSecond);
    EXPECT_NEAR(double(e.rangeRate), 7, 1e-6);
    orbit::takeRangeRateSample(e, 990, 14631.5L + kSecond);  // same time: nothing changes
    EXPECT_NEAR(double(e.rangeRate), 7, 1e-6);
    EXPECT_EQ(e.lastRange, 1007);
    // Measured from the sample of 1007 km two seconds earlier: (997 - 1007) / 2 = -5 km/s. Had the
    // rejected 990 been stored, the result would be 3.5.
    orbit::takeRangeRateSample(e, 997, 14631.5L + 3 * kSecond);
    EXPECT_NEAR(double(e.rangeRate), -5, 1e-6);
}

TEST(RangeRate, OnlySampledCallsChangeIt) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(14.2L, 98.7L, 14631));
    state::propagateInto(o.s, 14631.1L, slot, 1, true);
    state::propagateInto(o.s, 14631.1L + 10.0L / 86400, slot, 1, true);
    const long double rate = o.s.catalog[slot].rangeRate;
    EXPECT_NE(rate, 0);
    // No circular orbit above the ground is faster than about 7.9 km/s, so this bound catches a
    // rate left in km per day.
    EXPECT_LT(std::fabs(rate), 8);
    state::propagateInto(o.s, 14631.3L, slot, 1, false);
    EXPECT_EQ(o.s.catalog[slot].rangeRate, rate);
    // The rate is taken in km also when miles are shown.
    o.s.settings.milesOn = true;
    // Ten seconds after the last sampled call. The unsampled call at 14631.3 must not have
    // replaced the stored sample, or the interval would be wrong. The tolerance covers the real
    // change of the rate over ten seconds.
    state::propagateInto(o.s, 14631.1L + 20.0L / 86400, slot, 1, true);
    EXPECT_NEAR(double(o.s.catalog[slot].rangeRate), double(rate), 0.1);
}

TEST(DopplerShift, IsNegativeWhileTheSatelliteRecedes) {
    OrbitState o;
    const int slot = o.add(orbit::ElementSet{});
    struct Case {
        long double rangeRate, frequencyMHz, shiftKHz;
    };
    // The shift is minus the frequency times the rate over the speed of light: 435 MHz * 7 /
    // 299792.458 is 0.010157 MHz, or 10.157 kHz.
    const Case cases[] = {
        {7, 435, -10.157L}, {-7, 435, 10.157L}, {0, 145.9L, 0}, {3, 145.9L, -1.460L}};
    for (const Case& c : cases) {
        o.s.catalog[slot].rangeRate = c.rangeRate;
        EXPECT_NEAR(double(state::dopplerShift(o.s, slot, c.frequencyMHz)), double(c.shiftKHz),
                    0.0005);
    }
}

struct SunlightCase {
    const char* what;
    std::array<long double, 3> satellite;
    long double satelliteElevation, sunElevation;
    char letter;
};

// The Sun lies on the +x axis, so the shadow extends towards negative x and y measures the
// distance from its axis: 6300 km is inside the Earth's radius, 6400 outside. Shadow gives E at
// whatever elevation. V needs a sunlit satellite at 0 degrees or higher and the Sun at -6 or
// lower, both limits included; the other sunlit cases give D.
TEST(Sunlight, Letters) {
    constexpr long double kSunDistance = 2.16e6L;
    const SunlightCase cases[] = {
        {"sunlit, up, Sun 5 degrees down", {7000, 0, 0}, 10, -5, 'D'},
        {"sunlit, up, Sun 7 degrees down", {7000, 0, 0}, 10, -7, 'V'},
        {"sunlit, up, Sun exactly 6 degrees down", {7000, 0, 0}, 0, -6, 'V'},
        {"sunlit, below the horizon", {7000, 0, 0}, -1, -30, 'D'},
        {"sunlit, up, daylight", {7000, 0, 0}, 40, 20, 'D'},
        {"behind the Earth", {-7000, 0, 0}, 10, -30, 'E'},
        {"behind the Earth, below the horizon", {-7000, 100, 200}, -10, -30, 'E'},
        {"night side but beside the shadow", {-7000, 7000, 0}, 10, -30, 'V'},
        {"night side, just outside the shadow", {-100, 6400, 0}, 10, -30, 'V'},
        {"night side, just inside the shadow", {-100, 6300, 0}, 10, -30, 'E'},
    };
    for (const SunlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitState o;
        o.station(48, 11);
        const long double t = 14631.5L;
        o.s.catalog[orbit::kSunSlot].lastRangeTime = t;  // the cached Sun is valid
        o.s.sun.position = {kSunDistance, 0, 0};
        o.s.sun.elevation = c.sunElevation;
        // Position and elevation are planted without propagation, so they need not agree with each
        // other or with the station.
        o.s.sat.position = c.satellite;
        o.s.sat.elevation = c.satelliteElevation;
        EXPECT_EQ(state::sunlight(o.s, t), c.letter);
    }
}

TEST(Sunlight, TheSunIsRenewedOncePerMinuteOfModelTime) {
    OrbitState o;
    o.station(48, 11);
    const int slot = o.add(orbit_test::circularOrbit(14.2L, 98.7L, 14631));
    const long double t = 14631.5L;
    constexpr long double kMinute = 1.0L / 1440;
    state::propagateInto(o.s, t, slot, 1, false);
    const orbit::SatState sat = o.s.sat;
    state::sunlight(o.s, t);
    EXPECT_EQ(o.s.catalog[orbit::kSunSlot].lastRangeTime, t);
    EXPECT_EQ(o.s.sat.position, sat.position);  // the satellite's state stays
    EXPECT_EQ(o.s.sat.elevation, sat.elevation);
    const orbit::SatState sun = o.s.sun;

    state::sunlight(o.s, t + 0.9L * kMinute);
    EXPECT_EQ(o.s.catalog[orbit::kSunSlot].lastRangeTime, t);
    EXPECT_EQ(o.s.sun.position, sun.position);
    // This is 1.8 minutes before the previous call but only 0.9 from the stored time, so the age
    // counts from the last renewal, in either direction.
    state::sunlight(o.s, t - 0.9L * kMinute);
    EXPECT_EQ(o.s.sun.position, sun.position);

    state::sunlight(o.s, t - 2 * kMinute);
    EXPECT_EQ(o.s.catalog[orbit::kSunSlot].lastRangeTime, t - 2 * kMinute);
    EXPECT_NE(o.s.sun.position, sun.position);
    // A gap of one minute already renews the Sun.
    state::sunlight(o.s, t - kMinute);
    EXPECT_EQ(o.s.catalog[orbit::kSunSlot].lastRangeTime, t - kMinute);
}

// Steps whose rows are left out leave the Sun's cache as their sunlight calls would: the same
// cache time and the same Sun, at every phase of the 15-second grid against the minute
// (4 steps are a minute to within the last bit, which decides), and after any count of steps.
TEST(Sunlight, PassingStepsLeavesTheCacheAsTheirCallsWould) {
    constexpr long double kStep = 15.0L / 86400;
    // The Sun's age at the origin runs from 0 to 75 seconds, thus below, at and beyond the
    // one-minute limit.
    for (int phase = 0; phase < 6; ++phase) {
        // Thirteen steps span 195 seconds, enough for several renewals in a row; zero steps must
        // leave the cache untouched.
        for (int count = 0; count <= 13; ++count) {
            SCOPED_TRACE(::testing::Message() << "phase " << phase << ", " << count << " steps");
            OrbitState called, passed;
            for (OrbitState* o : {&called, &passed}) {
                o->station(48, 11);
                o->add(orbit_test::circularOrbit(14.2L, 98.7L, 14631));
            }
            const long double origin = 14631.5123456789L;
            // The Sun last located some steps before the origin.
            long double cached = origin;
            for (int i = 0; i < phase; ++i) cached -= kStep;
            for (OrbitState* o : {&called, &passed}) {
                state::propagateInto(o->s, origin, 1, 1, false);
                state::sunlight(o->s, cached);
            }
            long double t = origin;
            for (int i = 0; i < count; ++i) {
                // The time is summed step by step, because a product such as i * kStep could
                // differ in the last bit and move a renewal to another step. The origin itself
                // gets no call.
                t += kStep;
                state::sunlight(called.s, t);
            }
            state::passSunlightTimes(passed.s, origin, kStep, count);
            // Exact equality is meant: a renewal one step early or late would leave another cache
            // time and another Sun.
            EXPECT_EQ(passed.s.catalog[orbit::kSunSlot].lastRangeTime,
                      called.s.catalog[orbit::kSunSlot].lastRangeTime);
            EXPECT_EQ(passed.s.sun.position, called.s.sun.position);
        }
    }
}

}  // namespace
