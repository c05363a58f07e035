// The parts that this build does not contain yet do nothing when they are called.
#include "screens/pending_calls.h"

namespace screens {

void showSatelliteInformation(state::ProgramState&, int) {}
void showWorldMap(state::ProgramState&, int) {}
void showLocatorCalculation(state::ProgramState&) {}
void selectSecondSite(state::ProgramState&) {}

std::optional<BatchAnswers> batchAnswers(const state::ProgramState&) {
    return std::nullopt;
}
void beginPredictionListing(state::ProgramState&) {}

void runGraphicsScreen(state::ProgramState&, int, int) {}

void predictionStep(state::ProgramState&, long double) {}
void closePredictionFile(state::ProgramState&) {}

bool batchPassSteps(state::ProgramState&, TrackingLoop&) {
    return false;
}

}  // namespace screens
