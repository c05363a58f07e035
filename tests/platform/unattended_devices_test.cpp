#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/real_clock.h"
#include "platform/unattended_input.h"

namespace {

// The monotonic clock does not jump when the wall time is set. Cutting to whole milliseconds
// cannot turn a wait of 50 ms into 49, as both readings are cut alike.
std::int64_t monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

TEST(UnattendedPlatform, NoKeyboardNoMouseNotInteractive) {
    platform::UnattendedInput p;
    EXPECT_FALSE(p.interactive());
    EXPECT_FALSE(p.keyPressed());
    EXPECT_FALSE(p.mousePresent());
    EXPECT_EQ(p.mouseState().buttons, 0);
    // A read with no keyboard throws instead of blocking, and a second read throws again.
    EXPECT_THROW(p.readKey(), platform::NoKeyboardInput);
    EXPECT_THROW(p.readKey(), platform::NoInputLeft);
}

// The offset comes from the system's time zone (TZ): the local reading minus it is UTC, as
// time(2) counts it, in zones with daylight saving, half hours and none.
TEST(RealClock, TheOffsetOfTheTimeZoneMakesTheReadingUtc) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    struct Case {
        const char* zone;
        long january, july;  // the offsets, seconds east of UTC, from the zones' rules
    };
    const Case cases[] = {
        {"UTC", 0, 0},
        {"Europe/Berlin", 3600, 7200},
        {"America/New_York", -5 * 3600, -4 * 3600},
        {"Asia/Kolkata", 19800, 19800},
        {"Australia/Adelaide", 37800, 34200},
    };
    for (const Case& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        const std::time_t before = std::time(nullptr);
        const platform::LocalClockReading r = platform::readRealLocalClock();
        std::tm utc{};
        gmtime_r(&before, &utc);
        const long month = utc.tm_mon + 1;
        // Between the changes of daylight saving the offset is one of the two.
        EXPECT_TRUE(r.utcOffsetSeconds == c.january || r.utcOffsetSeconds == c.july)
            << c.zone << " " << r.utcOffsetSeconds;
        if (month == 1) {
            EXPECT_EQ(r.utcOffsetSeconds, c.january) << c.zone;
        }
        if (month == 7) {
            EXPECT_EQ(r.utcOffsetSeconds, c.july) << c.zone;
        }
        std::tm local{};
        local.tm_year = r.year - 1900;
        local.tm_mon = r.month - 1;
        local.tm_mday = r.day;
        const long double localSeconds = (long double)timegm(&local) + r.secondsOfDay;
        EXPECT_NEAR(double(localSeconds - r.utcOffsetSeconds), double(before), 2.0) << c.zone;
    }
    if (saved)
        ::setenv("TZ", previous.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(UnattendedPlatform, ClockIsTheMachinesLocalTime) {
    platform::RealClock p;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto c = p.localClock();
    EXPECT_GE(c.secondsOfDay, 0);
    EXPECT_LT(c.secondsOfDay, 86400);
    // Midnight may pass between the two readings; then the day and the time differ.
    if (c.day == local.tm_mday) {
        EXPECT_EQ(c.year, local.tm_year + 1900);
        EXPECT_EQ(c.month, local.tm_mon + 1);
        // The two clocks are read one after the other, so a second may turn over between them; the
        // tolerance of 2 s covers that.
        const long double expected = local.tm_hour * 3600.0L + local.tm_min * 60.0L + local.tm_sec;
        EXPECT_NEAR(double(c.secondsOfDay), double(expected), 2.0);
    }
}

TEST(UnattendedPlatform, DelaysReallySleep) {
    platform::RealClock clock;
    platform::UnattendedInput input;
    const auto before = monotonicMs();
    clock.delayMs(30);
    input.waitForInput(20);
    EXPECT_GE(monotonicMs() - before, 50);
}

}  // namespace
