// Call points of the parts that the tracking list reaches but that this build does not contain
// yet: the world map screen and the graphics screen. Each one leaves the program state as it is.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu items.
void showWorldMap(state::ProgramState& s, int satellite);

// The graphics tracking screen for a satellite and an observer, in the view that mapView
// chooses.
void runGraphicsScreen(state::ProgramState& s, int satellite, int observer);

}  // namespace screens
