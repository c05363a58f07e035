// SATMODE.DAT: transponder modes over the orbit.
#pragma once

#include <string>

#include "orbit/element_set.h"

namespace files {

// Throws FatalError on a bad phase, in the language of `english`.
void loadModeSchedules(orbit::SatelliteCatalog& catalog, bool english);
// "---" without a schedule; else the mode of the last entry starting at or below the phase.
std::string modeFor(const orbit::ElementSet& e, int phase);
// The same for the model's phase, cut to a whole number (a phase out of range, or NaN, is
// held to the ends of int).
std::string modeFor(const orbit::ElementSet& e, long double phase);

}  // namespace files
