/*
 * Turns the key lines of a batch file into s.batch, and sets the step and the orbit model in
 * s.settings. readBatchFile takes each line along the same path: ruleFor finds the key's row in
 * kRules, convert checks the value by the row's Kind, and the row's apply function stores it.
 * Values are stored as the lines are read, so a later line overwrites an earlier one with the same
 * key. An error throws from wherever it is found. finishJob comes last because it needs the
 * outcome of the whole file.
 */
#include "app/batch_file.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "files/element_file.h"
#include "files/fatal_error.h"
#include "files/key_line.h"
#include "files/settings.h"
#include "files/settings_file.h"
#include "orbit/day_number.h"
#include "platform/file_system.h"
#include "prediction/listing_file.h"
#include "state/model_setup.h"

namespace app {

namespace {

constexpr const char* kErrorFileName = "Batchdatei";
constexpr std::size_t kNameWidth = 11;
constexpr std::size_t kTextWidth = 30;
constexpr long double kSecondsPerMinute = 60;
constexpr long double kSecondsPerDay = 86400;

// Both languages are kept, since the choice between them is made only when fail builds the error
// line.
struct Message {
    std::string_view english;
    std::string_view german;
};

enum class Kind { Text, Integer, CatalogNumber, Real, YesNo };

struct Reader {
    state::ProgramState& s;
    files::KeyLineFile file;

