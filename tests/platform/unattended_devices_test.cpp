/*
 * Checks the input used when nobody is at the machine, and the clock that goes with real time.
 * Queries about keys and mouse answer that there is nothing, a read throws, and waits take their
 * full time.
 */
#include <gtest/gtest.h>

#include <ctime>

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
