// The SEQUENCE and ORDER lists of SATELLIT.INI applied to the loaded catalogue.
#include <string>
#include <utility>

#include "files/element_file.h"
#include "files/satellite_names.h"

namespace files {

namespace {

// The two-line and keyword forms write a catalogue number with five digits, zeros in front.
constexpr std::size_t kWrittenNumberDigits = 5;

// A pattern in that five-digit form with a leading zero ("07530") is the number 7530; one in
// the Alpha-5 form ("A0544") the number 100544.
bool isWrittenNumberOf(const std::string& pattern, std::int32_t catalogNumber) {
    if (pattern.size() != kWrittenNumberDigits || (pattern[0] >= '1' && pattern[0] <= '9'))
        return false;
    return pattern == catalogNumberColumns(catalogNumber);
}

// A pattern names a satellite when it occurs in its name (the 11-character form or the whole
// name, which holds the designation) or in its catalogue number as
// written in decimal (all 32 bits, so five-digit numbers match as they stand), or is that
// number in its five-digit form. An empty pattern (a list line starting with "=") names none.
bool patternMatches(const std::string& pattern, const orbit::ElementSet& e) {
    if (pattern.empty()) return false;
    return e.name.find(pattern) != std::string::npos ||
           fullNameOf(e).find(pattern) != std::string_view::npos ||
           std::to_string(e.catalogNumber).find(pattern) != std::string::npos ||
           isWrittenNumberOf(pattern, e.catalogNumber);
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
