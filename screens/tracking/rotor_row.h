// The rotator on the tracking list: the drive served in every pass, the automatic update
// announced on row 25, and the drive's status shown there when it changes.
#pragma once

#include "state/program_state.h"

namespace screens {

void serveRotorOnList(state::ProgramState& s);

}  // namespace screens
