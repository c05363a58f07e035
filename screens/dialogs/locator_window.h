// Menu item 5: the locator calculation in its window; the point computed last becomes the
// second station.
#pragma once

#include "state/program_state.h"

namespace screens {

void showLocatorCalculation(state::ProgramState& s);

}  // namespace screens
