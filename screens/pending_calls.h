// Call points of the parts that the tracking list reaches but that this build does not contain
// yet: the prediction listing, the world map screen, the choice of the second site, the
// graphics screen, the batch job and the rotator drive. Each one leaves the program state as
// it is.
#pragma once

#include <optional>

#include "screens/prediction_dialog.h"
#include "screens/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

// Menu items.
void showWorldMap(state::ProgramState& s, int satellite);
void selectSecondSite(state::ProgramState& s);

// The batch job's answers to the prediction dialog; nothing when no batch job runs.
std::optional<BatchAnswers> batchAnswers(const state::ProgramState& s);
// The start of a listing into predictionFile: written from its start, the date of the
// prediction start as the last date printed, and the first heading block.
void beginPredictionListing(state::ProgramState& s);

// The graphics tracking screen for a satellite and an observer, in the view that mapView
// chooses.
void runGraphicsScreen(state::ProgramState& s, int satellite, int observer);

// The prediction listing: one pass of the followed satellite, and the end of its file.
void predictionStep(state::ProgramState& s);
void closePredictionFile(state::ProgramState& s);

// Pass steps 1 and 2 of a batch job; true when the job has ended and the list returns.
bool batchPassSteps(state::ProgramState& s, TrackingLoop& loop);

// The rotator drive.
int rotorMode(const state::ProgramState& s);  // 0 by time, 1 by angle, 2 by either
bool rotorUpdateDue(state::ProgramState& s, long double now, long double azimuthDeg,
                    long double elevationDeg);
void noteRotorUpdate(state::ProgramState& s, long double now);
void rotorUpdateAtOnce(state::ProgramState& s);  // the next pass updates the rotator
void pointRotor(state::ProgramState& s, long double azimuthDeg, long double elevationDeg);

}  // namespace screens
