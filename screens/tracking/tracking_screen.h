// The real-time tracking list, the program's main screen and main loop: the state of one run
// of the loop and its steps as separate calls, so that the loop can be driven pass by pass;
// the pace of the passes; and the rotator served in every pass.
#pragma once

#include "state/program_state.h"

namespace screens {

void runTrackingScreen(state::ProgramState& s);

// The state of one run of the tracking list's loop, and its steps as separate calls so that
// the loop can be driven pass by pass.
struct TrackingLoop {
    int visibleRows = 0;  // min(16, number of satellites)
    int cursorRow = 1;    // 1..visibleRows
    int lastHighlightedItem = 1;
    bool firstPass = true;    // on until the first pass has ended
    bool secondPass = false;  // on during the second pass only
    // The list was redrawn in this pass: the sound stays off until the pass has ended.
    bool listRedrawn = false;
    bool savedSoundOn = true;
    int batchPassCounter = 0;  // 0..17
    int batchSatellite = -1;   // the job's satellite (0: none), once looked up
    int lastMouseColumn = 0;
    int lastMouseRow = 0;
    bool escPressed = false;  // Esc or the right button, handled at the end of the pass
    // Ctrl+C, handled at the end of the pass: the quit question, whatever else is running.
    bool quitAsked = false;
    bool ended = false;
};

void startTrackingScreen(state::ProgramState& s, TrackingLoop& loop);
void runTrackingPass(state::ProgramState& s, TrackingLoop& loop);
void endTrackingScreen(state::ProgramState& s, TrackingLoop& loop);

// The satellites on screen: topSatellite .. topSatellite + visibleRows - 1.
int visibleRowCount(const state::ProgramState& s);
int lastVisibleSatellite(const state::ProgramState& s);

// The pace of the tracking loop: a pass of the list takes microseconds, so the loop waits
// between passes instead of spinning.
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

// The rotator on the tracking list: the drive served in every pass, the automatic update
// announced on row 25, and the drive's status shown there when it changes.
void serveRotorOnList(state::ProgramState& s);

}  // namespace screens
