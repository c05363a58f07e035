// The next AOS, LOS and highest elevation of a satellite, searched as the tracking list
// needs them and kept in its entry until used up; the search's progress on the status line.
#pragma once

#include "state/program_state.h"
#include "textui/status_sink.h"

namespace state {

void updatePassTimes(ProgramState& s, int slot, textui::StatusSink& status);

}  // namespace state
