/*
 * Checks how state::updatePassTimes finds the next rise (AOS) or set (LOS) of a satellite from a
 * clock set to kNow. A test adds an element set to the catalog, moves the station if the case
 * needs it and calls search, which leaves its result in the pass of that catalog slot. Expected
 * times come from elevationAt and firstTimeUp, which propagate the same orbit independently of the
 * search. These helpers write the same satellite state as the search, so a value that has to
 * survive a search must be set after they have run. The tests also compare the marks shown in
 * place of a time, the status messages and the simulated time left behind.
 */
#include "state/pass_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "orbit/real48.h"
#include "orbit_test_support.h"
#include "platform/cp437.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/pass_text.h"
#include "textui/time_text.h"

namespace {

using namespace platform::literals;
using orbit_test::OrbitState;

// Times are day counts with the time of day as the fraction. The epoch is midnight of the day of
// kNow, so an orbit of 15.5 rev/day has made 7.75 revolutions by then.
constexpr long double kEpoch = 14631.0L;
constexpr long double kNow = 14631.5L;  // 2018-01-21 12:00, the headless clock's default
// 1/1440 of a day.
constexpr long double kMinute = 0.0006944444444444445L;

// Records what the search writes to the status line.
struct StatusRecorder : textui::StatusSink {
    // Both kinds of call go into one list, so a comparison also checks their order and that no
    // further message came.
    std::vector<std::string> events;
    void show(const std::string& text) override { events.push_back("show " + text); }
    void clear() override { events.push_back("clear"); }
};

// Cuts the clock text after five characters, the length of the marks such as "*****", so that it
// can be compared directly with aosText and losText. The seconds are dropped by the cut, not
// rounded into the minute.
std::string hourMinute(long double t) {
    const orbit::ClockParts p = orbit::clockPartsOf(t);
    return textui::timeText(p.hour, p.minute, p.second).substr(0, 5);
}

// GoogleTest builds a new fixture for each test, so the catalog starts with the Sun alone and no
// status events are left over.
struct PassSearchTest : ::testing::Test {
    OrbitState o;
    StatusRecorder status;

    // The clock takes seconds of the day: 12 * 3600 = 43200 is half a day, which gives kNow. Tests
    // that need another place call station again, which overwrites this one.
    void SetUp() override {
        o.s.settings.aosOn = true;
        o.station(48.1L, 11.6L);
        o.platform.setClock(2018, 1, 21, 12 * 3600);
    }
    // Leaves the whole satellite state at time t, not just the elevation. Loops below rely on this
    // and read o.s.sat right after the call instead of propagating twice.
    long double elevationAt(int slot, long double t) {
        state::propagateInto(o.s, t, slot, 1, false);
        return o.s.sat.elevation;
    }
    // The first time at or after `from` (in `step`s) with the elevation at or above 0.
    long double firstTimeUp(int slot, long double from, long double step) {
        // Three days bound the scan, so an orbit that does not rise cannot hang the test.
        for (long double t = from; t < from + 3; t += step)
            if (elevationAt(slot, t) >= 0) return t;
        // 0 lies far before kNow, so a caller's check that the crossing is later than kNow also
        // catches a scan that found nothing.
        return 0;
    }
    // Takes the time from the clock, or from run.simulatedTime while run.predicting is set.
    void search(int slot) { state::updatePassTimes(o.s, slot, status); }
};

// The inclination of 51.6 degrees exceeds the station's latitude of 48.1, so the ground track
// reaches the station and passes occur within the scan. One revolution takes 1440 / 15.5, about 93
// minutes.
orbit::ElementSet lowOrbit() {
    orbit::ElementSet e = orbit_test::circularOrbit(15.5L, 51.6L, kEpoch);
    e.raan = 40;
    return e;
}

TEST_F(PassSearchTest, NothingChangesWithAosOff) {
    o.s.settings.aosOn = false;
    const int slot = o.add(lowOrbit());
    // A value unlike any clock time here: a search that took over the time before looking at the
    // setting would replace it with kNow.
    o.s.run.simulatedTime = 123;
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::aosText(e.pass), "*****");
    EXPECT_EQ(textui::losText(e.pass), "*****");
    EXPECT_EQ(e.pass.aosTime, 0);
    EXPECT_EQ(e.pass.losTime, 0);
    EXPECT_EQ(e.pass.maxElevation, 0);
    EXPECT_EQ(o.s.run.simulatedTime, 123);
    EXPECT_TRUE(status.events.empty());
}

