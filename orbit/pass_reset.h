// New elements make a satellite's stored next pass meaningless.
#pragma once

#include <vector>

#include "orbit/element_set.h"

namespace orbit {

// Forgets the next pass of the entry in the slot (also its copy in passBackup, kept while a
// prediction or the world map runs, when that holds the slot) and the range-rate history, so
// that the AOS/LOS search runs again at once: a held "DECAY", "GEO?" or "UNVIS" would
// otherwise stay for 100 or 1000 days.
void forgetPassData(SatelliteCatalog& catalog, std::vector<PassEvent>& passBackup, int slot);

}  // namespace orbit
