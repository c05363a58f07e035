// The start of a prediction (menu item 1 when none runs): the prediction dialog, answered by
// the user or by the batch job, then the prediction switched on and the listing begun; and
// the screen put back after its end.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu item 1 when no prediction runs: the dialog (or the batch job's values), then the
// prediction switched on; with a listing file its heading block is written.
void startPrediction(state::ProgramState& s, int satellite);

// After a prediction reached its end: the normal colours, menu item 1 no longer toggled, and
// the predicted satellite's pass data searched again.
void endPredictionOnScreen(state::ProgramState& s);

}  // namespace screens