// Both slots hold the same elements and name, so the different outcome can come from the slot
// number alone. The last message must be the one about the prediction, since the search's own text
// would otherwise stay on the status line.
TEST_F(PassSearchTest, APredictionToFileSearchesOnlyItsSatellite) {
    const int first = o.add(lowOrbit());
    const int second = o.add(lowOrbit());
    o.s.run.predictionToFile = true;
    o.s.run.predictedSatellite = second;
    search(first);
    EXPECT_EQ(textui::aosText(o.s.catalog[first].pass), "*****");
    search(second);
    EXPECT_NE(textui::aosText(o.s.catalog[second].pass), "*****");
    ASSERT_FALSE(status.events.empty());
    EXPECT_EQ(status.events.back(), "show Prediction to file for TESTSAT    ");
}

TEST_F(PassSearchTest, TheAosLiesOneStepAfterTheFirstSampleAboveTheHorizon) {
    const int slot = o.add(lowOrbit());
    ASSERT_LT(elevationAt(slot, kNow), 0);
    // Set after elevationAt, which has just overwritten it. The search propagates through many
    // times on its way, and the check for 12.5 shows that it puts the earlier state back.
    o.s.sat.elevation = 12.5L;
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(o.s.run.simulatedTime, kNow);
    EXPECT_FALSE(o.s.run.predicting);
    EXPECT_EQ(o.s.sat.elevation, 12.5L);
    // A successful AOS search leaves its message standing, while the LOS search and an AOS search
    // without a result end with "clear".
    EXPECT_EQ(status.events, (std::vector<std::string>{"show AOS-computation for TESTSAT    "}));
    EXPECT_EQ(e.pass.losTime, 0);  // the LOS is searched once the satellite is up

    // Steps of one second, finer than those of the search, so the crossing is known closely enough
    // to bound the stored AOS from both sides.
    const long double crossing = firstTimeUp(slot, kNow, 1.0L / 86400);
    ASSERT_GT(crossing, kNow);
    EXPECT_GT(e.pass.aosTime, crossing);
    EXPECT_LE(e.pass.aosTime, crossing + 3 * kMinute);
    // Rounding a second time changes nothing, which shows that the stored value already has Real48
    // precision.
    EXPECT_EQ(e.pass.aosTime, orbit::roundToReal48(e.pass.aosTime));
    EXPECT_EQ(textui::aosText(e.pass), hourMinute(e.pass.aosTime));
    EXPECT_GT(elevationAt(slot, e.pass.aosTime), 0);

    // The highest elevation of the pass, sampled each minute from the AOS.
    long double best = 0, bestTime = 0;
    // Climbs in minute steps and stops at the first lower sample, which gives the peak of this
    // pass and not of a later one. Starting at the stored AOS puts the samples on the same grid as
    // the search; a shifted grid would miss the tolerance of 1e-6.
    for (long double t = e.pass.aosTime; elevationAt(slot, t) >= best; t += kMinute) {
        best = o.s.sat.elevation;
        bestTime = t;
    }
    EXPECT_NEAR(double(e.pass.maxElevation), double(best), 1e-6);
    EXPECT_NEAR(double(e.pass.maxElevationTime), double(bestTime), 1e-6);
}

TEST_F(PassSearchTest, StatusTextsInGerman) {
    o.s.settings.english = false;
    const int slot = o.add(lowOrbit());
    search(slot);
    ASSERT_FALSE(status.events.empty());
    // The _cp literal gives the umlaut the code page 437 byte used on the screen; a plain UTF-8
    // literal would have two bytes and never match.
    EXPECT_EQ(status.events.front(),
              "show " + std::string("AOS-Berechnung für "_cp) + "TESTSAT    ");
}

