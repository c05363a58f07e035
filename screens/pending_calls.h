// Call points of the parts that the tracking list reaches but that this build does not contain
// yet: the information and locator screens. Each one leaves the program state as it is.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu items.
void showSatelliteInformation(state::ProgramState& s, int satellite);
void showLocatorCalculation(state::ProgramState& s);

}  // namespace screens
