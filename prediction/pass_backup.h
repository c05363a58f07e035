// The copy of every satellite's next-pass data that a prediction or the world map view
// would otherwise overwrite.
#pragma once

#include "state/program_state.h"

namespace screens {

void allocatePassBackup(state::ProgramState& s);  // one entry per catalogue slot
void savePassData(state::ProgramState& s);
void restorePassData(state::ProgramState& s);  // the data of the last savePassData

}  // namespace screens
