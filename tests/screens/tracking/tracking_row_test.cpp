// Row colours, horizon crossings and trend arrows.
#include "screens/tracking/tracking_row.h"

#include <gtest/gtest.h>

namespace {

using screens::HorizonCrossing;
using screens::RowColors;

// Checks the rules that turn elevations into row colours, horizon crossings and trend arrows,
// without a screen or a tracking loop. Colours depend on the present elevation and trend,
// crossings on the present and the previous elevation. updateTrend() maintains both the previous
// elevation and the trend. The two constants are the code page 437 arrows up and down.
constexpr std::uint8_t kUp = 24, kDown = 25;

TEST(HorizonRules, RowColours) {
    struct Case {
        long double elevationDeg;
        std::uint8_t trend;
        RowColors expected;
    };
    // Above 0 the trend does not matter. The rising colour covers elevations above -3 up to and
    // including 0, and only with the up arrow: -2.99 qualifies, -3 does not.
    for (const Case& c :
         {Case{10, kDown, RowColors::AboveHorizon}, Case{0.01L, kUp, RowColors::AboveHorizon},
          Case{0, kUp, RowColors::AboutToRise}, Case{-2.99L, kUp, RowColors::AboutToRise},
          Case{-3, kUp, RowColors::Normal}, Case{-1, kDown, RowColors::Normal},
          Case{-1, ' ', RowColors::Normal}, Case{-40, kUp, RowColors::Normal}})
        EXPECT_EQ(screens::rowColorsFor(c.elevationDeg, c.trend), c.expected)
            << double(c.elevationDeg) << " " << int(c.trend);
}

TEST(HorizonRules, CrossingsNeedTheLastElevationOnTheOtherSide) {
    struct Case {
        long double elevationDeg, lastElevationDeg;
        bool firstPass;
        HorizonCrossing expected;
    };
    // A previous elevation of exactly 0 counts as unknown, so neither direction reports a crossing
    // from it. The first pass reports none either, even when the signs differ.
    for (const Case& c :
         {Case{0.1L, -0.1L, false, HorizonCrossing::Rise},
          Case{0.1L, -0.1L, true, HorizonCrossing::None},
          Case{0, -0.1L, false, HorizonCrossing::None},  // exactly 0 is no rise
          Case{0.1L, 0, false, HorizonCrossing::None},   // after a redraw
          Case{-0.1L, 0.1L, false, HorizonCrossing::Set},
          Case{-0.1L, 0.1L, true, HorizonCrossing::None},
          Case{-0.1L, 0, false, HorizonCrossing::None}, Case{5, 4, false, HorizonCrossing::None},
          Case{-5, -4, false, HorizonCrossing::None}})
        EXPECT_EQ(screens::horizonCrossing(c.elevationDeg, c.lastElevationDeg, c.firstPass),
                  c.expected)
            << double(c.elevationDeg) << " after " << double(c.lastElevationDeg);
}

TEST(HorizonRules, TrendFollowsTheChangeAndKeepsItWhenEqual) {
    long double last = 0;
    std::uint8_t trend = ' ';
    // Both arguments are updated in place, so each call compares with the one before: 0 to -5
    // falls, -5 to -4 rises.
    screens::updateTrend(-5, last, trend);
    EXPECT_EQ(trend, kDown);
    EXPECT_EQ(last, -5);
    screens::updateTrend(-4, last, trend);
    EXPECT_EQ(trend, kUp);
    screens::updateTrend(-4, last, trend);
    EXPECT_EQ(trend, kUp);
    EXPECT_EQ(last, -4);
    screens::updateTrend(-4.5L, last, trend);
    EXPECT_EQ(trend, kDown);
}

}  // namespace
