// Backend for real runs without a terminal (batch jobs started from cron): the machine's
// clock and real sleeping, no keyboard and no mouse, the screen kept in memory.
#pragma once

#include "platform/headless_platform.h"

namespace platform {

// The machine's local date and time of day, read together, to the millisecond.
LocalClockReading readRealLocalClock();
// Sleeps for the given time on the monotonic clock, resuming after interrupted sleeps.
void sleepRealMs(int ms);

// Thrown when a run without a terminal waits for a key.
struct NoKeyboardInput : OutOfScriptedInput {
    const char* what() const noexcept override {
        return "no keyboard: the program runs without a terminal";
    }
};

class UnattendedPlatform : public HeadlessPlatform {
  public:
    bool keyPressed() override { return false; }
    std::uint8_t readKey() override { throw NoKeyboardInput{}; }
    void flushKeys() override {}
    void waitForInput(int maxMs) override { sleepRealMs(maxMs); }
    bool mousePresent() override { return false; }
    LocalClockReading localClock() override { return readRealLocalClock(); }
    void delayMs(int ms) override { sleepRealMs(ms); }
};

}  // namespace platform
