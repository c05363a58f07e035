// ELEMENTE.DAT: the element sets, in the two-line and the keyword form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings.h"
#include "orbit/element_set.h"
#include "textui/text_kit.h"

namespace files {

// Reads ELEMENTE.DAT into the catalogue (the Sun in slot 0), showing the progress with the
// kit; throws FatalError.
void loadElementFile(textui::TextKit& kit, const Settings& settings,
                     orbit::SatelliteCatalog& catalog);
// The sets of any element file (any form) into the catalogue as loadElementFile reads them,
// without the SEQUENCE and ORDER lists; the error lines name the file. Throws FatalError.
void readElementSets(textui::TextKit& kit, const Settings& settings,
                     orbit::SatelliteCatalog& catalog, const std::string& fileName);

bool lineChecksumOk(const Settings& settings, const std::string& line);
// Why a two-line pair is refused: damaged (check digits, fixed characters, catalogue numbers)
// or holding values the orbit model cannot use.
enum class TwoLineVerdict { Accepted, Damaged, Unusable };
TwoLineVerdict twoLineSetVerdict(const Settings& settings, const std::string& line1,
                                 const std::string& line2);
// The same, with the pair's values parsed into `parsed` once its layout has passed.
TwoLineVerdict twoLineSetVerdict(const Settings& settings, const std::string& line1,
                                 const std::string& line2, orbit::ElementSet& parsed);
bool checkTwoLineSet(const Settings& settings, const std::string& line1, const std::string& line2);
void parseTwoLineSet(const std::string& line1, const std::string& line2, orbit::ElementSet& e);
long double epochFromYearDay(long double year, long double dayOfYear);
// A two-digit epoch year counted from 1900: below 57 it is in the 21st century (56 = 2056).
long double yearAfterCenturyRule(long double twoDigitYear);
long long fieldInteger(const std::string& line, int firstColumn, int width);
// The catalogue number of a two-line line (columns 3-7): five digits, or the Alpha-5 form,
// a letter A-Z without I and O standing for 10-33 and four digits ("A0544" is 100544).
std::int32_t catalogNumberField(const std::string& line);
// A catalogue number as a text of digits or in the Alpha-5 form; nothing for other text.
std::optional<std::int32_t> catalogNumberValue(std::string_view text);
// The five columns of a two-line line for the number: zeros in front, Alpha-5 from 100000.
std::string catalogNumberColumns(std::int32_t number);
long double fieldReal(const std::string& line, int firstColumn, int width);

// Mean motions (rev/day) an Earth satellite can have: below the lower one the orbit would
// reach beyond the Earth's sphere of influence (about 1.5 million km), above the upper one
// it would lie deep inside the Earth.
inline constexpr long double kMinMeanMotion = 0.005L;
inline constexpr long double kMaxMeanMotion = 20;
// A revolution number is a whole number of at most nine digits: the orbit numbers of the
// listings stay whole numbers for every time the model is used at.
inline constexpr long double kMaxEpochRev = 999999999;
// The day of the epoch year as the two-line form writes it, DDD.dddddddd.
inline constexpr long double kMaxEpochDay = 999.99999999L;

// True when the orbit model can propagate the set: every value finite, 0 <= eccentricity < 1
// and a mean motion above 0. The Sun's entry is such a set.
bool elementsUsable(const orbit::ElementSet& e);
// True when a set read from a file can be an Earth satellite's: usable, a mean motion
// between the limits above, a decay rate no larger in magnitude than the mean motion, and an
// orbit that does not pass through the Earth.
bool satelliteElementsUsable(const orbit::ElementSet& e);
// True when the orbit lies partly inside the Earth: its semi-major axis above the Earth's
// radius and its perigee below it. No model gives such a set a meaning (with an eccentricity
// near 1 its passes are no passes); a whole orbit inside the Earth is a decayed satellite.
bool orbitCrossesSurface(const orbit::ElementSet& e);

// The SEQUENCE marks and the ORDER moves, applied to slots 1..count after loading.
void applySequenceList(const Settings& settings, orbit::SatelliteCatalog& catalog);
void applyOrderList(const Settings& settings, orbit::SatelliteCatalog& catalog);

}  // namespace files
