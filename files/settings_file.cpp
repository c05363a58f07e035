/*
 * Reads the station and the options line by line and stores each key's checked value. loadSettings
 * looks the key up in kRules, applyKey parses the value by the rule's kind, and the rule's
 * function checks the range and stores it; yes/no keys are stored through a member pointer
 * instead. Reader carries the targets and the line source through these steps, and the block
 * readers take their entries from that same source. A value that is rejected ends the load with a
 * FatalError naming the line. The stations and the math functions are settled after the last line,
 * because they depend on several keys that may come in any order.
 */
#include "files/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "geo/locator.h"
#include "orbit/math_functions.h"
#include "platform/cp437.h"
#include "platform/file_system.h"

namespace files {

using namespace platform::literals;

namespace {

constexpr const char* kFileName = "satellit.ini";
constexpr std::size_t kCallWidth = 13;
constexpr std::size_t kLocatorWidth = 6;
constexpr std::size_t kListEntryWidth = 11;
constexpr std::size_t kSiteNameWidth = 25;
constexpr int kMinFootprintPoints = 25;
constexpr int kMaxFootprintPoints = 255;
constexpr long double kMaxTimeShiftHours = 12;
// One full day, 24 * 60.
constexpr int kMaxPreAosMinutes = 1440;
// No station stands higher than this (metres); a larger value is a slip of the pen.
constexpr long double kMaxStationHeightM = 100000;
constexpr long double kMaxLongitudeDeg = 180;
constexpr long double kMaxLatitudeDeg = 90;
constexpr long double kMaxElementAgeDays = 36500;  // a century: anything more is a slip

struct Message {
    std::string_view english;
    std::string_view german;
};

// RealOrAuto: a real, or the word AUTO, which the key's rule is handed as its text. Command:
// a program and its arguments, as written.
enum class Kind {
    Real,
    RealOrAuto,
    Integer,
    YesNo,
    Text,
    Command,
    SequenceBlock,
    QthBlock,
    OrderBlock
};

constexpr std::string_view kAutoValue = "AUTO";

// Declared ahead because Apply takes a Reader, which is defined after the rules' types.
struct Reader;
// A value already read by its kind's rule: the text of a text key, the number of a real or
// integer key.
struct Value {
    // Empty when a number was read; the TIME rule tells AUTO from a number by this.
    std::string text;
    long double number = 0;
};
using Apply = void (*)(Reader& r, const Value& value);

// One key of the file and how its value is handled. The second name is an alternative spelling,
// empty when there is none. The message is for a value that cannot be parsed; range errors are
// raised by apply itself, so a HEIGHT that is no number gives "Bad HEIGHT!!!" and -5 gives "HEIGHT
// to small!!!". Block kinds leave both apply and flag null, as applyKey handles them by itself.
struct KeyRule {
    std::string_view names[2];
    Kind kind;
    Message message;
    Apply apply;                     // reals, integers and texts
    bool Settings::*flag = nullptr;  // yes/no keys
};

// The state of one pass over the file.
struct Reader {
    // The caller's own objects, written as the lines are read: what was stored before an error
    // stays stored.
    Settings& target;
    std::array<orbit::Observer, 3>& observers;
    long double& incrementMinutes;
    KeyLineFile file;

    Settings& settings() { return target; }
    // HEIGHT, LONGITUDE and LATITUDE describe the first station only; the second is filled in by
    // deriveStations.
    orbit::Observer& station() { return observers[orbit::kStation1]; }

    // The language is looked up at the moment of failure, so an ENGLISH line governs the errors of
    // the lines after it, while earlier ones use the caller's setting. It does not return, which
    // lets callers use an optional's value right after the check.
    [[noreturn]] void fail(const Message& m) const {
        configError(target.english, kFileName, std::string(target.english ? m.english : m.german),
                    file.lineNumber());
    }
    // For messages that are not translated; the word before the line number still follows the
    // language.
    [[noreturn]] void fail(std::string_view sameInBoth) const {
        configError(target.english, kFileName, std::string(sameInBoth), file.lineNumber());
    }