TEST_F(PassSearchTest, StoredTimesAreKeptUntilTheyHavePassed) {
    const int slot = o.add(lowOrbit());
    ASSERT_LT(elevationAt(slot, kNow), 0);
    orbit::ElementSet& e = o.s.catalog[slot];
    // 0.01 day is 14.4 minutes, so the stored AOS is 12:14, still ahead of the clock. The
    // satellite must be below the horizon here, because above it the search deals with the LOS
    // instead.
    e.pass.aosTime = kNow + 0.01L;
    e.pass.aos = orbit::PassMark::Time;
    const orbit::PassEvent stored = e.pass;
    search(slot);
    EXPECT_EQ(e.pass, stored);
    EXPECT_TRUE(status.events.empty());
    e.pass.aosTime = kNow - 0.01L;  // passed: searched again
    search(slot);
    EXPECT_NE(textui::aosText(e.pass), textui::aosText(stored));
}

TEST_F(PassSearchTest, ASatelliteAboveTheHorizonGetsItsLos) {
    const int slot = o.add(lowOrbit());
    // A time during a pass at about 10 degrees, on a pass that stays below 50 degrees.
    const long double aos = firstTimeUp(slot, kNow, 1.0L / 8640);
    // Steps of ten seconds up to the first sample at 10 degrees or more. A pass that peaks lower
    // does not end the loop, which then runs on into a later pass.
    long double t = aos;
    while (elevationAt(slot, t) < 10) t += 1.0L / 8640;
    long double peak = 0;
    for (long double u = t; elevationAt(slot, u) > 0; u += kMinute)
        peak = std::max(peak, o.s.sat.elevation);
    ASSERT_LT(peak, 50);

    // With predicting set, the search starts from simulatedTime instead of the clock, which still
    // stands at kNow. Both values must come back unchanged.
    o.s.run.predicting = true;
    o.s.run.simulatedTime = t;
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    // The LOS is the first minute sample, counted from t, that is no longer above 0, so it can lie
    // up to a minute after the true set.
    long double expected = t;
    while (elevationAt(slot, expected) > 0) expected += kMinute;
    // The expected time needs the same rounding first: near 14631 the steps of a 40-bit mantissa
    // are about 1.5e-8 day, wider than the tolerance.
    EXPECT_NEAR(double(e.pass.losTime), double(orbit::roundToReal48(expected)), 1e-9);
    EXPECT_EQ(e.pass.losTime, orbit::roundToReal48(e.pass.losTime));
    EXPECT_EQ(textui::losText(e.pass), hourMinute(e.pass.losTime));
    EXPECT_TRUE(o.s.run.predicting);
    EXPECT_EQ(o.s.run.simulatedTime, t);
    EXPECT_EQ(status.events,
              (std::vector<std::string>{"show LOS-computation for TESTSAT    ", "clear"}));

    // Still up and before the LOS: kept.
    status.events.clear();
    o.s.run.simulatedTime = t + kMinute;
    search(slot);
    EXPECT_TRUE(status.events.empty());
}

// Hardly moving (1e-6 rev/day, pole to pole) and above the horizon: the LOS search stops
// after two days of model time instead of stepping on for years; the LOS stays unknown.
TEST_F(PassSearchTest, ASatelliteThatStaysUpEndsTheLosSearchAfterTwoDays) {
    // Seen from near the pole, a satellite that stands still among the stars keeps its
    // elevation while the Earth turns.
    orbit::ElementSet set = orbit_test::circularOrbit(1e-6L, 90, kEpoch);
    // On a polar orbit with its perigee at the node, 60 degrees along the orbit means 60 degrees
    // north. From latitude 89.5 the elevation then stays within about half a degree of 60. In two
    // days the satellite itself moves by 2e-6 revolutions, less than 0.001 degrees.
    set.meanAnomaly = 60;
    const int slot = o.add(set);
    o.station(89.5L, 0);
    ASSERT_GT(elevationAt(slot, kNow), 10);
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::losText(e.pass), " GEO?");
    // The stored time is where the search gave up. It may overshoot the two days by one step,
    // hence the eight minutes, and the lower bound leaves room for rounding.
    EXPECT_GT(e.pass.losTime, kNow + 2 - 1e-6L);
    EXPECT_LT(e.pass.losTime, kNow + 2 + 8 * kMinute);
    EXPECT_EQ(o.s.run.simulatedTime, kNow);
    EXPECT_FALSE(o.s.run.predicting);
    EXPECT_EQ(status.events,
              (std::vector<std::string>{"show LOS-computation for TESTSAT    ", "clear"}));
    // Searched again once that time has passed, not before.
    const orbit::PassEvent kept = e.pass;
    // One day later the stored time is still about a day ahead.
    o.platform.advanceMs(86400 * 1000.0L);
    search(slot);
    EXPECT_EQ(e.pass, kept);
}

