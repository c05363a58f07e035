// The program's current time as a day number: the local clock minus the time shift, or the
// simulated clock while a prediction runs. The shift is TIME's whole hours, or with
// TIME = AUTO the time zone's offset of the same clock reading.
#pragma once

#include "orbit/clock_parts.h"
#include "state/program_state.h"

namespace orbit {

long double currentTime(state::ProgramState& s);
// The real clock's day number, also while a prediction runs.
long double realTime(state::ProgramState& s);
ClockParts clockParts(state::ProgramState& s);

// The shift (days) by which the reading's clock runs ahead of UTC.
long double timeShiftDaysOf(const files::Settings& settings,
                            const platform::LocalClockReading& reading);
// The shift in force now, as the setup dialog shows it.
long double timeShiftInForceDays(state::ProgramState& s);

}  // namespace orbit
