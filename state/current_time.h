// The program's current time as a day number: the local clock minus the time shift, or the
// simulated clock while a prediction runs.
#pragma once

#include "orbit/clock_parts.h"
#include "state/program_state.h"

namespace orbit {

long double currentTime(state::ProgramState& s);
// The real clock's day number, also while a prediction runs.
long double realTime(state::ProgramState& s);
ClockParts clockParts(state::ProgramState& s);

}  // namespace orbit
