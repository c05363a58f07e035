// The SEQUENCE and ORDER lists of SATELLIT.INI applied to the loaded catalogue.
#include <string>
#include <utility>
#include <vector>

#include "files/element_file.h"
#include "files/satellite_names.h"

namespace files {

namespace {

// The two-line and keyword forms write a catalogue number with five digits, zeros in front.
constexpr std::size_t kWrittenNumberDigits = 5;

// A satellite's catalogue number as the patterns are matched against it: in decimal, and in
// its five-digit form. Made once per satellite, not once per pattern.
struct NumberTexts {
    std::string decimal, columns;
};

NumberTexts numberTextsOf(const orbit::ElementSet& e) {
    return {std::to_string(e.catalogNumber), catalogNumberColumns(e.catalogNumber)};
}

// A pattern in that five-digit form with a leading zero ("07530") is the number 7530; one in
// the Alpha-5 form ("A0544") the number 100544.
bool isWrittenNumberOf(const std::string& pattern, const NumberTexts& number) {
    if (pattern.size() != kWrittenNumberDigits || (pattern[0] >= '1' && pattern[0] <= '9'))
        return false;
    return pattern == number.columns;
}

// A pattern names a satellite when it occurs in its name (the 11-character form or the whole
// name, which holds the designation) or in its catalogue number as
// written in decimal (all 32 bits, so five-digit numbers match as they stand), or is that
// number in its five-digit form. An empty pattern (a list line starting with "=") names none.
bool patternMatches(const std::string& pattern, const orbit::ElementSet& e,
                    const NumberTexts& number) {
    if (pattern.empty()) return false;
    return e.name.find(pattern) != std::string::npos ||
           fullNameOf(e).find(pattern) != std::string_view::npos ||
           number.decimal.find(pattern) != std::string::npos || isWrittenNumberOf(pattern, number);
}

}  // namespace

void applySequenceList(const Settings& settings, orbit::SatelliteCatalog& catalog) {
    if (settings.sequenceList.empty()) return;
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        const NumberTexts number = numberTextsOf(catalog[slot]);
        for (const std::string& pattern : settings.sequenceList)
            if (patternMatches(pattern, catalog[slot], number)) catalog[slot].marked = true;
    }
}

void applyOrderList(const Settings& settings, orbit::SatelliteCatalog& catalog) {
    if (settings.orderList.empty()) return;
    const int count = catalog.count();
    // numbers[slot] belongs to the satellite in that slot: it moves with it.
    std::vector<NumberTexts> numbers(std::size_t(count) + 1);
    for (int slot = 1; slot <= count; ++slot)
        numbers[std::size_t(slot)] = numberTextsOf(catalog[slot]);
    int position = 0;
    for (const std::string& pattern : settings.orderList) {
        if (++position > count) break;
        for (int slot = 1; slot <= count; ++slot)
            if (patternMatches(pattern, catalog[slot], numbers[std::size_t(slot)])) {
                std::swap(catalog[position], catalog[slot]);
                std::swap(numbers[std::size_t(position)], numbers[std::size_t(slot)]);
            }
    }
}

}  // namespace files
