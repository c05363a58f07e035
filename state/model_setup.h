// The orbit model's set-up in the program state: the elementary functions that the
// settings choose, and the stations' derived values.
#pragma once

#include "state/program_state.h"

namespace state {

// Installs the variant that settings.copro387 selects.
void selectMathFunctions(ProgramState& s);
// The installed table; installs the selected variant first when none is installed yet.
const orbit::MathFunctions& mathFunctions(ProgramState& s);
// Derives the values of station 1 or 2 from its latitude, longitude and altitude.
void prepareObserver(ProgramState& s, int observer);

}  // namespace state