    // Does not return, so callers may use a value right after the check that called it.
    [[noreturn]] void fail(const Message& m) const {
        batchError(s, std::string(s.settings.english ? m.english : m.german), file.lineNumber());
    }
};

// Each value has been converted by its kind's rule before it is applied.
struct Value {
    // convert fills only the field that belongs to the rule's kind; the others keep their
    // defaults.
    std::string text;
    long double number = 0;
    bool yes = false;
};

// The second name is empty when a key has one spelling. apply is a plain function pointer, so the
// lambdas in kRules cannot capture; they reach the state through the Reader and their message
// through the rule.
struct KeyRule {
    std::string_view names[2];
    Kind kind;
    Message message;
    void (*apply)(Reader& r, const KeyRule& rule, const Value& v);
};

// DOS ignored trailing blanks in a name; anything else that is not a plain name is refused,
// so that the listing stays inside OUTPUT.
void applyOutputFile(Reader& r, const KeyRule& rule, const Value& v) {
    // The cut to the listing width comes before the trimming, so blanks that the cut leaves at the
    // end go too.
    std::string name = v.text.substr(0, prediction::kListingNameWidth);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // "-" is standard output, for a pipe.
    r.s.batch.toStandardOutput = name == "-";
    // Returns before the plain-name check below. A later OUTFILE line with an ordinary name clears
    // the flag again.
    if (r.s.batch.toStandardOutput) {
        r.s.batch.outputFile = name;
        return;
    }
    if (!prediction::plainListingName(name)) r.fail(rule.message);
    r.s.batch.outputFile = name;
}

// YYYY-MM-DD HH:MM, a date of a year the dialog's two-digit year reaches (1957 to 2056).
void applyStart(Reader& r, const KeyRule& rule, const Value& v) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, length = 0;
    const std::string& t = v.text;
    // %n stores the number of characters read and is not counted in sscanf's result, hence 5 and
    // not 6. In "2024-03-01 12:5x" all five numbers are found, but only 15 characters are read, so
    // it is refused.
    const bool shaped = t.size() == 16 && t[4] == '-' && t[7] == '-' && t[10] == ' ' &&
                        t[13] == ':' &&
                        std::sscanf(t.c_str(), "%4d-%2d-%2d %2d:%2d%n", &year, &month, &day, &hour,
                                    &minute, &length) == 5 &&
                        length == 16 && t.find_first_not_of("0123456789-: ") == std::string::npos;
    constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The order matters: the month's range is tested before it indexes kDaysInMonth. The table
    // gives February 29 days and a common year takes one off, so 2023-02-29 fails against 28 and
    // 2024-02-29 passes.
    if (!shaped || year < 1957 || year > 2056 || month < 1 || month > 12 || day < 1 ||
        day > kDaysInMonth[month - 1] - (month == 2 && !leap ? 1 : 0) || hour > 23 || minute > 59)
        r.fail(rule.message);
    prediction::BatchJob& job = r.s.batch;
    job.startGiven = true;
    job.startYear = year, job.startMonth = month, job.startDay = day;
    job.startHour = hour, job.startMinute = minute;
}

constexpr Message kSatelliteMessage{"Satellite name expected/invalid!!!",
                                    "Satellitenname falsch/fehlend!!!"};

const KeyRule kRules[] = {
    {{"SATELLIT", "SATELLITE"},
     Kind::Text,
     kSatelliteMessage,
     [](Reader& r, const KeyRule&, const Value& v) {
         // The short name is cut to 11 characters, while satelliteText keeps the converted text
         // whole. finishJob pads the short one.
         r.s.batch.satelliteName = v.text.substr(0, kNameWidth);
         r.s.batch.satelliteText = v.text;
     }},
    {{"KATALOG", "CATALOG"},
     Kind::CatalogNumber,
     kSatelliteMessage,
     [](Reader& r, const KeyRule&, const Value& v) {
         // A number of 0 counts as no catalogue number in finishJob.
         r.s.batch.catalogNumber = std::int32_t(v.number);
     }},
    {{"OUTFILE", ""},
     Kind::Text,
     {"OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
     applyOutputFile},
    {{"INCREMENT", ""},
     Kind::Real,
     {"Bad INCREMENT!!!", "INCREMENT falsch!!!"},
     [](Reader& r, const KeyRule& rule, const Value& v) {
         // Written as a negated <= so that a NaN, for which every such comparison is false, is
         // refused as well.
         if (!(std::fabs(v.number) <= files::kMaxIncrementSeconds)) r.fail(rule.message);
         // A step of 0 or below, or one too small to move the clock, would never end the job.
         if (!orbit::stepMovesClock(v.number / kSecondsPerDay)) r.fail(rule.message);
         // The same step is stored in two units: INCREMENT = 120 gives 120 seconds in the settings
         // and 2 minutes in the job.
         r.s.settings.incrementSeconds = v.number;
         r.s.batch.incrementMinutes = v.number / kSecondsPerMinute;
     }},
    {{"MINIMUM_ELEVATION", ""},
     Kind::Real,
     {"Bad MINIMUM_ELEVATION!!!", "MINIMUM_ELEVATION falsch!!!"},
     [](Reader& r, const KeyRule&, const Value& v) { r.s.batch.minElevationDeg = v.number; }},
    {{"MAXIMUM_ELEVATION", ""},
     Kind::Real,
     {"Bad MAXIMUM_ELEVATION!!!", "MAXIMUM_ELEVATION falsch!!!"},
     [](Reader& r, const KeyRule&, const Value& v) { r.s.batch.maxElevationDeg = v.number; }},
    {{"KURZFORM", "SHORT_OUTPUT"},
     Kind::YesNo,
     {"Bad KURZFORM!!!", "KURZFORM falsch!!!"},
     [](Reader& r, const KeyRule&, const Value& v) { r.s.batch.shortOutput = v.yes; }},
    {{"VISUELL", "VISUAL"},
     Kind::YesNo,
     {"Bad VISUELL!!!", "VISUELL falsch!!!"},
     [](Reader& r, const KeyRule&, const Value& v) { r.s.batch.visualOnly = v.yes; }},
    {{"MODEL", ""},
     Kind::Text,
     {"Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"},
     [](Reader& r, const KeyRule& rule, const Value& v) {
         const auto model = files::orbitModelNamed(v.text);
         if (!model) r.fail(rule.message);
         r.s.settings.orbitModel = *model;
         // Must follow the assignment, since it is handed only the state and can see the new model
         // only there.
         state::selectMathFunctions(r.s);
     }},
    {{"FORMAT", ""},
     Kind::Text,
     {"Bad FORMAT!!! (TEXT, CSV)", "FORMAT falsch!!! (TEXT, CSV)"},
     [](Reader& r, const KeyRule& rule, const Value& v) {
         // Both words set the flag, so a later FORMAT = TEXT takes back an earlier CSV.
         if (v.text != "CSV" && v.text != "TEXT") r.fail(rule.message);
         r.s.batch.csv = v.text == "CSV";
     }},
    {{"START", ""},
     Kind::Text,
     {"Bad START!!! (YYYY-MM-DD HH:MM)", "START falsch!!! (JJJJ-MM-TT HH:MM)"},
     applyStart},
    {{"HOURS", "STUNDEN"},
     Kind::Integer,
     {"Bad HOURS!!! (0..24)", "STUNDEN falsch!!! (0..24)"},
     [](Reader& r, const KeyRule& rule, const Value& v) {
         if (v.number < 0 || v.number > 24) r.fail(rule.message);
         r.s.batch.hours = int(v.number);
     }},
    {{"MINUTES", "MINUTEN"},
     Kind::Integer,
     {"Bad MINUTES!!! (0..60)", "MINUTEN falsch!!! (0..60)"},
     [](Reader& r, const KeyRule& rule, const Value& v) {
         if (v.number < 0 || v.number > 60) r.fail(rule.message);
         r.s.batch.minutes = int(v.number);
     }},
    {{"TAGE", "DAYS"},
     Kind::Integer,
     {"Bad TAGE/DAYS!!!", "TAGE/DAYS falsch!!!"},
     [](Reader& r, const KeyRule&, const Value& v) {
         // A number below 1 is raised to 1 instead of being refused: both 0 and -3 give one day.
         r.s.batch.days = v.number < 1 ? 1 : int(v.number);
     }},
};

// The empty second name is never compared; otherwise an empty key would match the first rule that
// has a single name. The pointer leads into the static table and stays valid.
const KeyRule* ruleFor(std::string_view key) {
    for (const KeyRule& rule : kRules)
        if (key == rule.names[0] || (!rule.names[1].empty() && key == rule.names[1])) return &rule;
    return nullptr;
}

Value convert(Reader& r, const KeyRule& rule, const std::string& text) {
    Value v;
    switch (rule.kind) {
        case Kind::Text: {
            const auto value = files::textValue(text, kTextWidth);
            if (!value) r.fail(rule.message);
            v.text = *value;
            break;
        }
        case Kind::Integer: {
            const auto value = files::integerValue(text);
            if (!value) r.fail(rule.message);
            v.number = *value;
            break;
        }
        case Kind::CatalogNumber: {
            // 32 bits, as everywhere else in the program: catalogue numbers passed 32767 long ago;
            // the Alpha-5 form ("A0544") as two-line sets write numbers from 100000.
            const auto value = files::catalogNumberValue(files::upperCaseAscii(text));
            if (!value) r.fail(rule.message);
            v.number = *value;
            break;
        }
        case Kind::Real: {
            const auto value = files::realValue(text);
            if (!value) r.fail(rule.message);
            v.number = *value;
            break;
        }
        case Kind::YesNo: {
            const auto value = files::yesNoValue(text);
            if (!value) r.fail(rule.message);
            v.yes = *value;
            break;
        }
    }
    return v;
}

// Whether the last part of a path names an extension, as "JOB.INI" or "./jobs/noaa.bat" do.
bool hasExtension(const std::string& name) {
    const std::size_t base =
        name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1;
    // The dot must lie beyond the start of the last part. In "./jobs/noaa.bat" that part starts at
    // 7 and the dot is at 11, so there is an extension; "./jobs/noaa" has its last dot at 0 and
    // has none, nor has ".profile".
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string::npos && dot > base;
}

// A name with an extension is taken as written; DOS's ".INI" is tried only for a name
// without one.
std::unique_ptr<platform::TextReader> openBatchFile(const state::ProgramState& s,
                                                    const std::string& name) {
    if (auto file = platform::TextReader::open(name)) return file;
    const std::string tried = hasExtension(name) ? name : name + ".INI";
    if (tried != name)
        if (auto file = platform::TextReader::open(tried)) return file;
    // Names the last name tried, so a missing JOB is reported as JOB.INI. The line number is 0
    // because no line has been read.
    batchError(s, tried + (s.settings.english ? " not found!" : " nicht gefunden!"), 0);
}

void finishJob(prediction::BatchJob& job) {
    // Taken before the padding below, after which the name would never be empty.
    job.satelliteGiven = !job.satelliteName.empty() || job.catalogNumber != 0;
    job.satelliteName.resize(kNameWidth, ' ');
    if (job.outputFile.size() > prediction::kListingNameWidth)
        job.outputFile.resize(prediction::kListingNameWidth);
    // The catalogue number wins over the name wherever the two lines stood in the file. Without
    // one, "NOAA 19" stays as 7 characters and 4 blanks.
    if (job.catalogNumber != 0) {
        job.satelliteName.clear();
        job.satelliteText.clear();
    }
}

}  // namespace

// The language is that of s.settings at the time of the call. runProgram catches the exception and
// shows the line.
void batchError(const state::ProgramState& s, const std::string& message, int lineNumber) {
    throw files::FatalError(
        files::configErrorLine(s.settings.english, kErrorFileName, message, lineNumber));
}

// SATELLIT.INI must have been loaded before, as INCREMENT and MODEL are meant to replace its
// values for this job. Keys that the file leaves out keep what s.batch already holds.
void readBatchFile(state::ProgramState& s, const std::string& name) {
    // Declared before the Reader and so destroyed after it, which keeps the open file alive while
    // lines are read from it.
    const auto file = openBatchFile(s, name);
    Reader r{s, files::KeyLineFile(*file)};
    std::string buffer;
    while (r.file.next(buffer)) {
        const auto keyLine = files::parseKeyLine(buffer);
        if (!keyLine) continue;
        const KeyRule* rule = ruleFor(keyLine->key);
        // A key that is not in kRules is passed over without an error, like a line that holds no
        // key.
        if (!rule) continue;
        const Value v = convert(r, *rule, files::valueText(buffer, keyLine->afterKey));
        rule->apply(r, *rule, v);
    }
    finishJob(s.batch);
}

}  // namespace app
