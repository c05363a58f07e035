// New elements make a satellite's stored next pass meaningless.
#pragma once

#include "state/program_state.h"

namespace orbit {

// Forgets the next pass (also its copy kept while a prediction or the world map runs) and
// the range-rate history, so that the AOS/LOS search runs again at once: a held "DECAY",
// "GEO?" or "UNVIS" would otherwise stay for 100 or 1000 days.
void forgetPassData(state::ProgramState& s, int slot);

}  // namespace orbit
