// Call points of the parts that the tracking list reaches but that this build does not contain
// yet: the prediction listing, the information, world map and locator screens, the choice of
// the second site, the graphics screen and the batch job. Each one leaves
// the program state as it is.
#pragma once

#include <optional>

#include "screens/prediction_dialog.h"
#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

// Menu items.
void showSatelliteInformation(state::ProgramState& s, int satellite);
void showWorldMap(state::ProgramState& s, int satellite);
void showLocatorCalculation(state::ProgramState& s);
void selectSecondSite(state::ProgramState& s);

// The batch job's answers to the prediction dialog; nothing when no batch job runs.
std::optional<BatchAnswers> batchAnswers(const state::ProgramState& s);
// The start of a listing into predictionFile: written from its start, the date of the
// prediction start as the last date printed, and the first heading block.
void beginPredictionListing(state::ProgramState& s);

// The graphics tracking screen for a satellite and an observer, in the view that mapView
// chooses.
void runGraphicsScreen(state::ProgramState& s, int satellite, int observer);

// The prediction listing: one pass of the followed satellite (its elevation from station 1
// in this pass, after the short form's back-off), and the end of its file.
void predictionStep(state::ProgramState& s, long double elevationDeg);
void closePredictionFile(state::ProgramState& s);

// Pass steps 1 and 2 of a batch job; true when the job has ended and the list returns.
bool batchPassSteps(state::ProgramState& s, TrackingLoop& loop);

}  // namespace screens
