// The form of an OMM file and the fields of one record made into an element set.
#include "files/omm_records.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "files/element_file.h"
#include "files/key_line.h"
#include "files/omm_forms.h"
#include "files/satellite_names.h"

namespace files {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr long double kSecondsPerDay = 86400;
// Exactly a hundred years, so two-digit years 57 to 99 mean 19xx and 00 to 56 mean 20xx without
// overlap.
constexpr int kFirstYear = 1957, kLastYear = 2056;  // the two-line form's century rule

std::string_view afterBlanks(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           upperCaseAscii(text.substr(0, prefix.size())) == upperCaseAscii(prefix);
}

// Reads exactly `width` digits from the front and ignores what follows, so callers check the next
// character themselves. Signs and blanks are refused.
std::optional<int> digitsValue(std::string_view text, std::size_t width) {
    if (text.size() < width) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table and must already be 1 to 12. 1 March is 59 + 1 = 60 in 2018, and 61
// in the leap year 2020.
int dayOfYear(int year, int month, int day) {
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kDaysBefore[month - 1] + day + (month > 2 && isLeapYear(year) ? 1 : 0);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

// The match is exact, so it relies on the readers storing names in upper case. Of duplicate fields
// the first wins; the pointer lives only as long as `fields` is unchanged.
const std::string* fieldOf(const OmmFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

// The result is a view into the argument, so it must not outlive the string behind it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

OmmForm ommFormOf(std::string_view text) {
    const std::string_view start = afterBlanks(text);
    if (start.empty()) return OmmForm::None;
    // A bracket alone is not enough: the next character that is not blank must also fit JSON, so
    // that other text starting with a bracket is not taken for it.
    if (start[0] == '[') {
        const std::string_view next = afterBlanks(start.substr(1));
        if (!next.empty() && (next[0] == '{' || next[0] == ']')) return OmmForm::Json;
        return OmmForm::None;
    }
    if (start[0] == '{') {
        const std::string_view next = afterBlanks(start.substr(1));
        return !next.empty() && next[0] == '"' ? OmmForm::Json : OmmForm::None;
    }
    if (startsWithNoCase(start, "<?xml") || startsWithNoCase(start, "<ndm") ||
        startsWithNoCase(start, "<omm"))
        return OmmForm::Xml;
    const std::string firstLine = upperCaseAscii(start.substr(0, start.find('\n')));
    if (firstLine.find(',') != std::string::npos &&
        (firstLine.find("OBJECT_NAME") != std::string::npos ||
         firstLine.find("NORAD_CAT_ID") != std::string::npos))
        return OmmForm::Csv;
    return OmmForm::None;
}

std::pair<int, int> lineAndColumnOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const int line = 1 + int(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const int column = int(offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
    return {line, column};
}

// Consumes the text from the front: year, date, then time. The outputs are written only after
// every check has passed. "2018-020T21:33:13" gives day 20 and 77593 seconds, so the day number
// handed on is about 20.89807.
bool ommEpoch(std::string_view text, long double& epochYear, long double& epoch) {
    text = trimmed(text);
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
    const auto year = digitsValue(text, 4);
    if (!year || *year < kFirstYear || *year > kLastYear || text.size() < 5 || text[4] != '-')
        return false;
    text.remove_prefix(5);
    int day = 0;
    // Three digits in a row mark the ordinal form; in "01-20" the third character is a dash, so
    // the calendar branch takes it.
    if (text.size() >= 3 && digitsValue(text, 3) && (text.size() == 3 || text[3] == 'T')) {
        day = *digitsValue(text, 3);  // the ordinal form YYYY-DDD
        if (day < 1 || day > (isLeapYear(*year) ? 366 : 365)) return false;
        text.remove_prefix(3);
    } else {
        const auto month = digitsValue(text, 2);
        if (!month || *month < 1 || *month > 12 || text.size() < 5 || text[2] != '-') return false;
        const auto dayOfMonth = digitsValue(text.substr(3), 2);
        if (!dayOfMonth || *dayOfMonth < 1 || *dayOfMonth > daysInMonth(*year, *month))
            return false;
        day = dayOfYear(*year, *month, *dayOfMonth);
        text.remove_prefix(5);
    }
    long double seconds = 0;
    // A date without a time stands for midnight; with a "T", hours and minutes are required and
    // seconds may be left out.
    if (!text.empty()) {
        if (text[0] != 'T' && text[0] != 't') return false;
        text.remove_prefix(1);
        const auto hour = digitsValue(text, 2);
        if (!hour || *hour > 23 || text.size() < 5 || text[2] != ':') return false;
        const auto minute = digitsValue(text.substr(3), 2);
        if (!minute || *minute > 59) return false;
        text.remove_prefix(5);
        long double second = 0;
        if (!text.empty()) {
            if (text[0] != ':') return false;
            const auto value = parseDecimal(text.substr(1));
            // The upper limit of 61 lets a leap second such as 60.5 through. The test for a
            // leading digit refuses a sign or a bare decimal point.
            if (!value || text.size() < 3 || text[1] < '0' || text[1] > '9' || *value < 0 ||
                *value >= 61)
                return false;
            second = *value;
        }
        seconds = *hour * 3600.0L + *minute * 60.0L + second;
    }
    // Years are counted from 1900, so 2018 is passed on as 118.
    epochYear = *year - 1900;
    epoch = epochFromYearDay(epochYear, day + seconds / kSecondsPerDay);
    return true;
}

void forEachOmmRecord(std::string_view text, OmmForm form,
                      const std::function<void(const OmmFields&)>& record) {
    switch (form) {
        case OmmForm::Json:
            return readJsonRecords(text, record);
        case OmmForm::Csv:
            return readCsvRecords(text, record);
        case OmmForm::Xml:
            return readXmlRecords(text, record);
        case OmmForm::None:
            return;
    }
}

// Failures are gathered in `ok` instead of returning at once, so the name and the other readable
// fields are filled in even when the set is unusable.
OmmSet elementSetFromOmm(const OmmFields& fields) {
    OmmSet result;
    orbit::ElementSet& e = result.set;
    if (const std::string* name = fieldOf(fields, "OBJECT_NAME")) {
        // The view points into a temporary upper-case string, so it has to be copied within this
        // same statement.
        e.fullName = std::string(trimmed(upperCaseAscii(*name)));
        e.name = shortNameOf(e.fullName);
    }
    bool ok = true;
    // A missing or blank field leaves the target at its default and fails only when required. Text
    // that is present but unreadable fails even for an optional field, and the target becomes 0.
    const auto real = [&](std::string_view key, long double& into, bool required) {
        const std::string* text = fieldOf(fields, key);
        if (!text || trimmed(*text).empty()) {
            if (required) ok = false;
            return;
        }
        const auto value = parseDecimal(trimmed(*text));
        if (!value) ok = false;
        into = value.value_or(0);
    };
    real("MEAN_MOTION", e.meanMotion, true);
    real("ECCENTRICITY", e.eccentricity, true);
    real("INCLINATION", e.inclination, true);
    real("RA_OF_ASC_NODE", e.raan, true);
    real("ARG_OF_PERICENTER", e.argPerigee, true);
    real("MEAN_ANOMALY", e.meanAnomaly, true);
    real("MEAN_MOTION_DOT", e.decayRate, false);
    real("MEAN_MOTION_DDOT", e.meanMotionDdot, false);
    real("BSTAR", e.bstar, false);
    real("REV_AT_EPOCH", e.epochRev, false);
    // Written as a negated "<=" so that a NaN, which compares false, is refused as well.
    if (!(std::fabs(e.epochRev) <= kMaxEpochRev)) ok = false;  // as in the keyword form
    long double elementSetNumber = 0;
    real("ELEMENT_SET_NO", elementSetNumber, false);
    // The range is tested before the conversion, because turning a value int cannot hold into int
    // is undefined.
    if (elementSetNumber >= 0 && elementSetNumber <= 9999)
        e.elementSetNumber = int(elementSetNumber);
    else
        ok = false;
    const std::string* number = fieldOf(fields, "NORAD_CAT_ID");
    const auto catalogNumber =
        number ? catalogNumberValue(upperCaseAscii(trimmed(*number))) : std::nullopt;
    if (catalogNumber && *catalogNumber >= 0)
        e.catalogNumber = *catalogNumber;
    else
        ok = false;
    const std::string* epoch = fieldOf(fields, "EPOCH");
    // Without an EPOCH field the short circuit keeps the null pointer from being read.
    if (!epoch || !ommEpoch(*epoch, e.epochYear, e.epoch)) ok = false;
    if (const std::string* classification = fieldOf(fields, "CLASSIFICATION_TYPE");
        classification && !trimmed(*classification).empty())
        e.classification = trimmed(*classification)[0];
    // The check of the elements runs only when all fields were read, so it does not judge values
    // left at a default by a failure.
    result.usable = ok && satelliteElementsUsable(e);
    return result;
}

}  // namespace files