// A geosynchronous orbit.
orbit::ElementSet synchronousOrbit(long double inclination) {
    // 1.0027 rev/day is close to one revolution per sidereal day, so the satellite keeps pace with
    // the turning Earth.
    orbit::ElementSet e = orbit_test::circularOrbit(1.0027L, inclination, kEpoch);
    e.meanAnomaly = 90;  // half a revolution later, at 12:00, the southernmost point
    return e;
}

TEST_F(PassSearchTest, AStationaryPositionBelowTheHorizonIsGeo) {
    const int slot = o.add(synchronousOrbit(0));
    // The comma operator propagates first and then reads the longitude that this left in o.s.sat.
    // The station is placed afterwards, relative to that point.
    const long double subLongitude = (elevationAt(slot, kNow), o.s.sat.subLongitude);
    // From this height a satellite is visible up to about 81 degrees of arc from the point below
    // it. At latitude 48.1 and 100 degrees of longitude away, the arc is about 97 degrees.
    o.station(48.1L, subLongitude + 100);
    ASSERT_LT(elevationAt(slot, kNow), -5);
    search(slot);
    orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::aosText(e.pass), " GEO?");
    // Not a predicted rise: the time 100 days ahead only holds off the next search, as the second
    // half of the test shows.
    EXPECT_EQ(e.pass.aosTime, orbit::roundToReal48(kNow + 100));
    EXPECT_EQ(e.pass.maxElevation, 0);
    // The stationary case is settled before any search is announced, so there is nothing to clear
    // either.
    EXPECT_TRUE(status.events.empty());
    EXPECT_EQ(o.s.run.simulatedTime, kNow);
    EXPECT_FALSE(o.s.run.predicting);
    // Not searched again for 100 days.
    const orbit::PassEvent kept = e.pass;
    o.platform.advanceMs(99 * 86400 * 1000.0L);
    search(slot);
    EXPECT_EQ(e.pass, kept);
}

TEST_F(PassSearchTest, AStationaryPositionAboveTheHorizonIsGeo) {
    const int slot = o.add(synchronousOrbit(0));
    const long double subLongitude = (elevationAt(slot, kNow), o.s.sat.subLongitude);
    o.station(48.1L, subLongitude);
    ASSERT_GT(elevationAt(slot, kNow), 20);
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::losText(e.pass), " GEO?");
    EXPECT_EQ(e.pass.losTime, orbit::roundToReal48(kNow + 100));
    // Only the LOS is written for a satellite that is up; the AOS keeps its initial mark.
    EXPECT_EQ(textui::aosText(e.pass), "*****");
}

TEST_F(PassSearchTest, ASynchronousSatelliteThatRisesGetsANormalAos) {
    // Inclined 40 degrees: it swings north and south once a day and rises at latitude 75.
    const int slot = o.add(synchronousOrbit(40));
    const long double subLongitude = (elevationAt(slot, kNow), o.s.sat.subLongitude);
    // On the satellite's own meridian the arc to the station is 75 - 40 = 35 degrees at the
    // northern end of the swing, well in view, and 75 + 40 = 115 degrees at the southern end, out
    // of view.
    o.station(75, subLongitude);
    ASSERT_LT(elevationAt(slot, kNow), 0);
    const long double crossing = firstTimeUp(slot, kNow, 1.0L / 8640);
    ASSERT_GT(crossing, kNow);
    ASSERT_LT(crossing, kNow + 1);
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::aosText(e.pass), hourMinute(e.pass.aosTime));
    EXPECT_GT(e.pass.aosTime, crossing);
    // 0.05 day is 72 minutes, far more than the three minutes allowed for the low orbit.
    EXPECT_LT(e.pass.aosTime, crossing + 0.05L);
    EXPECT_GT(e.pass.maxElevation, 0);
}

