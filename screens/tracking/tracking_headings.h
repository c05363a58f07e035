// Rows 1 to 3 of the tracking list: the heading lines and the column headings of the
// single-site and the two-site layout.
#pragma once

#include "state/program_state.h"

namespace screens {

void drawTrackingHeadings(state::ProgramState& s);

}  // namespace screens
