// The prediction listing: the heading block, one step per pass of the tracking loop with the
// jumps of simulated time between passes, and the end of the file.
#pragma once

#include "state/program_state.h"

namespace prediction {

// The state of a new listing; the prediction starts at simulatedTime.
void beginListing(state::ProgramState& s);
// The heading block for the current form; sets pageLines.
void writePredictionHeader(state::ProgramState& s);
// Station 1's view of the predicted satellite in this pass, as its tracking row saw it.
struct ListingSighting {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;  // after the short form's back-off
    long double range = 0;         // km, or miles when milesOn
    char visibility = ' ';         // the sunlight letter
};

// One pass of the listing for the predicted satellite, from station 1's view and the values
// the tracking loop left in s.sat (the second station's in the two-site layout) and
// s.tracking. May move simulatedTime, to which the loop still adds timeStep. True when the
// prediction reached its end time and finishPrediction has ended it.
bool predictionStep(state::ProgramState& s, const ListingSighting& station1);
// The end of a prediction that reached its end time: end text, signal, the listing in the
// editor; the screens then put back the menu and the pass data.
void finishPrediction(state::ProgramState& s);
// The file closed as it stands (a prediction stopped by the user): no end text.
void closePredictionFile(state::ProgramState& s);

// The short form lists the passes whose highest elevation reaches the minimum elevation; with
// a minimum above 0 its AOS and LOS stay those at the horizon.
bool shortFormPassListed(long double minElevationDeg, long double passMaxElevationDeg);

}  // namespace prediction
