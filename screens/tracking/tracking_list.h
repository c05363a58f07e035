// The list part of the tracking screen: the whole redraw, the satellite names with the
// highlight, the scroll marks, the cursor position and rotator status rows, and the redraw
// of the names after a scroll or a search.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

// Clears the screen and writes rows 1 to 21 for the list that starts at `firstSatellite`;
// the range and elevation memories of the satellites shown are cleared, so their Vrel starts
// again from 0 and no signal follows in the next pass.
void redrawTrackingScreen(state::ProgramState& s, int firstSatellite);
// Rewrites the old satellite's name in the normal colours and the new one's in the cursor
// colours; 0 stands for none, and a satellite that is not on screen is left alone.
void moveHighlight(state::ProgramState& s, int oldSatellite, int newSatellite);
void drawStatusLine(state::ProgramState& s);
void drawScrollMarks(state::ProgramState& s);

// After a screen that covered the list: the whole screen written again.
void restoreTrackingScreen(state::ProgramState& s);

// Which satellites lose their range memory when the names are redrawn.
enum class RangeMemoryCleared { CursorSatellite, VisibleSatellites };
// The names redrawn after a scroll or a search; the sound stays off until the pass has ended.
void redrawListNames(state::ProgramState& s, TrackingLoop& loop, RangeMemoryCleared cleared);
void muteUntilPassEnd(state::ProgramState& s, TrackingLoop& loop);

// Screen row of a satellite, or 0 when it is not on screen.
int screenRowOf(const state::ProgramState& s, int satellite);

}  // namespace screens
