// The error window shown on the text screen when the graphics screen cannot open: no world
// map, or no display that can show graphics.
#pragma once

#include "platform/display.h"
#include "state/program_state.h"

namespace screens {

void showMissingMapBox(state::ProgramState& s);
void showNoGraphicsBox(state::ProgramState& s, const platform::GraphicsRefusal& refusal);

}  // namespace screens
