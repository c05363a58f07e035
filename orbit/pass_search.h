// The next AOS, LOS and highest elevation of a satellite, kept in its entry until used up.
#pragma once

#include "state/fatal_error.h"
#include "state/program_state.h"

namespace orbit {

void updatePassTimes(state::ProgramState& s, int slot, state::StatusSink& status);

}  // namespace orbit
