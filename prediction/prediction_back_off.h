// The start of a short-form prediction into a file moved back until the followed satellite
// is below the horizon, so that the listing begins with a whole pass.
#pragma once

#include "state/program_state.h"

namespace screens {

// The elevation handed to the listing for this pass: the given one, or after the back-off
// the first one below the horizon.
long double backedOffElevation(state::ProgramState& s, int satellite, long double elevationDeg);

}  // namespace screens
