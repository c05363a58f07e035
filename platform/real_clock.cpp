/*
 * Reads the system's wall clock and monotonic clock, and sleeps until a monotonic deadline, so
 * setting the wall clock does not stretch or shorten a delay.
 */
#include "platform/real_clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr long kNanosecondsPerMs = 1'000'000;
constexpr long kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

LocalClockReading readRealLocalClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Whole milliseconds, cut and not rounded: 999,999,999 ns gives 999, so the time never spills
    // into the next second.
    const long ms = now.tv_nsec / kNanosecondsPerMs;
    LocalClockReading r;
    r.year = local.tm_year + 1900;
    r.month = local.tm_mon + 1;
    r.day = local.tm_mday;
    // A leap second (tm_sec 60) is held at the last second of the day.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    r.secondsOfDay = local.tm_hour * 3600.0L + local.tm_min * 60.0L + second + ms / 1000.0L;
    r.utcOffsetSeconds = local.tm_gmtoff;  // of the same instant as the civil time
    return r;
}

long double readSteadyMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0L + now.tv_nsec / 1e6L;
}

void sleepRealMs(int ms) {
    if (ms <= 0) return;
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += ms / 1000;
    until.tv_nsec += (ms % 1000) * kNanosecondsPerMs;
    // Both parts are below one second, so one carry is enough: 1500 ms from 10.7 s gives 11 s +
    // 1.2e9 ns, then 12.2 s.
    if (until.tv_nsec >= kNanosecondsPerSecond) {
        until.tv_nsec -= kNanosecondsPerSecond;
        ++until.tv_sec;
    }
    // The deadline is absolute, so a sleep cut short by a signal resumes without adding time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace platform
