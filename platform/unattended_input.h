// Input for real runs without a terminal (batch jobs started from cron): no keyboard and no
// mouse; waiting for input only lets the time pass.
#pragma once

#include "platform/input.h"
#include "platform/real_clock.h"

namespace platform {

// Thrown when a run without a terminal waits for a key.
struct NoKeyboardInput : NoInputLeft {
    const char* what() const noexcept override {
        return "no keyboard: the program runs without a terminal";
    }
};

// Termination signals are noted, not obeyed at once: the program ends its work in an
// orderly way (a second signal before it did takes the signal's default action).
class UnattendedInput : public Input {
  public:
    UnattendedInput();
    ~UnattendedInput() override;
    UnattendedInput(const UnattendedInput&) = delete;
    UnattendedInput& operator=(const UnattendedInput&) = delete;

    std::uint8_t readKey() override { throw NoKeyboardInput{}; }
    void flushKeys() override {}
    void waitForInput(int maxMs) override { sleepRealMs(maxMs); }
    bool terminationRequested() const override;
};

}  // namespace platform
