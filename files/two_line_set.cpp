// The NASA two-line form: fixed columns, the line checksum and the pair test.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "files/element_file.h"
#include "files/key_line.h"
#include "geo/earth.h"

namespace files {

namespace {

// A field of a two-line line: first column (counted from 1) and width.
struct Field {
    int firstColumn;
    int width;
};

constexpr Field kCatalogNumber{3, 5};
constexpr Field kEpochYear{19, 2};
constexpr Field kEpochDay{21, 12};
constexpr Field kDecayRate{34, 10};
constexpr Field kInclination{9, 8};
constexpr Field kRaan{18, 8};
constexpr Field kEccentricity{27, 7};
constexpr Field kArgPerigee{35, 8};
constexpr Field kMeanAnomaly{44, 8};
constexpr Field kMeanMotion{53, 11};
constexpr Field kEpochRev{64, 5};
constexpr int kClassificationColumn = 8;
constexpr Field kMeanMotionDdot{45, 8};
constexpr Field kBstar{54, 8};
constexpr Field kElementSetNumber{65, 4};

constexpr int kChecksumColumns = 68;
constexpr int kCheckDigitColumn = 69;
// The eccentricity has no point in its columns: "0006703" reads as 6703 and becomes 0.0006703.
constexpr long double kEccentricityScale = 1e-7L;
constexpr long double kCenturyPivotYear = 57;

// Line 1: "." in these columns and " 0 " in columns 62-64; line 2: "." in these columns.
constexpr int kLine1PointColumns[] = {24, 35};
constexpr Field kLine1EphemerisType{62, 3};
constexpr int kLine2PointColumns[] = {12, 21, 38, 47, 55};

// Blanks turn into zeros so that padded numbers parse: " 51.6416" becomes "051.6416". A start
// beyond the line gives an empty text, and a line ending inside the field gives a shorter one.
std::string cut(const std::string& line, int firstColumn, int width) {
    if (firstColumn < 1 || width <= 0 || std::size_t(firstColumn) > line.size()) return {};
    std::string text = line.substr(std::size_t(firstColumn - 1), std::size_t(width));
    for (char& c : text)
        if (c == ' ') c = '0';
    return text;
}

// False for a column beyond the line's end, so callers may test short lines without checking the
// length first.
bool columnIs(const std::string& line, int column, char c) {
    return column >= 1 && std::size_t(column) <= line.size() && line[std::size_t(column - 1)] == c;
}

long double read(const std::string& line, Field f) {
    return fieldReal(line, f.firstColumn, f.width);
}

// The two-line exponent form "SMMMMMSE": sign, five digits after an implied point, the
// exponent's sign and digit (" 38550-4" is 0.38550e-4). The value is rounded once, exactly:
// the digits scaled by their power of ten, or the library's conversion of the decimal text;
// a malformed field reads as zero.
long double exponentField(const std::string& line, Field f) {
    // substr throws when its start lies beyond the end, hence the test before it.
    if (f.firstColumn < 1 || std::size_t(f.firstColumn) > line.size()) return 0;
    std::string field = line.substr(std::size_t(f.firstColumn - 1), std::size_t(f.width));
    // Padding a short field guarantees the two exponent characters read below; a blank exponent
    // digit then makes the field zero.
    field.resize(std::size_t(f.width), ' ');
    const std::string_view mantissa = std::string_view(field).substr(0, field.size() - 2);
    const char exponentSign = field[field.size() - 2];
    const char exponentDigit = field[field.size() - 1];
    char sign = 0;
    std::string digits;
    for (char c : mantissa) {
        if (c == ' ') {
            if (!digits.empty()) digits += '0';  // a blank among the digits reads as zero
        } else if ((c == '-' || c == '+') && digits.empty() && sign == 0) {
            sign = c;
        } else if (c >= '0' && c <= '9') {
            digits += c;
        } else {
            return 0;
        }
    }
    if (digits.empty()) return 0;
    // A blank or a "0" in the exponent's sign column counts as plus.
    const bool exponentSignOk =
        exponentSign == '-' || exponentSign == '+' || exponentSign == ' ' || exponentSign == '0';
    if (!exponentSignOk || exponentDigit < '0' || exponentDigit > '9') return 0;
    const int exponent = (exponentSign == '-' ? -1 : 1) * (exponentDigit - '0');
    long double value = 0;
    // Eighteen digits fit stoull without overflow. Subtracting the digit count puts the implied
    // point before the first digit: " 38550-4" gives 38550 and -4 - 5 = -9, so 38550e-9 =
    // 0.00003855.
    if (const auto exact = digits.size() <= 18 ? exactDecimalValue(std::stoull(digits),
                                                                   exponent - int(digits.size()))
                                               : std::nullopt) {
        value = *exact;
    } else {
        const std::string text = "0." + digits + "e" + std::to_string(exponent);
        value = std::strtold(text.c_str(), nullptr);
    }
    return sign == '-' ? -value : value;
}

}  // namespace

long long fieldInteger(const std::string& line, int firstColumn, int width) {
    const auto value = longIntegerValue(cut(line, firstColumn, width));
    return value ? *value : 0;
}

namespace {

constexpr std::string_view kAlpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";  // 10 to 33
constexpr std::int32_t kAlpha5Base = 10000, kFirstAlpha5 = 100000;
constexpr std::int32_t kLastAlpha5 = 339999;

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads a letter and four digits: "T0002" finds T at position 17, so 27 * 10000 + 2 = 270002.
// Plain numbers and small letters give nothing, which lets callers fall back to the decimal
// reading.
std::optional<std::int32_t> alpha5Value(std::string_view text) {
    if (text.size() != 5 || !allDigits(text.substr(1))) return std::nullopt;
    const std::size_t letter = kAlpha5Letters.find(text[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    return std::int32_t(letter + 10) * kAlpha5Base + std::stoi(std::string(text.substr(1)));
}

}  // namespace

// The letter form is tried first; otherwise the columns are read as a plain number with blanks as
// zeros, so " 7530" is 7530. An unreadable field gives 0.
std::int32_t catalogNumberField(const std::string& line) {
    if (line.size() >= 7)
        if (const auto number = alpha5Value(std::string_view(line).substr(2, 5))) return *number;
    return std::int32_t(fieldInteger(line, kCatalogNumber.firstColumn, kCatalogNumber.width));
}

std::optional<std::int32_t> catalogNumberValue(std::string_view text) {
    if (const auto number = alpha5Value(text)) return number;
    return longIntegerValue(text);
}

// The reverse of alpha5Value: 270002 splits into 27, the letter T, and 2, padded to "0002".
// Smaller numbers are padded to five digits, 7530 to "07530"; numbers above kLastAlpha5 come out
// in plain digits, wider than the five columns.
std::string catalogNumberColumns(std::int32_t number) {
    if (number >= kFirstAlpha5 && number <= kLastAlpha5) {
        std::string digits = std::to_string(number % kAlpha5Base);
        return kAlpha5Letters[std::size_t(number / kAlpha5Base - 10)] +
               std::string(4 - digits.size(), '0') + digits;
    }
    std::string digits = std::to_string(number);
    return digits.size() >= 5 ? digits : std::string(5 - digits.size(), '0') + digits;
}

// A field that does not parse reads as 0. For the mean motion that is enough to have the set
// refused, as elementsUsable wants it above zero.
long double fieldReal(const std::string& line, int firstColumn, int width) {
    const auto value = parseDecimal(cut(line, firstColumn, width));
    return value ? *value : 0;
}

// Years count from 1900: 98 stays 98 and 18 becomes 118, so two digits cover 1957 to 2056.
long double yearAfterCenturyRule(long double twoDigitYear) {
    return twoDigitYear < kCenturyPivotYear ? twoDigitYear + 100 : twoDigitYear;
}

// The truncated product counts the days of the preceding years with a leap day every fourth, which
// holds from 1957 to 2056 because 2000 was a leap year. For year 78 it is 28124, so day 1 of 1978
// is 1. Year 118, day 21.5 gives 21.5 + 42734 - 28124 = 14631.5.
long double epochFromYearDay(long double year, long double dayOfYear) {
    return dayOfYear + std::trunc((year - 1) * 365.25L) - 28124;
}

// Digits add their value, a minus adds one and other characters nothing; the sum's last digit must
// equal column 69. With the check switched off even a short line passes, so later tests cannot
// rely on the length.
bool lineChecksumOk(const Settings& settings, const std::string& line) {
    if (!settings.checksumOn) return true;
    if (line.size() < std::size_t(kCheckDigitColumn)) return false;
    int sum = 0;
    for (int i = 0; i < kChecksumColumns; ++i) {
        const char c = line[std::size_t(i)];
        if (c >= '0' && c <= '9') sum += c - '0';
        if (c == '-') sum += 1;
    }
    const char check = line[std::size_t(kCheckDigitColumn - 1)];
    return check >= '0' && check <= '9' && sum % 10 == check - '0';
}

bool elementsUsable(const orbit::ElementSet& e) {
    for (long double v : {e.raan, e.argPerigee, e.inclination, e.epochYear, e.decayRate, e.epoch,
                          e.eccentricity, e.meanMotion, e.epochRev, e.meanAnomaly})
        if (!std::isfinite(v)) return false;
    return e.eccentricity >= 0 && e.eccentricity < 1 && e.meanMotion > 0;
}

// Kepler's third law turns the mean motion into a semi-major axis, and axis * (1 - eccentricity)
// is the perigee's distance from the Earth's centre. At 15.5 revolutions a day the axis is about
// 6795 km; an eccentricity of 0.1 brings the perigee to about 6115 km, inside the Earth. An axis
// already shorter than the radius gives false.
bool orbitCrossesSurface(const orbit::ElementSet& e) {
    constexpr long double kEarthGravityKm3PerS2 = 398600.5L;
    constexpr long double kTwoPi = 6.283185307179586476925L;
    const long double radPerSecond = e.meanMotion * kTwoPi / geo::kSecondsPerDay;
    // Written as a negation so that NaN leaves here too, along with zero, before the division.
    if (!(radPerSecond > 0)) return false;
    const long double semiMajorAxisKm =
        std::cbrt(kEarthGravityKm3PerS2 / (radPerSecond * radPerSecond));
    return semiMajorAxisKm >= geo::kEarthRadiusKm &&
           semiMajorAxisKm * (1 - e.eccentricity) < geo::kEarthRadiusKm;
}

// elementsUsable comes first, so the comparisons after it work on finite values and a positive
// mean motion.
bool satelliteElementsUsable(const orbit::ElementSet& e) {
    return elementsUsable(e) && e.meanMotion >= kMinMeanMotion && e.meanMotion <= kMaxMeanMotion &&
           std::fabs(e.decayRate) <= e.meanMotion && !orbitCrossesSurface(e);
}

bool checkTwoLineSet(const Settings& settings, const std::string& line1, const std::string& line2) {
    return twoLineSetVerdict(settings, line1, line2) == TwoLineVerdict::Accepted;
}

TwoLineVerdict twoLineSetVerdict(const Settings& settings, const std::string& line1,
                                 const std::string& line2) {
    orbit::ElementSet parsed;
    return twoLineSetVerdict(settings, line1, line2, parsed);
}

// Damaged means the text fails a check of form, and `parsed` is then left untouched. Unusable
// means the form is right but the values fail satelliteElementsUsable; `parsed` is filled in that
// case as well as on Accepted.
TwoLineVerdict twoLineSetVerdict(const Settings& settings, const std::string& line1,
                                 const std::string& line2, orbit::ElementSet& parsed) {
    constexpr TwoLineVerdict kDamaged = TwoLineVerdict::Damaged;
    if (!lineChecksumOk(settings, line1) || !lineChecksumOk(settings, line2)) return kDamaged;
    if (!columnIs(line1, 1, '1') || !columnIs(line2, 1, '2')) return kDamaged;
    const auto number = [](const std::string& line) {
        return line.size() >= std::size_t(kCatalogNumber.firstColumn + kCatalogNumber.width - 1)
                   ? line.substr(std::size_t(kCatalogNumber.firstColumn - 1),
                                 std::size_t(kCatalogNumber.width))
                   : std::string();
    };
    // The raw characters are compared, so " 7530" and "07530" do not match. The empty test is
    // needed because two lines too short for the field would otherwise compare equal.
    if (number(line1).empty() || number(line1) != number(line2)) return kDamaged;
    for (int column : kLine1PointColumns)
        if (!columnIs(line1, column, '.')) return kDamaged;
    if (!columnIs(line1, kLine1EphemerisType.firstColumn, ' ') ||
        !columnIs(line1, kLine1EphemerisType.firstColumn + 1, '0') ||
        !columnIs(line1, kLine1EphemerisType.firstColumn + 2, ' '))
        return kDamaged;
    for (int column : kLine2PointColumns)
        if (!columnIs(line2, column, '.')) return kDamaged;
    parseTwoLineSet(line1, line2, parsed);
    return satelliteElementsUsable(parsed) ? TwoLineVerdict::Accepted : TwoLineVerdict::Unusable;
}

void parseTwoLineSet(const std::string& line1, const std::string& line2, orbit::ElementSet& e) {
    e.catalogNumber = catalogNumberField(line1);
    e.epochYear = yearAfterCenturyRule(read(line1, kEpochYear));
    e.epoch = epochFromYearDay(e.epochYear, read(line1, kEpochDay));
    e.decayRate = read(line1, kDecayRate);
    e.inclination = read(line2, kInclination);
    e.raan = read(line2, kRaan);
    e.eccentricity = read(line2, kEccentricity) * kEccentricityScale;
    e.argPerigee = read(line2, kArgPerigee);
    e.meanAnomaly = read(line2, kMeanAnomaly);
    e.meanMotion = read(line2, kMeanMotion);
    e.epochRev = read(line2, kEpochRev);
    e.meanMotionDdot = exponentField(line1, kMeanMotionDdot);
    e.bstar = exponentField(line1, kBstar);
    // A blank column or a line ending before it counts as 'U'; the size test also guards the
    // indexing.
    e.classification = columnIs(line1, kClassificationColumn, ' ') ||
                               line1.size() < std::size_t(kClassificationColumn)
                           ? 'U'
                           : line1[std::size_t(kClassificationColumn - 1)];
    e.elementSetNumber =
        std::int32_t(fieldInteger(line1, kElementSetNumber.firstColumn, kElementSetNumber.width));
}

}  // namespace files
