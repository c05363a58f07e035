// The prediction listing: the heading block, one step per pass of the tracking loop with the
// jumps of simulated time between passes, and the end of the file.
#pragma once

#include "state/program_state.h"

namespace screens {

// The state of a new listing; the prediction starts at simulatedTime.
void beginListing(state::ProgramState& s);
// The heading block for the current form; sets pageLines.
void writePredictionHeader(state::ProgramState& s);
// One pass of the listing for the predicted satellite, from the values the tracking loop
// left in s.sat and s.tracking. May move simulatedTime, to which the loop still adds timeStep.
void predictionStep(state::ProgramState& s);
// The end of a prediction that reached its end time: end text, signal, menu, pass data.
void finishPrediction(state::ProgramState& s);
// The file closed as it stands (a prediction stopped by the user): no end text.
void closePredictionFile(state::ProgramState& s);

// The short form lists the passes whose highest elevation reaches the minimum elevation; with
// a minimum above 0 its AOS and LOS stay those at the horizon.
bool shortFormPassListed(long double minElevationDeg, long double passMaxElevationDeg);

}  // namespace screens
