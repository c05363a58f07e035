// SATMODE.DAT: transponder modes over the orbit.
#pragma once

#include <string>

#include "orbit/element_set.h"

namespace files {

// Throws FatalError on a bad phase, in the language of `english`.
void loadModeSchedules(orbit::SatelliteCatalog& catalog, bool english);
// "---" without a schedule; else the mode of the last entry starting at or below the phase.
std::string modeFor(const orbit::ElementSet& e, int phase);

}  // namespace files
