// The orbit model: where a satellite is at a day number and how an observer sees it.
#pragma once

#include "state/program_state.h"

namespace orbit {

// Fills s.sat (or s.sun for slot 0, leaving s.sat untouched) and the entry's working values.
void propagate(state::ProgramState& s, long double t, int slot, int observer, bool sampleRangeRate);

long double greenwichAngle(const state::MathFunctions& m, long double t, long double epochYear);
long double yearStartAngle(long double year);  // revolutions

}  // namespace orbit
