// The pace of the tracking loop: a pass of the list takes microseconds, so the loop waits
// between passes instead of spinning.
#pragma once

#include "state/program_state.h"

namespace screens {

// Following the clock: 5 passes a second, and a key or a mouse event ends the wait at once.
inline constexpr int kRealTimePassMs = 200;
// A prediction on the screen: 20 passes a second, each one timeStep of simulated time.
inline constexpr int kScreenPredictionPassMs = 50;

// The length of a pass; 0 (no waiting) for a prediction into a file.
int passPeriodMs(const state::RunState& run);
int remainingWaitMs(int periodMs, long double elapsedMs);

class PassTimer {
  public:
    explicit PassTimer(state::ProgramState& s);
    // Waits for the rest of the pass period, or until input arrives.
    void waitForNextPass();
    // The same for a period of the caller's.
    void waitForRestOf(int periodMs);

  private:
    long double elapsedMs();
    state::ProgramState& s_;
    long double startMs_;
};

}  // namespace screens
