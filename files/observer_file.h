// OBSERVER.DAT: the list of places offered as the second station.
#pragma once

#include "state/program_state.h"

namespace files {

void loadObserverList(state::ProgramState& s);  // only when not loaded (count 1)
void freeObserverList(state::ProgramState& s);

}  // namespace files