    bool next(std::string& buffer) { return file.next(buffer); }
};

// A locator value is valid when its first six characters are.
std::string validLocator(Reader& r, const std::string& value, const Message& m) {
    // Characters after the sixth are dropped without an error: "JN58TD25" is kept as "JN58TD".
    const std::string locator = value.substr(0, kLocatorWidth);
    if (!geo::locatorValid(locator)) r.fail(m);
    return locator;
}

}  // namespace

std::optional<orbit::OrbitModel> orbitModelNamed(std::string_view text) {
    std::string word;
    // Blanks are dropped wherever they stand, so "sgp 4" also names SGP4. The cast is needed
    // because toupper is undefined for negative char values.
    for (char c : text)
        if (c != ' ') word += char(std::toupper(static_cast<unsigned char>(c)));
    if (word == "KEPLER") return orbit::OrbitModel::Kepler;
    if (word == "SGP4") return orbit::OrbitModel::Sgp4;
    return std::nullopt;
}

std::string_view orbitModelName(orbit::OrbitModel model) {
    // Whatever is not Sgp4 is called KEPLER, so a new model needs its own case here and in
    // orbitModelNamed.
    return model == orbit::OrbitModel::Sgp4 ? "SGP4" : "KEPLER";
}

namespace {

// The keys the file may hold. ruleFor takes the first rule that matches, so a name must not appear
// in two of them. To add a yes/no key, give a flag and no function; for the other single-value
// kinds, give a function.
const KeyRule kRules[] = {
    {{"CALL", ""},
     Kind::Text,
     {"Call expected/invalid!!!", "Call falsch/fehlend!!!"},
     [](Reader& r, const Value& v) { r.settings().call = v.text.substr(0, kCallWidth); }},
    {{"LOCATOR", ""},
     Kind::Text,
     {"LOCATOR expected!!!", "Locator fehlt!!!"},
     [](Reader& r, const Value& v) {
         r.settings().locator = validLocator(
             r, v.text, {"Bad LOCATOR!!! (AA00AA..RR99XX)", "LOCATOR falsch!!! (AA00AA..RR99XX)"});
     }},
    {{"LOCATOR2", ""},
     Kind::Text,
     {"LOCATOR expected!!!", "Locator fehlt!!!"},
     [](Reader& r, const Value& v) {
         r.settings().locator2 = validLocator(
             r, v.text,
             {"Bad LOCATOR2!!! (AA00AA..RR99XX)", "LOCATOR2 falsch!!! (AA00AA..RR99XX)"});
     }},
    {{"HEIGHT", ""},
     Kind::Real,
     {"Bad HEIGHT!!!", "Höhe falsch!!!"_cp},
     [](Reader& r, const Value& v) {
         // Zero is allowed, and so is the upper limit itself.
         const long double heightM = v.number;
         if (heightM < 0) r.fail(Message{"HEIGHT to small!!!", "Höhe zu klein!!!"_cp});
         if (heightM > kMaxStationHeightM) r.fail(Message{"Bad HEIGHT!!!", "Höhe falsch!!!"_cp});
         r.station().altitude = heightM;
     }},
    {{"LONGITUDE", ""},
     Kind::Real,
     {"Bad LONGITUDE!!!", "Länge falsch!!!"_cp},
     [](Reader& r, const Value& v) {
         // Both ends are included, so -180 and 180 are accepted alike.
         if (std::fabs(v.number) > kMaxLongitudeDeg)
             r.fail(Message{"Bad LONGITUDE!!!", "Länge falsch!!!"_cp});
         r.station().longitude = v.number;
     }},
    {{"LATITUDE", ""},
     Kind::Real,
     {"Bad LATITUDE!!!", "Breite falsch!!!"},
     [](Reader& r, const Value& v) {
         if (std::fabs(v.number) > kMaxLatitudeDeg)
             r.fail(Message{"Bad LATITUDE!!!", "Breite falsch!!!"});
         r.station().latitude = v.number;
     }},
    {{"POINTS", "PUNKTE"},
     Kind::Integer,
     {"Bad POINTS!!", "POINTS falsch!!!"},
     [](Reader& r, const Value& v) {
         // A number outside the range is moved to the nearest limit, not rejected: 10 becomes 25
         // and 400 becomes 255.
         r.settings().footprintPoints =
             std::clamp(int(v.number), kMinFootprintPoints, kMaxFootprintPoints);
     }},
    {{"TIME", "ZEIT"},
     Kind::RealOrAuto,
     {"Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
     [](Reader& r, const Value& v) {
         // Flag and shift are both set anew by each TIME line, so a number after an earlier AUTO
         // switches AUTO off again.
         r.settings().timeShiftAuto = v.text == kAutoValue;
         r.settings().timeShiftDays = 0;
         if (r.settings().timeShiftAuto) return;
         const long double hours = v.number;
         // Checked before the fraction is dropped, so 12.5 is an error and does not become 12.
         if (hours < -kMaxTimeShiftHours || hours > kMaxTimeShiftHours)
             r.fail(Message{"Timeshift to large (-12..+12)",
                            "Zeitverschiebung zu groß (-12..+12)"_cp});
         // Only whole hours count, cut towards zero: -3.5 becomes -3 hours, stored as -0.125 days.
         // Half-hour zones need AUTO.
         r.settings().timeShiftDays = std::trunc(hours) / 24;
     }},
    {{"AOS_COMMAND", ""},
     Kind::Command,
     {"Bad AOS_COMMAND!!!", "AOS_COMMAND falsch!!!"},
     [](Reader& r, const Value& v) { r.settings().aosCommand = *commandWords(v.text); }},
    {{"LOS_COMMAND", ""},
     Kind::Command,
     {"Bad LOS_COMMAND!!!", "LOS_COMMAND falsch!!!"},
     [](Reader& r, const Value& v) { r.settings().losCommand = *commandWords(v.text); }},
    {{"PRE_AOS", ""},
     Kind::Integer,
     {"Bad PRE_AOS!!!", "PRE_AOS falsch!!!"},
     [](Reader& r, const Value& v) {
         if (v.number < 0 || v.number > kMaxPreAosMinutes)
             r.fail(Message{"Bad PRE_AOS!!!", "PRE_AOS falsch!!!"});
         r.settings().preAosMinutes = int(v.number);
     }},
    {{"INCREMENT", ""},
     Kind::Real,
     {"Bad INCREMENT!!!", "INCREMENT falsch!!!"},
     [](Reader& r, const Value& v) {
         const long double seconds = v.number;
         // Written as a negated "within the limit" so that a NaN, for which every such comparison
         // is false, is rejected too. The limit is on the magnitude, so negative steps pass.
         if (!(std::fabs(seconds) <= kMaxIncrementSeconds))
             r.fail(Message{"Bad INCREMENT!!!", "INCREMENT falsch!!!"});
         r.settings().incrementSeconds = seconds;
         // The step is held twice and both must change together: 90 seconds here gives 1.5
         // minutes. Without an INCREMENT line the caller's two values stay as they are.
         r.incrementMinutes = seconds / 60;
     }},
    {{"ELEMENT_AGE", "ELEMENTALTER"},
     Kind::Real,
     {"Bad ELEMENT_AGE!!! (0..36500 days)", "ELEMENTALTER falsch!!! (0..36500 Tage)"},
     [](Reader& r, const Value& v) {
         // Negated for the same reason as in INCREMENT. Zero must pass, since it turns the marking
         // off.
         if (!(v.number >= 0 && v.number <= kMaxElementAgeDays))
             r.fail(Message{"Bad ELEMENT_AGE!!! (0..36500 days)",
                            "ELEMENTALTER falsch!!! (0..36500 Tage)"});
         r.settings().elementAgeDays = v.number;
     }},
    {{"AOS", ""}, Kind::YesNo, {"Bad AOS!!!", "AOS falsch!!!"}, nullptr, &Settings::aosOn},
    {{"SOUND", ""}, Kind::YesNo, {"Bad SOUND!!!", "SOUND falsch!!!"}, nullptr, &Settings::soundOn},
    {{"SPUR", "TRACK"},
     Kind::YesNo,
     {"Bad TRACK!!!", "SPUR falsch!!!"},
     nullptr,
     &Settings::trackOn},
    {{"FLECK", "FOOTPRINT"},
     Kind::YesNo,
     {"Bad FOOTPRINT!!!", "FLECK falsch!!!"},
     nullptr,
     &Settings::footprintOn},
    {{"CHECKSUM", "CHECKSUMME"},
     Kind::YesNo,
     {"Bad CHECKSUM!!!", "CHECKSUMME falsch!!!"},
     nullptr,
     &Settings::checksumOn},
    {{"COPRO387", ""},
     Kind::YesNo,
     {"Bad COPRO387!!!", "COPRO387 falsch!!!"},
     nullptr,
     &Settings::copro387},
    {{"MILES", "MEILEN"},
     Kind::YesNo,
     {"Bad MILES!!!", "MILEN falsch!!!"},
     nullptr,
     &Settings::milesOn},
    {{"ENGLISH", ""},
     Kind::YesNo,
     {"Bad ENGLISH!!!", "ENGLISH falsch!!!"},
     nullptr,
     &Settings::english},
    {{"MONO", ""}, Kind::YesNo, {"Bad MONO!!!", "MONO falsch!!!"}, nullptr, &Settings::mono},
    {{"TERMINATOR", ""},
     Kind::YesNo,
     {"Bad TERMINATOR!!!", "TERMINATOR falsch!!!"},
     nullptr,
     &Settings::terminatorOn},
    {{"ROTOR", ""}, Kind::YesNo, {"Bad ROTOR!!!", "ROTOR falsch!!!"}, nullptr, &Settings::rotorOn},
    {{"MODEL", ""},
     Kind::Text,
     {"Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"},
     [](Reader& r, const Value& v) {
         // Parsed by the same function that other callers can use, so the accepted spellings are
         // kept in one place.
         const auto model = orbitModelNamed(v.text);
         if (!model)
             r.fail(Message{"Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"});
         r.settings().orbitModel = *model;
     }},
    {{"DOPPLER1", ""},
     Kind::Real,
     {"Bad DOPPLER1!!!", "DOPPLER1 falsch!!!"},
     [](Reader& r, const Value& v) { r.settings().dopplerFrequencyMHz[0] = v.number; }},
    {{"DOPPLER2", ""},
     Kind::Real,
     {"Bad DOPPLER2!!!", "DOPPLER2 falsch!!!"},
     [](Reader& r, const Value& v) { r.settings().dopplerFrequencyMHz[1] = v.number; }},
    {{"DOPPLER3", ""},
     Kind::Real,
     {"Bad DOPPLER3!!!", "DOPPLER3 falsch!!!"},
     [](Reader& r, const Value& v) { r.settings().dopplerFrequencyMHz[2] = v.number; }},
    {{"SEQUENCE", ""}, Kind::SequenceBlock, {}, nullptr},
    {{"QTH", ""}, Kind::QthBlock, {}, nullptr},
    {{"ORDER", "FOLGE"}, Kind::OrderBlock, {}, nullptr},
};

const KeyRule* ruleFor(std::string_view key) {
    // The test for an empty second name keeps an empty key from matching the many rules that have
    // only one name. A null result makes loadSettings skip the line.
    for (const KeyRule& rule : kRules)
        if (key == rule.names[0] || (!rule.names[1].empty() && key == rule.names[1])) return &rule;
    return nullptr;
}

// A block ends at a line whose first word is END (or the German ENDE); a word that only
// contains END, as in a place named Wendelstein, is an entry.
bool isBlockEnd(std::string_view buffer) {
    // For a blank line the search gives npos; min turns that into the line's length, so the word
    // comes out empty and the block goes on.
    const std::size_t start = std::min(buffer.find_first_not_of(' '), buffer.size());
    std::size_t end = start;
    while (end < buffer.size() &&
           std::string_view(" =,;").find(buffer[end]) == std::string_view::npos)
        ++end;
    const std::string_view word = buffer.substr(start, end - start);
    // The word must match whole: "  END;" ends the block, "ENDURANCE, 1, 2" does not.
    return word == "END" || word == "ENDE";
}

// A SEQUENCE or ORDER block. A 33rd entry line is dropped and ends the block; the lines
// after it are key lines again.
void readNameBlock(Reader& r, std::vector<std::string>& list) {
    std::string buffer;
    int entryLines = 0;
    // The list is not cleared, so a second block of the same kind adds to the first and shares its
    // limit: with 30 entries held, two more are stored and the third ends the block.
    const int alreadyHeld = int(list.size());
    while (r.next(buffer)) {
        // Skipped before counting, so comments and blank lines use up no entry.
        if (isBlankOrComment(buffer)) continue;
        if (isBlockEnd(buffer)) return;
        const std::string entry = firstWord(buffer).substr(0, kListEntryWidth);
        ++entryLines;
        if (alreadyHeld + entryLines > kMaxListEntries) return;
        list.push_back(entry);
    }
}

void readQthBlock(Reader& r) {
    // Unlike the name blocks, a later QTH block replaces the places of an earlier one.
    r.settings().qthList.clear();
    std::string buffer;
    while (r.next(buffer)) {
        // Also catches blank lines, since npos is larger than any column. From here on the line is
        // known to have a first character, which the search for the name relies on.
        if (buffer.find_first_not_of(' ', 0) >= kConfigLineColumns - 1) continue;
        // A '#' anywhere drops the whole line, even behind a complete entry.
        if (buffer.find('#') != std::string::npos) continue;
        if (isBlockEnd(buffer)) return;
        // Places past the 32nd are skipped unchecked, but reading goes on to END, so that they are
        // not taken for key lines.
        if (int(r.settings().qthList.size()) >= kMaxListEntries) continue;
        // Carries the position from field to field, so the three must be read in this order: name
        // and longitude each up to a comma, latitude up to a semicolon, as in "MUNICH, 11.6,
        // 48.1;".
        std::size_t next = 0;
        const std::size_t nameStart = buffer.find_first_not_of(' ');
        const auto name = textValue(fieldText(buffer, nameStart, ',', &next), kSiteNameWidth);
        if (!name) r.fail("observer name");
        const auto longitudeDeg = singleValue(fieldText(buffer, next, ',', &next));
        if (!longitudeDeg || std::fabs(*longitudeDeg) > kMaxLongitudeDeg)
            r.fail("observer longitude");
        const auto latitudeDeg = singleValue(fieldText(buffer, next, ';', &next));
        if (!latitudeDeg || std::fabs(*latitudeDeg) > kMaxLatitudeDeg) r.fail("observer latitude");
        // The line has no field for the height, so it is 0.
        r.settings().qthList.push_back({*name, *longitudeDeg, *latitudeDeg, 0});
    }
}

// Parses the value by the rule's kind and stores it. afterKey is the column behind the key in
// buffer; a block kind ignores the rest of this line and reads on from the next.
void applyKey(Reader& r, const KeyRule& rule, const std::string& buffer, std::size_t afterKey) {
    const std::string value = valueText(buffer, afterKey);
    switch (rule.kind) {
        case Kind::Text: {
            // The width is that of a whole line; the shorter limits of CALL and the locators are
            // applied in their rules.
            const auto text = textValue(value, kConfigLineColumns);
            if (!text) r.fail(rule.message);
            rule.apply(r, Value{*text});
            break;
        }
        case Kind::Command: {
            // The command as written, not in capitals: file names and arguments keep their case.
            const std::string written = valueText(r.file.asWritten(), afterKey);
            // Checked here because the two command rules use the result of commandWords without
            // testing it. afterKey was found in the other form of the line, so both must agree
            // column by column.
            if (!commandWords(written)) r.fail(rule.message);
            rule.apply(r, Value{written});
            break;
        }
        case Kind::RealOrAuto:
            if (value == kAutoValue) {
                rule.apply(r, Value{std::string(kAutoValue)});
                break;
            }
            // Anything but AUTO has to be a number.
            [[fallthrough]];
        case Kind::Real: {
            const auto number = realValue(value);
            if (!number) r.fail(rule.message);
            rule.apply(r, Value{{}, *number});
            break;
        }
        case Kind::Integer: {
            const auto number = integerValue(value);
            if (!number) r.fail(rule.message);
            // Integers travel in the same field as reals; the rule converts them back.
            rule.apply(r, Value{{}, static_cast<long double>(*number)});
            break;
        }
        case Kind::YesNo: {
            const auto on = yesNoValue(value);
            if (!on) r.fail(rule.message);
            r.settings().*rule.flag = *on;
            break;
        }
        case Kind::SequenceBlock:
            readNameBlock(r, r.settings().sequenceList);
            break;
        case Kind::OrderBlock:
            readNameBlock(r, r.settings().orderList);
            break;
        case Kind::QthBlock:
            readQthBlock(r);
            break;
    }
}

// Locators and coordinates of both stations, once the whole file is read.
void deriveStations(Settings& t, std::array<orbit::Observer, 3>& observers) {
    orbit::Observer& station = observers[orbit::kStation1];
    orbit::Observer& second = observers[orbit::kStation2];
    // A locator wins over LONGITUDE and LATITUDE wherever they stand in the file; without one, the
    // locator is worked out from the coordinates.
    if (!t.locator.empty())
        geo::locatorToLonLat(t.locator, station.longitude, station.latitude);
    else
        t.locator = geo::lonLatToLocator(station.longitude, station.latitude);
    if (!t.locator2.empty()) {
        geo::locatorToLonLat(t.locator2, second.longitude, second.latitude);
    } else {
        // Without LOCATOR2 the second station is a copy of the first. This must follow the step
        // above, which completes the coordinates and locator copied here.
        second.longitude = station.longitude;
        second.latitude = station.latitude;
        second.altitude = station.altitude;
        t.locator2 = t.locator;
    }
}

}  // namespace

std::string configErrorLine(bool english, const std::string& fileName, const std::string& message,
                            int lineNumber) {
    return fileName + " : " + (english ? "line  " : "Zeile ") + std::to_string(lineNumber) + " : " +
           message;
}

void configError(bool english, const std::string& fileName, const std::string& message,
                 int lineNumber) {
    throw FatalError(configErrorLine(english, fileName, message, lineNumber));
}

void loadSettings(Settings& settings, std::array<orbit::Observer, 3>& observers,
                  long double& incrementMinutes, orbit::MathFunctions& math) {
    // When the file cannot be opened, the error uses the caller's language and line number 0, as
    // no line has been read.
    const auto file = platform::TextReader::open(kFileName);
    // The file name is written once before the error line, so it shows twice.
    if (!file)
        throw FatalError(std::string(kFileName) + " " +
                         configErrorLine(settings.english, kFileName,
                                         settings.english ? "not found!" : "nicht gefunden!", 0));
    // Filled by position, so the order of Reader's members matters.
    Reader r{settings, observers, incrementMinutes, KeyLineFile(*file)};
    std::string buffer;
    while (r.next(buffer)) {
        const auto keyLine = parseKeyLine(buffer);
        if (!keyLine) continue;
        // Unknown keys are passed over without an error.
        if (const KeyRule* rule = ruleFor(keyLine->key))
            applyKey(r, *rule, buffer, keyLine->afterKey);
    }
    deriveStations(settings, observers);
    // Must wait for the whole file, since COPRO387 and MODEL may come in either order.
    math = orbit::mathFunctionsFor(settings.copro387, settings.orbitModel);
}

}  // namespace files
