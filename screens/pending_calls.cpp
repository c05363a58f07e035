// The parts that this build does not contain yet do nothing when they are called.
#include "screens/pending_calls.h"

namespace screens {

void showWorldMap(state::ProgramState&, int) {}

void runGraphicsScreen(state::ProgramState&, int, int) {}

}  // namespace screens