TEST_F(PassSearchTest, ADecayedOrbitIsDecay) {
    // 18 rev/day needs a semi-major axis of about 6150 km, less than the Earth's radius, so the
    // height is negative all along the orbit.
    const int slot = o.add(orbit_test::circularOrbit(18, 51.6L, kEpoch));
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::aosText(e.pass), "DECAY");
    EXPECT_EQ(e.pass.aosTime, orbit::roundToReal48(kNow + 100));
    EXPECT_EQ(e.pass.maxElevation, 0);
    EXPECT_LT(o.s.sat.height, 0);  // the satellite's state at now
    EXPECT_EQ(o.s.run.simulatedTime, kNow);
    EXPECT_FALSE(o.s.run.predicting);
}

TEST_F(PassSearchTest, ASatelliteThatNeverRisesIsUnvisible) {
    // At 14 rev/day the axis is about 7270 km, which is seen no farther than about 29 degrees of
    // arc from the equator. Latitude 80 is far outside.
    const int slot = o.add(orbit_test::circularOrbit(14, 0, kEpoch));
    o.station(80, 11.6L);
    o.s.sat.elevation = -3;
    search(slot);
    const orbit::ElementSet& e = o.s.catalog[slot];
    EXPECT_EQ(textui::aosText(e.pass), "UNVIS");
    // The search gives up after two days and the stored time lies another 1000 days on. The 0.1
    // day above that leaves room for the last step.
    EXPECT_GT(e.pass.aosTime, kNow + 1002);
    EXPECT_LT(e.pass.aosTime, kNow + 1002.1L);
    EXPECT_EQ(e.pass.maxElevation, 0);
    EXPECT_EQ(o.s.run.simulatedTime, kNow);
    EXPECT_EQ(o.s.sat.elevation, -3);
    EXPECT_EQ(status.events,
              (std::vector<std::string>{"show AOS-computation for TESTSAT    ", "clear"}));
}

// Drifting slowly out of step with the Earth, seen from beyond the reach of the
// synchronous orbit: the elevation keeps falling (or rising) below the horizon for days,
// and the search still ends after two days of model time.
TEST_F(PassSearchTest, ASlowDriftBelowTheHorizonEndsAsUnvisible) {
    // Against the Earth's 1.00274 turns a day, the first orbit drifts east by about 2.8 degrees a
    // day, towards the station 60 degrees east of it, and the second drifts west by about 4.8
    // degrees a day, away from it.
    for (long double meanMotion : {1.0105L, 0.9895L}) {
        SCOPED_TRACE(double(meanMotion));
        const int slot = o.add(orbit_test::circularOrbit(meanMotion, 0, kEpoch));
        const long double subLongitude = (elevationAt(slot, kNow), o.s.sat.subLongitude);
        o.station(85, subLongitude + 60);
        ASSERT_LT(elevationAt(slot, kNow), 0);
        search(slot);
        const orbit::ElementSet& e = o.s.catalog[slot];
        EXPECT_EQ(textui::aosText(e.pass), "UNVIS");
        EXPECT_GT(e.pass.aosTime, kNow + 1002);
        EXPECT_LT(e.pass.aosTime, kNow + 1002.1L);
        EXPECT_EQ(o.s.run.simulatedTime, kNow);
        EXPECT_FALSE(o.s.run.predicting);
    }
}

// Comparisons with NaN are false, so a loop that waits for an elevation to pass a limit may never
// see its end condition. What is stored in the pass is left open; the test asks that the search
// returns and restores the time and the predicting flag.
TEST_F(PassSearchTest, NonFiniteElementsEndTheSearch) {
    constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* what;
        long double meanMotion, eccentricity, inclination;
    };
    // The synchronous entry repeats the NaN inclination because such mean motions get the
    // additional check for a stationary position.
    const Case cases[] = {{"mean motion", kNaN, 0, 51.6L},
                          {"eccentricity", 15, kNaN, 51.6L},
                          {"inclination", 15, 0, kNaN},
                          {"synchronous, inclination", 1.0027L, 0, kNaN},
                          {"hyperbolic", 15, 1.5L, 51.6L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orbit::ElementSet set = orbit_test::circularOrbit(c.meanMotion, c.inclination, kEpoch);
        set.eccentricity = c.eccentricity;
        const int slot = o.add(set);
        search(slot);
        EXPECT_EQ(o.s.run.simulatedTime, kNow);
        EXPECT_FALSE(o.s.run.predicting);
    }
}

}  // namespace
