// The state of one run of the tracking list's loop, and its steps as separate calls so that
// the loop can be driven pass by pass.
#pragma once

#include "state/program_state.h"

namespace screens {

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

}  // namespace screens
