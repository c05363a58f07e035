// The next AOS, LOS and highest elevation of a satellite, searched as the tracking list
// needs them and kept in its entry until used up; the search's progress on the status line.
#pragma once

#include "state/program_state.h"
#include "textui/status_sink.h"

namespace state {

void updatePassTimes(ProgramState& s, int slot, textui::StatusSink& status);
// The same for a satellite of the list (nothing for another slot), the progress on the
// kit's status line; the signals that arrived meanwhile are served.
void updatePassTimesOf(ProgramState& s, int satellite);

}  // namespace state
