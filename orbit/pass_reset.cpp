/*
 * Clears a catalog entry's stored pass and range history; the zero lastRange makes
 * takeRangeRateSample treat its next sample as the first.
 */
#include "orbit/pass_reset.h"

#include <cstddef>

namespace orbit {

void forgetPassData(SatelliteCatalog& catalog, std::vector<PassEvent>& passBackup, int slot) {
    ElementSet& e = catalog[slot];
    e.pass = PassEvent{};
    e.lastRange = 0;
    e.lastRangeTime = 0;
    e.rangeRate = 0;
    if (slot >= 0 && std::size_t(slot) < passBackup.size())
        passBackup[std::size_t(slot)] = PassEvent{};
}

}  // namespace orbit
