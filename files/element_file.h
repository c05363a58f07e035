// ELEMENTE.DAT: the element sets, in the two-line and the keyword form.
#pragma once

#include <string>

#include "files/settings.h"
#include "orbit/element_set.h"
#include "textui/text_kit.h"

namespace files {

// Reads ELEMENTE.DAT into the catalogue (the Sun in slot 0), showing the progress with the
// kit; throws FatalError.
void loadElementFile(textui::TextKit& kit, const Settings& settings,
                     orbit::SatelliteCatalog& catalog);

bool lineChecksumOk(const Settings& settings, const std::string& line);
bool checkTwoLineSet(const Settings& settings, const std::string& line1, const std::string& line2);
void parseTwoLineSet(const std::string& line1, const std::string& line2, orbit::ElementSet& e);
long double epochFromYearDay(long double year, long double dayOfYear);
// A two-digit epoch year counted from 1900: below 57 it is in the 21st century (56 = 2056).
long double yearAfterCenturyRule(long double twoDigitYear);
long long fieldInteger(const std::string& line, int firstColumn, int width);
long double fieldReal(const std::string& line, int firstColumn, int width);

// True when the orbit model can propagate the set: every value finite, 0 <= eccentricity < 1
// and a mean motion above 0.
bool elementsUsable(const orbit::ElementSet& e);

// The SEQUENCE marks and the ORDER moves, applied to slots 1..count after loading.
void applySequenceList(const Settings& settings, orbit::SatelliteCatalog& catalog);
void applyOrderList(const Settings& settings, orbit::SatelliteCatalog& catalog);

}  // namespace files
