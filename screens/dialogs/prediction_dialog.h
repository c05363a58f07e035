// The prediction dialog: start, duration, step, elevation window, short form and listing file
// of a pass prediction for one satellite, turned into the run state that the prediction uses.
#pragma once

#include <string>
#include <string_view>

#include "state/program_state.h"
#include "textui/input_form.h"

namespace screens {

// Asks for the parameters (or, while a batch job runs, takes them from s.batch without
// asking) and sets simulatedTime (the start), predictionEnd, timeStep, predictedSatellite,
// shortOutput, and predictionToFile once OUTPUT/<name>.SAT is created; the file stays open in
// predictionOutput. The window is closed again and the screen under it put back.
void predictionDialog(state::ProgramState& s, int satellite);

// The error window over the dialog: "<name> wrong!!!", until a key or a mouse button.
void fieldErrorBox(state::ProgramState& s, std::string_view fieldName);

// The prediction parameters as the form's data block, and back.
textui::FormData predictionFormData(const state::PredictionParameters& p);
void takePredictionFormData(const textui::FormData& data, state::PredictionParameters& p);

}  // namespace screens
