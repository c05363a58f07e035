// SATMODE.DAT: transponder modes over the orbit.
#pragma once

#include <string>

#include "state/program_state.h"

namespace files {

void loadModeSchedules(state::ProgramState& s);  // throws state::FatalError on a bad phase
// "---" without a schedule; else the mode of the last entry starting at or below the phase.
std::string modeFor(const orbit::ElementSet& e, int phase);

}  // namespace files
