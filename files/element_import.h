// Fresh elements for one satellite from a two-line bulletin: asked for in the " Input "
// window, put into the catalogue entry and written into ELEMENTE.DAT (the previous file is
// kept as elemente.old).
#pragma once

#include "state/program_state.h"

namespace files {

void importElements(state::ProgramState& s, int slot);

}  // namespace files
