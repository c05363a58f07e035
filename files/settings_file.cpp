/*
 * Reads satellit.ini into the program state, one key line at a time. The key selects a rule from a
 * table, the rule's kind decides how the value is parsed, and the result goes to the rule's
 * function or into a yes/no flag. Block keys take their following lines from the same reader, so
 * the main loop carries on where the block stopped. Locators and coordinates are completed only
 * after the last line, because they depend on several keys. A bad value ends the load with a
 * FatalError naming the line.
 */
#include "files/settings_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "files/key_line.h"
#include "geo/locator.h"
#include "orbit/math_functions.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "state/fatal_error.h"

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

struct Message {
    std::string_view english;
    std::string_view german;
};

enum class Kind { Real, Integer, YesNo, Text, SequenceBlock, QthBlock, OrderBlock };

// Declared ahead because the Apply signature needs the name before the struct is defined.
struct Reader;
// A value already read by its kind's rule: the text of a text key, the number of a real or
// integer key.
struct Value {
    std::string text;
    long double number = 0;
};
using Apply = void (*)(Reader& r, const Value& value);

// A rule fills either apply or flag to suit its kind, since applyKey uses them without a null
// test; the block kinds need neither. An empty second name means the key has no alias.
struct KeyRule {
    std::string_view names[2];
    Kind kind;
    Message message;
    Apply apply;                            // reals, integers and texts
    bool state::Settings::*flag = nullptr;  // yes/no keys
};

// The state of one pass over the file.
struct Reader {
    // Values go straight into the program state, so those read before a failing line stay set.
    state::ProgramState& s;
    KeyLineFile file;

    state::Settings& settings() { return s.settings; }
    // Observer 1 is the user's own station; observer 2 is the second one, filled in by
    // deriveStations.
    state::Observer& station() { return s.observers[1]; }

    // Being noreturn, it lets callers dereference an optional right after the check that calls it.
    // The language is the one in force at that moment, so an ENGLISH line affects the messages for
    // the lines after it.
    [[noreturn]] void fail(const Message& m) const {
        configError(s, kFileName, std::string(s.settings.english ? m.english : m.german),
                    file.lineNumber());
    }
    [[noreturn]] void fail(std::string_view sameInBoth) const {
        configError(s, kFileName, std::string(sameInBoth), file.lineNumber());
    }

    // The main loop and the block readers share this position and line counter, so errors inside a
    // block carry the right line number.
    bool next(std::string& buffer) { return file.next(buffer); }
};

// A locator value is valid when its first six characters are.
std::string validLocator(Reader& r, const std::string& value, const Message& m) {
    // Longer text is cut before the test, so JN58TDXY is accepted and stored as JN58TD.
    const std::string locator = value.substr(0, kLocatorWidth);
    if (!geo::locatorValid(locator)) r.fail(m);
    return locator;
}

