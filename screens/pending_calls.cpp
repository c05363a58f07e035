// The parts that this build does not contain yet do nothing when they are called.
#include "screens/pending_calls.h"

namespace screens {

void showSatelliteInformation(state::ProgramState&, int) {}
void showLocatorCalculation(state::ProgramState&) {}

}  // namespace screens
