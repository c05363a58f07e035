// The program's current time as a day number: the local clock minus the time shift, or the
// simulated clock while a prediction runs.
#pragma once

#include "orbit/clock_parts.h"
#include "state/program_state.h"

namespace state {

long double currentTime(ProgramState& s);
orbit::ClockParts clockParts(ProgramState& s);

}  // namespace state
