// The automatic rotator update of the tracking loop: always on the real clock, also while a
// prediction runs.
#pragma once

#include "state/program_state.h"

namespace screens {

void followRotor(state::ProgramState& s);

}  // namespace screens
