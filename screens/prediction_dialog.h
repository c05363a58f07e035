// The prediction dialog: start, duration, step, elevation window, short form and listing file
// of a pass prediction for one satellite, turned into the run state that the prediction uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/program_state.h"
#include "textui/input_form.h"

namespace screens {

// The answers a batch job gives in place of the user.
struct BatchAnswers {
    int days = 0;
    long double incrementMinutes = 60;
    long double minElevationDeg = 0;
    long double maxElevationDeg = 90;
    bool shortOutput = false;
    std::string outputFile;
};

// Asks for the parameters (or takes them from the batch job without asking) and sets
// simulatedTime (the start), predictionEnd, timeStep, predictedSatellite, shortOutput, and
// predictionToFile once OUTPUT/<name>.SAT is created; the file stays open in predictionFile.
// The window is closed again and the screen under it put back.
void predictionDialog(state::ProgramState& s, int satellite,
                      const std::optional<BatchAnswers>& batch = std::nullopt);

// The error window over the dialog: "<name> wrong!!!", until a key or a mouse button.
void fieldErrorBox(state::ProgramState& s, std::string_view fieldName);

// The prediction parameters as the form's data block, and back.
textui::FormData predictionFormData(const state::PredictionParameters& p);
void takePredictionFormData(const textui::FormData& data, state::PredictionParameters& p);

}  // namespace screens
