// The current time as a day number: the PC clock minus the time shift, or the simulated
// clock while a prediction (or the pass search) runs.
#pragma once

#include "state/program_state.h"

namespace orbit {

long double currentTime(state::ProgramState& s);

struct ClockParts {
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};
ClockParts clockParts(state::ProgramState& s);
ClockParts clockPartsOf(long double dayNumber);  // the same truncation for a given time

}  // namespace orbit