const KeyRule kRules[] = {
    {{"CALL", ""},
     Kind::Text,
     {"Call expected/invalid!!!", "Call falsch/fehlend!!!"},
     [](Reader& r, const Value& v) { r.settings().call = v.text.substr(0, kCallWidth); }},
    {{"LOCATOR", ""},
     Kind::Text,
     {"LOCATOR expected!!!", "Locator fehlt!!!"},
     [](Reader& r, const Value& v) {
         // The rule's own message covers a value that cannot be read as text; this one is for text
         // that is not a valid locator.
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
         const long double heightM = v.number;
         // Zero is accepted; only negative heights are refused.
         if (heightM < 0) r.fail(Message{"HEIGHT to small!!!", "Höhe zu klein!!!"_cp});
         r.station().altitude = heightM;
     }},
    {{"LONGITUDE", ""},
     Kind::Real,
     {"Bad LONGITUDE!!!", "Länge falsch!!!"_cp},
     [](Reader& r, const Value& v) { r.station().longitude = v.number; }},
    {{"LATITUDE", ""},
     Kind::Real,
     {"Bad LATITUDE!!!", "Breite falsch!!!"},
     [](Reader& r, const Value& v) { r.station().latitude = v.number; }},
    {{"POINTS", "PUNKTE"},
     Kind::Integer,
     {"Bad POINTS!!", "POINTS falsch!!!"},
     [](Reader& r, const Value& v) {
         // Values out of range are corrected without an error: 10 becomes 25 and 400 becomes 255.
         r.settings().footprintPoints =
             std::clamp(int(v.number), kMinFootprintPoints, kMaxFootprintPoints);
     }},
    {{"TIME", "ZEIT"},
     Kind::Real,
     {"Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
     [](Reader& r, const Value& v) {
         const long double hours = v.number;
         // The range is checked before the fraction is dropped, so 12.5 is refused although it
         // would truncate to 12.
         if (hours < -kMaxTimeShiftHours || hours > kMaxTimeShiftHours)
             r.fail(Message{"Timeshift to large (-12..+12)",
                            "Zeitverschiebung zu groß (-12..+12)"_cp});
         // Whole hours only, truncated toward zero, then turned into days: 5.5 gives 5/24 and -1.5
         // gives -1/24.
         r.settings().timeShiftDays = std::trunc(hours) / 24;
     }},
    {{"INCREMENT", ""},
     Kind::Real,
     {"Bad INCREMENT!!!", "INCREMENT falsch!!!"},
     [](Reader& r, const Value& v) {
         const long double seconds = v.number;
         r.settings().incrementSeconds = seconds;
         // The step is held in two units that must agree: 90 seconds here is 1.5 minutes for the
         // prediction.
         r.s.prediction.incrementMinutes = seconds / 60;
     }},
    {{"AOS", ""}, Kind::YesNo, {"Bad AOS!!!", "AOS falsch!!!"}, nullptr, &state::Settings::aosOn},
    {{"SOUND", ""},
     Kind::YesNo,
     {"Bad SOUND!!!", "SOUND falsch!!!"},
     nullptr,
     &state::Settings::soundOn},
    {{"SPUR", "TRACK"},
     Kind::YesNo,
     {"Bad TRACK!!!", "SPUR falsch!!!"},
     nullptr,
     &state::Settings::trackOn},
    {{"FLECK", "FOOTPRINT"},
     Kind::YesNo,
     {"Bad FOOTPRINT!!!", "FLECK falsch!!!"},
     nullptr,
     &state::Settings::footprintOn},
    {{"CHECKSUM", "CHECKSUMME"},
     Kind::YesNo,
     {"Bad CHECKSUM!!!", "CHECKSUMME falsch!!!"},
     nullptr,
     &state::Settings::checksumOn},
    {{"COPRO387", ""},
     Kind::YesNo,
     {"Bad COPRO387!!!", "COPRO387 falsch!!!"},
     nullptr,
     &state::Settings::copro387},
    {{"MILES", "MEILEN"},
     Kind::YesNo,
     {"Bad MILES!!!", "MILEN falsch!!!"},
     nullptr,
     &state::Settings::milesOn},
    {{"ENGLISH", ""},
     Kind::YesNo,
     {"Bad ENGLISH!!!", "ENGLISH falsch!!!"},
     nullptr,
     &state::Settings::english},
    {{"MONO", ""}, Kind::YesNo, {"Bad MONO!!!", "MONO falsch!!!"}, nullptr, &state::Settings::mono},
    {{"TERMINATOR", ""},
     Kind::YesNo,
     {"Bad TERMINATOR!!!", "TERMINATOR falsch!!!"},
     nullptr,
     &state::Settings::terminatorOn},
    {{"ROTOR", ""},
     Kind::YesNo,
     {"Bad ROTOR!!!", "ROTOR falsch!!!"},
     nullptr,
     &state::Settings::rotorOn},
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

// The comparison is exact and the first match wins. The alias is tested only when it is not empty,
// so an empty key cannot match a rule without one. Null means an unknown key.
const KeyRule* ruleFor(std::string_view key) {
    for (const KeyRule& rule : kRules)
        if (key == rule.names[0] || (!rule.names[1].empty() && key == rule.names[1])) return &rule;
    return nullptr;
}

// A SEQUENCE or ORDER block. A 33rd entry line is dropped and ends the block; the lines
// after it are key lines again.
void readNameBlock(Reader& r, std::vector<std::string>& list) {
    std::string buffer;
    int entryLines = 0;
    // Entries from an earlier block of the same key count toward the limit, as the list is not
    // cleared. With 30 held, two more are taken and the third ends the block.
    const int alreadyHeld = int(list.size());
    while (r.next(buffer)) {
        if (isBlankOrComment(buffer)) continue;
        const std::string entry = firstWord(buffer).substr(0, kListEntryWidth);
        // END anywhere in the shortened word closes the block, so an entry such as LEGEND does
        // too. The word is cut to 11 characters first, and an END beyond that is not seen.
        if (entry.find("END") != std::string::npos) return;
        ++entryLines;
        if (alreadyHeld + entryLines > state::kMaxListEntries) return;
        list.push_back(entry);
    }
}

void readQthBlock(Reader& r) {
    // A later QTH block replaces the earlier one, unlike SEQUENCE and ORDER, which append.
    r.settings().qthList.clear();
    std::string buffer;
    while (r.next(buffer)) {
        // An all-blank line gives npos, which also passes this comparison, so blank lines are
        // skipped here.
        if (buffer.find_first_not_of(' ', 0) >= kConfigLineColumns - 1) continue;
        // A # anywhere drops the whole line. Testing it before END keeps a commented-out END from
        // closing the block.
        if (buffer.find('#') != std::string::npos) continue;
        if (buffer.find("END") != std::string::npos) return;
        // A full list keeps reading up to END, so that the surplus places are not taken for key
        // lines.
        if (int(r.settings().qthList.size()) >= state::kMaxListEntries) continue;
        std::size_t next = 0;
        const std::size_t nameStart = buffer.find_first_not_of(' ');
        // Each field leaves in next the position where the following one starts, so the three
        // reads must stay in this order: name, longitude, latitude.
        const auto name = textValue(fieldText(buffer, nameStart, ',', &next), kSiteNameWidth);
        if (!name) r.fail("observer name");
        const auto longitudeDeg = singleValue(fieldText(buffer, next, ',', &next));
        if (!longitudeDeg) r.fail("observer longitude");
        const auto latitudeDeg = singleValue(fieldText(buffer, next, ';', &next));
        if (!latitudeDeg) r.fail("observer latitude");
        // The entry has no height field, so the height is set to 0.
        r.settings().qthList.push_back({*name, *longitudeDeg, *latitudeDeg, 0});
    }
}

// Parses the value by the rule's kind and fails with the rule's message before anything is stored.
// For a block key it returns once the block has been consumed.
void applyKey(Reader& r, const KeyRule& rule, const std::string& buffer, std::size_t afterKey) {
    const std::string value = valueText(buffer, afterKey);
    switch (rule.kind) {
        case Kind::Text: {
            // The limit here is the full line width; the narrower cuts, such as 13 characters for
            // the call, are made by the rule's function.
            const auto text = textValue(value, kConfigLineColumns);
            if (!text) r.fail(rule.message);
            rule.apply(r, Value{*text});
            break;
        }
        case Kind::Real: {
            const auto number = realValue(value);
            if (!number) r.fail(rule.message);
            rule.apply(r, Value{{}, *number});
            break;
        }
        case Kind::Integer: {
            const auto number = integerValue(value);
            if (!number) r.fail(rule.message);
            rule.apply(r, Value{{}, static_cast<long double>(*number)});
            break;
        }
        case Kind::YesNo: {
            const auto on = yesNoValue(value);
            if (!on) r.fail(rule.message);
            // The flag is a pointer to a member of Settings, so one case serves all the yes/no
            // keys.
            r.settings().*rule.flag = *on;
            // This flag also decides which math functions are in use, so the selection is renewed
            // as soon as it changes.
            if (rule.flag == &state::Settings::copro387) orbit::selectMathFunctions(r.s);
            // The forms' yes/no texts follow the language; the start-up rebuilds the dialog
            // labels once the file is read.
            if (rule.flag == &state::Settings::english) r.s.kit.yesNoEnglish = *on;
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
void deriveStations(state::ProgramState& s) {
    // A given locator overrides LONGITUDE and LATITUDE wherever they stand in the file, which is
    // why this waits for the end. Without one, the locator is computed from the coordinates. The
    // station's height is untouched either way.
    state::Settings& t = s.settings;
    state::Observer& station = s.observers[1];
    state::Observer& second = s.observers[2];
    if (!t.locator.empty())
        geo::locatorToLonLat(t.locator, station.longitude, station.latitude);
    else
        t.locator = geo::lonLatToLocator(station.longitude, station.latitude);
    // LOCATOR2 sets the second station's longitude and latitude but not its altitude.
    if (!t.locator2.empty()) {
        geo::locatorToLonLat(t.locator2, second.longitude, second.latitude);
    } else {
        // Without LOCATOR2 the second station becomes a copy of the first, so the first must
        // already be complete, locator included.
        second.longitude = station.longitude;
        second.latitude = station.latitude;
        second.altitude = station.altitude;
        t.locator2 = t.locator;
    }
}

}  // namespace

// Builds text such as "satellit.ini : line  12 : Bad AOS!!!". The two blanks after "line" make it
// as wide as "Zeile ".
std::string configErrorLine(const state::ProgramState& s, const std::string& fileName,
                            const std::string& message, int lineNumber) {
    return fileName + " : " + (s.settings.english ? "line  " : "Zeile ") +
           std::to_string(lineNumber) + " : " + message;
}

// Does not return; the callers rely on the exception to stop them from using a bad value.
void configError(const state::ProgramState& s, const std::string& fileName,
                 const std::string& message, int lineNumber) {
    throw state::FatalError(configErrorLine(s, fileName, message, lineNumber));
}

// A missing settings file is fatal, unlike a missing observer list. That error is reported with
// line number 0, as no line has been read.
void loadSettings(state::ProgramState& s) {
    const auto file = platform::TextReader::open(kFileName);
    // The file name is written once before the error line, so it shows twice.
    if (!file)
        throw state::FatalError(
            std::string(kFileName) + " " +
            configErrorLine(s, kFileName, s.settings.english ? "not found!" : "nicht gefunden!",
                            0));
    Reader r{s, KeyLineFile(*file)};
    std::string buffer;
    while (r.next(buffer)) {
        const auto keyLine = parseKeyLine(buffer);
        if (!keyLine) continue;
        // An unknown key is ignored without a message, so a misspelt one leaves its setting as it
        // was.
        if (const KeyRule* rule = ruleFor(keyLine->key))
            applyKey(r, *rule, buffer, keyLine->afterKey);
    }
    deriveStations(s);
    // Repeated here so that the selection is also made when the file has no COPRO387 line.
    orbit::selectMathFunctions(s);
}

}  // namespace files
