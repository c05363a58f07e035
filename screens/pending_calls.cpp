// The parts that this build does not contain yet do nothing when they are called.
#include "screens/pending_calls.h"

namespace screens {

void showWorldMap(state::ProgramState&, int) {}
void selectSecondSite(state::ProgramState&) {}

std::optional<BatchAnswers> batchAnswers(const state::ProgramState&) {
    return std::nullopt;
}
void beginPredictionListing(state::ProgramState&) {}

void runGraphicsScreen(state::ProgramState&, int, int) {}

void predictionStep(state::ProgramState&) {}
void closePredictionFile(state::ProgramState&) {}

bool batchPassSteps(state::ProgramState&, TrackingLoop&) {
    return false;
}

// Without a rotator drive no update is ever due.
int rotorMode(const state::ProgramState&) {
    return 0;
}
bool rotorUpdateDue(state::ProgramState&, long double, long double, long double) {
    return false;
}
void noteRotorUpdate(state::ProgramState&, long double) {}
void rotorUpdateAtOnce(state::ProgramState&) {}
void pointRotor(state::ProgramState&, long double, long double) {}

}  // namespace screens
