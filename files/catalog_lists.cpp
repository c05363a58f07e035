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

void applySequenceList(state::ProgramState& s) {
    for (int slot = 1; slot <= s.catalog.count(); ++slot)
        for (const std::string& pattern : s.settings.sequenceList)
            if (patternMatches(pattern, s.catalog[slot])) s.catalog[slot].marked = true;
}

void applyOrderList(state::ProgramState& s) {
    const int count = s.catalog.count();
    int position = 0;
    for (const std::string& pattern : s.settings.orderList) {
        if (++position > count) break;
        for (int slot = 1; slot <= count; ++slot)
            if (patternMatches(pattern, s.catalog[slot]))
                std::swap(s.catalog[position], s.catalog[slot]);
    }
}

}  // namespace files
