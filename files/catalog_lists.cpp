// The SEQUENCE and ORDER lists of SATELLIT.INI applied to the loaded catalogue.
#include <string>
#include <utility>

#include "files/element_file.h"

namespace files {

namespace {

// A pattern names a satellite when it occurs in its name or in its catalogue number as
// written in decimal (all 32 bits, so five-digit numbers match as they stand). An empty
// pattern (a list line starting with "=") names none.
bool patternMatches(const std::string& pattern, const orbit::ElementSet& e) {
    if (pattern.empty()) return false;
    return e.name.find(pattern) != std::string::npos ||
           std::to_string(e.catalogNumber).find(pattern) != std::string::npos;
}

}  // namespace

void applySequenceList(const Settings& settings, orbit::SatelliteCatalog& catalog) {
    for (int slot = 1; slot <= catalog.count(); ++slot)
        for (const std::string& pattern : settings.sequenceList)
            if (patternMatches(pattern, catalog[slot])) catalog[slot].marked = true;
}

void applyOrderList(const Settings& settings, orbit::SatelliteCatalog& catalog) {
    const int count = catalog.count();
    int position = 0;
    for (const std::string& pattern : settings.orderList) {
        if (++position > count) break;
        for (int slot = 1; slot <= count; ++slot)
            if (patternMatches(pattern, catalog[slot])) std::swap(catalog[position], catalog[slot]);
    }
}

}  // namespace files
