// The choice of the second station from the observer list (two-site mode).
#pragma once

#include "state/program_state.h"

namespace screens {

// The selection window over OBSERVER.DAT's entries: keys until Enter (the entry becomes the
// second station) or Esc (nothing changes).
void selectSecondSite(state::ProgramState& s);

}  // namespace screens
