// What the keys and the mouse of the tracking list share: carrying out the selected menu
// item, opening the graphics screen in the horizon view, marking a satellite, and the
// rotator switch.
#pragma once

#include "screens/tracking/tracking_loop.h"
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

}  // namespace screens
