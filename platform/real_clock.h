// The machine's clock: local date and time, and real sleeping on the monotonic clock.
#pragma once

#include "platform/clock.h"

namespace platform {

// The machine's local date and time of day, read together, to the millisecond.
LocalClockReading readRealLocalClock();
// The machine's monotonic clock in milliseconds.
long double readSteadyMs();
// Sleeps for the given time on the monotonic clock, resuming after interrupted sleeps.
void sleepRealMs(int ms);

class RealClock : public Clock {
  public:
    LocalClockReading localClock() override { return readRealLocalClock(); }
    long double steadyMs() override { return readSteadyMs(); }
    void delayMs(int ms) override { sleepRealMs(ms); }
};

}  // namespace platform
