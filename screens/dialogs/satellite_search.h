// The satellite search window (Ctrl+S) and the placement of a satellite in the list.
#pragma once

#include <string>

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

// The first satellite in catalogue order whose name (the 11-character form or the whole
// name) begins with the text, failing that the first whose name holds it; 0 when none or
// when the text is empty.
int findSatellite(const orbit::SatelliteCatalog& catalog, const std::string& namePrefix);
// The first row's satellite that shows the satellite with the list as full as possible.
int topSatelliteFor(int satellite, int satelliteCount);

// Puts the satellite in the list with the cursor on it, redraws the names and computes the
// visible satellites once.
void showSatelliteInList(state::ProgramState& s, TrackingLoop& loop, int satellite);

void searchSatellite(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
