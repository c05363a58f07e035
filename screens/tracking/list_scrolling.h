// Moving the cursor through the list: one satellite up or down, a page up or down.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

void cursorUp(state::ProgramState& s, TrackingLoop& loop);
void cursorDown(state::ProgramState& s, TrackingLoop& loop);
void pageUp(state::ProgramState& s, TrackingLoop& loop);
void pageDown(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
