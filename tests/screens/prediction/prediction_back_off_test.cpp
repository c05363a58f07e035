// The start of a short-form prediction moved back until the satellite is below the horizon.
#include "prediction/prediction_back_off.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// In days: 0.000555556 * 86400 is 48 seconds to within a fraction of a millisecond.
constexpr long double kBackOffStep = 0.000555556L;

class BackOffTest : public TrackingTest {
  protected:
    // SetUp fills these for each test: the catalogue slot of the satellite, and the time of its
    // next rise, from which the tests place their start.
    int iss = 0;
    long double rise = 0;
    void SetUp() override {
        iss = add("ISS (ZARYA)");
        rise = nextCrossing(iss, now(), true, 1);
        s.run.predicting = true;
        s.run.shortOutput = true;
        // Five and a half steps after the rise, five steps back still leave the satellite up and
        // the sixth lands half a step before the rise. The odd half keeps the outcome away from
        // the crossing itself, where rounding could decide it.
        s.run.simulatedTime = rise + 5 * kBackOffStep + kBackOffStep / 2;
    }
};

TEST_F(BackOffTest, MovesBackIn48SecondStepsToBelowTheHorizon) {
    const long double start = s.run.simulatedTime;
    const long double elevation =
        prediction::backedOffElevation(s, iss, seen(iss, start).elevation);
    EXPECT_LT(elevation, 0);
    EXPECT_FALSE(s.tracking.backOffArmed);
    const long double steps = (start - s.run.simulatedTime) / kBackOffStep;
    EXPECT_NEAR(double(steps), 6, 1.5);
    EXPECT_NEAR(double(steps - std::round(steps)), 0, 1e-6) << "whole steps";
    EXPECT_LT(seen(iss, s.run.simulatedTime).elevation, 0);
    // One step later the satellite is still up, so the search stopped at the first step below the
    // horizon and did not overshoot.
    EXPECT_GE(seen(iss, s.run.simulatedTime + kBackOffStep).elevation, 0);
}

TEST_F(BackOffTest, OnlyOnceAndOnlyForTheShortForm) {
    const long double start = s.run.simulatedTime;
    const long double up = seen(iss, start).elevation;
    // Each of the two conditions is broken alone: first a spent switch with the short form, then
    // an armed switch with the long form. In both cases the elevation comes back as given and the
    // start stays.
    s.tracking.backOffArmed = false;
    EXPECT_EQ(prediction::backedOffElevation(s, iss, up), up);
    s.tracking.backOffArmed = true;
    s.run.shortOutput = false;
    EXPECT_EQ(prediction::backedOffElevation(s, iss, up), up);
    EXPECT_EQ(s.run.simulatedTime, start);
    EXPECT_TRUE(s.tracking.backOffArmed);
}

TEST_F(BackOffTest, BelowTheHorizonLeavesTheSwitchArmed) {
    // Ten minutes before the rise. The elevation is handed in as -5, and the same number must come
    // back because nothing is moved.
    s.run.simulatedTime = rise - 600.0L / 86400;
    EXPECT_EQ(prediction::backedOffElevation(s, iss, -5), -5);
    EXPECT_TRUE(s.tracking.backOffArmed);
}

// A satellite up for longer than a day keeps its start, and the listing is told so.
TEST_F(BackOffTest, ASatelliteThatNeverSetsKeepsItsStart) {
    const int geo = add("METEOSAT-10 (MSG-3)");
    const long double start = s.run.simulatedTime;
    const long double up = seen(geo, start).elevation;
    ASSERT_GT(up, 0) << "stationary over the station's sky";
    EXPECT_FALSE(s.listing.upAtStart);
    EXPECT_EQ(prediction::backedOffElevation(s, geo, up), up);
    EXPECT_EQ(s.run.simulatedTime, start);
    EXPECT_TRUE(s.listing.upAtStart);
    // The switch is spent although the start did not move, so the fruitless search of a whole day
    // is not repeated at the next call.
    EXPECT_FALSE(s.tracking.backOffArmed);
}

}  // namespace
