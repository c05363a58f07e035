// The clock device: the local date and time, a steady reading for timers, and delays.
#pragma once

namespace platform {

// Local civil date and time of day, read together as one reading, with the system time
// zone's offset from UTC in force at that instant (daylight saving included).
struct LocalClockReading {
    int year = 1978;
    int month = 1;
    int day = 1;
    long double secondsOfDay = 0;  // 0 <= value < 86400
    long utcOffsetSeconds = 0;     // local time minus UTC: east positive
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalClockReading localClock() = 0;
    // Milliseconds on a clock that only moves forward at the rate of real time, whatever the
    // date and time of day do (set by hand, stepped by NTP, frozen); its zero is arbitrary.
    virtual long double steadyMs() = 0;
    virtual void delayMs(int ms) = 0;
};

}  // namespace platform
