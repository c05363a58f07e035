// The clock at column 57 of row 1.
#pragma once

#include "state/program_state.h"

namespace textui {

void showClock(state::ProgramState& s);

}  // namespace textui
