/*
 * Checks how the program's time in UT is formed and split into clock parts. Each test sets a
 * clock, a shift or a simulated time on a fresh OrbitState, then reads currentTime or clockParts
 * from its state. While a prediction runs the simulated time is returned as it is; otherwise the
 * local clock is reduced by the shift in force, which is either the TIME setting or the time
 * zone's offset. Times are day numbers whose fraction is the time of day, so a shift across
 * midnight changes the whole number as well.
 */
#include "state/current_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orbit/day_number.h"
#include "orbit_test_support.h"

namespace {

using orbit_test::OrbitState;

constexpr long double kHour = 1.0L / 24;

struct ShiftCase {
    const char* what;
    long double shiftHours;
    long double localSeconds;
    long double expected;  // day number, 2018-01-21 is 14631
};

// The shift is positive when the local clock is ahead of UT and is subtracted: 01:00 less two
// hours is 23:00 on day 14630. A shift of -3 takes 22:00 on to 01:00 of day 14632.
TEST(CurrentTime, IsTheLocalClockMinusTheTimeShift) {
    const ShiftCase cases[] = {
        {"no shift", 0, 12 * 3600, 14631.5L},
        {"14:00 local, two hours ahead: 12:00 UT", 2, 14 * 3600, 14631.5L},
        {"01:00 local, two hours ahead: previous UT day", 2, 1 * 3600, 14630 + 23 * kHour},
        {"clock behind UT", -3, 22 * 3600, 14632 + 1 * kHour},
        {"midnight", 0, 0, 14631},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitState o;
        o.s.settings.timeShiftDays = c.shiftHours / 24;
        o.platform.setClock(2018, 1, 21, c.localSeconds);
        // The tolerance of 1e-9 days is less than a tenth of a millisecond.
        EXPECT_NEAR(double(orbit::currentTime(o.s)), double(c.expected), 1e-9);
    }
}

// TIME = AUTO: the shift is the offset that comes with each clock reading, to the second;
// a numeric TIME ignores it.
TEST(CurrentTime, WithAutoTheTimeZonesOffsetOfTheReadingIsTheShift) {
    struct Case {
        const char* what;
        bool automatic;
        long double shiftHours;  // TIME's value when not automatic
        long offsetSeconds;      // the time zone's, as the clock reports it
        long double localSeconds;
        long double expected;
    };
    const Case cases[] = {
        {"central European summer time", true, 0, 7200, 14 * 3600, 14631.5L},
        {"New York in winter", true, 0, -5 * 3600, 7 * 3600, 14631.5L},
        {"India, half an hour", true, 0, 19800, 17 * 3600 + 30 * 60, 14631.5L},
        {"Chatham Islands, 13:45 ahead: previous UT day", true, 0, 49500, 3600,
         14630 + (24 * 3600 - 49500 + 3600) / 86400.0L},
        {"UTC", true, 0, 0, 12 * 3600, 14631.5L},
        {"numeric TIME keeps its meaning", false, 1, 7200, 13 * 3600, 14631.5L},
        {"numeric 0 ignores the zone", false, 0, -5 * 3600, 12 * 3600, 14631.5L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitState o;
        o.s.settings.timeShiftAuto = c.automatic;
        o.s.settings.timeShiftDays = c.shiftHours / 24;
        o.platform.setUtcOffsetSeconds(c.offsetSeconds);
        o.platform.setClock(2018, 1, 21, c.localSeconds);
        EXPECT_NEAR(double(orbit::currentTime(o.s)), double(c.expected), 1e-9);
        // The shift in force is checked on its own as well, with the same sign as the setting:
        // positive when ahead of UT.
        EXPECT_NEAR(double(orbit::timeShiftInForceDays(o.s)),
                    double(c.automatic ? c.offsetSeconds / 86400.0L : c.shiftHours / 24), 1e-12);
    }
}

TEST(CurrentTime, ReadsTheDateAtEveryReading) {
    // No reading falls into the first seconds after midnight; the date must still move on.
    OrbitState o;
    o.platform.setClock(2018, 1, 21, 23 * 3600);
    EXPECT_NEAR(double(orbit::currentTime(o.s)), 14631 + 23.0 / 24, 1e-9);
    // 23:00 plus two hours is 01:00 of the next day. A date kept from the first reading would give
    // a time 22 hours back.
    o.platform.advanceMs(2 * 3600 * 1000.0L);
    EXPECT_NEAR(double(orbit::currentTime(o.s)), 14632 + 1.0 / 24, 1e-9);
    o.platform.setClock(2018, 3, 1, 60);
    EXPECT_NEAR(double(orbit::currentTime(o.s)),
                double(orbit::dayNumberOfDate(2018, 3, 1) + 60.0L / 86400), 1e-9);
}

// The shift of two hours is set to show that it leaves the simulated time alone: 0.75 of a day is
// 18:00, not 16:00. Once the prediction ends it counts again, and the fixture's clock at noon
// gives 10:00.
TEST(CurrentTime, FollowsTheSimulatedClockWhilePredicting) {
    OrbitState o;
    o.s.settings.timeShiftDays = 2 * kHour;
    o.s.run.predicting = true;
    o.s.run.simulatedTime = 6332.75L;
    EXPECT_EQ(orbit::currentTime(o.s), 6332.75L);
    const orbit::ClockParts p = orbit::clockParts(o.s);
    EXPECT_EQ(p.hour, 18);
    EXPECT_EQ(p.minute, 0);
    o.s.run.predicting = false;
    EXPECT_NEAR(double(orbit::currentTime(o.s)), 14631.5 - 2.0 / 24, 1e-9);
}

// Parts are cut off and not rounded, so 86399.99 seconds stay 23:59:59 and do not become 24:00:00.
// The hundredths are zero even for 59.9 seconds.
TEST(ClockParts, TruncatesEveryPart) {
    struct Case {
        long double secondsOfDay;
        int hour, minute, second;
    };
    const Case cases[] = {
        {12 * 3600 + 34 * 60 + 59.9L, 12, 34, 59},
        {0, 0, 0, 0},
        {86399.99L, 23, 59, 59},
        {3600 + 0.5L, 1, 0, 0},
    };
    for (const Case& c : cases) {
        OrbitState o;
        o.platform.setClock(2018, 1, 21, c.secondsOfDay);
        const orbit::ClockParts p = orbit::clockParts(o.s);
        EXPECT_EQ(p.hour, c.hour);
        EXPECT_EQ(p.minute, c.minute);
        EXPECT_EQ(p.second, c.second);
        EXPECT_EQ(p.hundredths, 0);
    }
}

}  // namespace
