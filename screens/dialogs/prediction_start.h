// The start of a prediction (menu item 1 when none runs): the prediction dialog, answered by
// the user or by the batch job, then the prediction switched on and the listing begun.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu item 1 when no prediction runs: the dialog (or the batch job's values), then the
// prediction switched on; with a listing file its heading block is written.
void startPrediction(state::ProgramState& s, int satellite);

// A batch job without a terminal: nobody hears its signals or watches its pauses.
bool unattendedBatch(const state::ProgramState& s);

}  // namespace screens
