// The start of a prediction (menu item 1 when none runs), and the values the prediction
// dialog's fields give the run: start, end, step, short form and the listing file.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu item 1 when no prediction runs: the dialog (or the batch job's values), then the
// prediction switched on; with a listing file its heading block is written.
void startPrediction(state::ProgramState& s, int satellite);

// The batch job's values put into the dialog's fields, as the dialog takes them without
// asking; the start hour and minute are those of currentTime.
void fillPredictionFromBatch(state::ProgramState& s);
// The dialog's fields, already checked, turned into the run's values for the satellite:
// simulatedTime, predictionEnd, timeStep, predictedSatellite and shortOutput; a named file
// is created as the listing and switches predictionToFile on. False when a date, time or
// duration field is not a number in its range.
bool applyPredictionParameters(state::ProgramState& s, int satellite);

// A batch job without a terminal: nobody hears its signals or watches its pauses.
bool unattendedBatch(const state::ProgramState& s);

// The date fields' defaults: the day, month and year (modulo 100) of the PC date.
void setPredictionDateDefaults(state::PredictionParameters& p,
                               const platform::LocalClockReading& today);

}  // namespace screens
