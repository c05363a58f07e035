// What the keys and the mouse of the tracking list share: carrying out the selected menu
// item, opening the graphics screen in the horizon view, marking a satellite, the rotator
// switch, and moving the cursor through the list.
#pragma once

#include "screens/tracking/tracking_screen.h"
#include "state/program_state.h"

namespace screens {

// As Enter: the item highlighted and carried out for the cursor satellite, then the screen
// written again.
void carryOutMenuItem(state::ProgramState& s, TrackingLoop& loop);
void openHorizonView(state::ProgramState& s, TrackingLoop& loop);
void toggleMark(state::ProgramState& s);
// Ctrl+R: the rotator follows the cursor satellite, or stops following.
void toggleRotorTracking(state::ProgramState& s);
// Right or Left on the menu bar.
void selectMenuItem(state::ProgramState& s, TrackingLoop& loop, int item);

// Moving the cursor through the list: one satellite up or down, a page up or down.
void cursorUp(state::ProgramState& s, TrackingLoop& loop);
void cursorDown(state::ProgramState& s, TrackingLoop& loop);
void pageUp(state::ProgramState& s, TrackingLoop& loop);
void pageDown(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
