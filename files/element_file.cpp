#include "files/element_file.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "files/omm_records.h"
#include "files/satellite_names.h"
#include "files/settings_file.h"
#include "orbit/sun_entry.h"
#include "platform/cp437.h"
#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"

namespace files {

namespace {

// The error lines name a file in small letters ("elemente.dat : line  3 : ...").
std::string lowerCaseName(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}
constexpr std::size_t kLineColumns = 80;
constexpr std::size_t kLine2Columns = 69;
constexpr std::size_t kNameWidth = 11;
constexpr int kProgressRow = 8;
constexpr int kProgressColumn = 12;
constexpr int kErrorRowBase = 9;
constexpr int kErrorRows = 10;
constexpr int kErrorColumn = 2;
constexpr int kErrorToneHz = 1000;
constexpr int kErrorToneMs = 100;
constexpr int kErrorPauseMs = 1000;

// Keyword-form keys, compared exactly with the text before the colon.
enum class Key {
    Catalog,
    Inclination,
    Raan,
    Eccentricity,
    ArgPerigee,
    MeanAnomaly,
    MeanMotion,
    DecayRate,
    EpochRev
};

struct KeywordRule {
    std::string_view key;
    Key field;
    std::string_view message;  // the same in both languages
};

// Every key here takes a single number. SATELLITE and EPOCH TIME are missing because they are
// handled separately, and a new row also needs its case in readKeyword's switch.
constexpr KeywordRule kKeywordRules[] = {
    {"CATALOG NUMBER", Key::Catalog, "Katalognummer falsch!!!"},
    {"INCLINATION", Key::Inclination, "Inclination falsch!!!"},
    {"RA OF NODE", Key::Raan, "RAAN falsch!!!"},
    {"ECCENTRICITY", Key::Eccentricity, "Eccentricity falsch!!!"},
    {"ARG OF PERIGEE", Key::ArgPerigee, "Arg of perigee falsch!!!"},
    {"MEAN ANOMALY", Key::MeanAnomaly, "Mean anomaly falsch!!!"},
    {"MEAN MOTION", Key::MeanMotion, "Mean motion falsch!!!"},
    {"DECAY RATE", Key::DecayRate, "Decay rate falsch!!!"},
    {"EPOCH REV", Key::EpochRev, "Epoch rev falsch!!!"},
};

// The line as the element reader looks at it: at most 80 characters (the reader takes no
// more), upper case.
void makeElementLine(std::string& line) {
    if (line.size() > kLineColumns) line.resize(kLineColumns);
    for (char& c : line) c = char(platform::asciiUpper(std::uint8_t(c)));
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// The key of a line: "1" for element line 1, else the text before the first colon; a view
// into the line.
std::string_view keyOf(const std::string& line, std::size_t& valueStart) {
    if (line.size() >= 2 && line[0] == '1' && line[1] == ' ') {
        valueStart = 2;
        return "1";
    }
    const std::size_t start = line.find_first_not_of(' ');
    const std::size_t colon = line.find(':');
    if (start == std::string::npos) {
        valueStart = line.size();
        return {};
    }
    if (colon == std::string::npos) {
        valueStart = line.size();
        return std::string_view(line).substr(start,
                                             kLineColumns - 1 - std::min(start, kLineColumns - 1));
    }
    valueStart = colon + 1;
    return start < colon ? std::string_view(line).substr(start, colon - start) : std::string_view();
}

class ElementReader {
  public:
    ElementReader(textui::TextKit& kit, const Settings& settings, orbit::SatelliteCatalog& catalog,
                  platform::TextReader& file, const std::string& fileName)
        : kit_(kit),
          settings_(settings),
          catalog_(catalog),
          file_(file),
          errorFileName_(lowerCaseName(fileName)) {}

    void run() {
        // Both buffers keep their room from line to line; the line read becomes the previous.
        std::string previous;
        std::string line;
        while (true) {
            if (file_.readLine(line, kLineColumns))
                makeElementLine(line);
            else
                line.clear();
            ++lineNumber_;
            if (isBlank(line) && !file_.atEnd()) continue;
            if (!isBlank(line) && line != "ENDE" && line != "END") sawText_ = true;
            std::size_t valueStart = 0;
            const std::string_view key = keyOf(line, valueStart);
            if (key == "1") {
                if (!readTwoLineEntry(previous, line)) break;
            } else if (key == "SATELLITE") {
                if (!beginKeywordEntry(line, valueStart)) break;
            } else {
                readKeyword(key, line, valueStart);
            }
            if (line == "ENDE" || line == "END" || file_.atEnd()) break;
            previous.swap(line);
        }
        closeKeywordEntry();
    }

    // The records of an OMM file, each a new entry; a record that cannot be used is named in
    // the list of rejected sets.
    void runOmm(std::string_view text, OmmForm form) {
        sawText_ = true;
        forEachOmmRecord(text, form, [&](const OmmFields& fields) {
            ++records_;
            OmmSet read = elementSetFromOmm(fields);
            const std::string fullName = read.set.fullName;
            createEntry(fullName.empty() ? std::to_string(read.set.catalogNumber) : fullName);
            if (read.usable) {
                read.set.name = current().name;
                read.set.fullName = fullName;
                current() = std::move(read.set);
            } else {
                reject(TwoLineVerdict::Unusable);
            }
        });
    }

    bool rejectedAny() const { return rejected_ > 0; }
    // Text that is no entry of either form, and no entry: nothing in the file was recognised.
    bool recognisedNothing() const { return sawText_ && catalog_.count() == 0 && rejected_ == 0; }

  private:
    // Slot 0 is the Sun, so count() is also the index of the newest entry. With a count of 0 this
    // would be the Sun itself.
    orbit::ElementSet& current() { return catalog_[catalog_.count()]; }

    // A new entry in the next slot; the catalogue grows with the file.
    void createEntry(std::string_view name) {
        closeKeywordEntry();
        orbit::ElementSet& entry = catalog_.slots.emplace_back();
        std::string_view full = name;
        while (!full.empty() && full.back() == ' ') full.remove_suffix(1);
        entry.fullName = full;
        entry.name = shortNameOf(full);
        progress_.assign(entry.name);
        progress_ += textui::integerText(catalog_.count(), 5);
        textui::gotoXY(kit_, kProgressColumn, kProgressRow);
        textui::writeText(kit_, progress_);
        textui::clearToEndOfLine(kit_);
    }

    bool readTwoLineEntry(const std::string& nameLine, const std::string& line1) {
        createEntry(nameLine);
        if (file_.readLine(line2_, kLine2Columns)) ++lineNumber_;
        // The pair is parsed into the entry as it is judged; a refused entry is dropped.
        const TwoLineVerdict verdict = twoLineSetVerdict(settings_, line1, line2_, current());
        if (verdict == TwoLineVerdict::Accepted) return true;
        reject(verdict);
        return true;
    }

    // The newest entry dropped, with its name in the next error row.
    void reject(TwoLineVerdict verdict) {
        errorRow_ = errorRow_ % kErrorRows + 1;
        textui::gotoXY(kit_, kErrorColumn, kErrorRowBase + errorRow_);
        const char* why = verdict == TwoLineVerdict::Damaged ? " checksum error"
                          : settings_.english                ? " unusable values"
                                                             : " Werte unbrauchbar";
        textui::writeText(kit_, current().name + why);
        textui::beep(kit_, kErrorToneHz, kErrorToneMs);
        catalog_.slots.pop_back();
        ++rejected_;
    }

    bool beginKeywordEntry(const std::string& line, std::size_t valueStart) {
        closeKeywordEntry();
        const std::string name = valueText(line, valueStart, ' ');
        if (name.empty())
            configError(settings_.english, errorFileName_,
                        settings_.english ? "Wrong satellite name!!!" : "Satellitenname falsch!!!",
                        lineNumber_);
        createEntry(name);
        keywordEntryLine_ = lineNumber_;
        return true;
    }

    // A keyword entry must end up with a mean motion the orbit model can use.
    void closeKeywordEntry() {
        if (keywordEntryLine_ == 0) return;
        const int entryLine = keywordEntryLine_;
        keywordEntryLine_ = 0;
        if (!(current().meanMotion > 0))
            configError(settings_.english, errorFileName_, "Mean motion falsch!!!", entryLine);
        // A decay rate larger than the mean motion would drive it below zero within a day.
        if (std::fabs(current().decayRate) > current().meanMotion)
            configError(settings_.english, errorFileName_, "Decay rate falsch!!!", decayRateLine_);
        if (orbitCrossesSurface(current()))
            configError(settings_.english, errorFileName_, "Eccentricity falsch!!!",
                        eccentricityLine_ != 0 ? eccentricityLine_ : entryLine);
    }

    void readKeyword(std::string_view key, const std::string& line, std::size_t valueStart) {
        if (key == "EPOCH TIME") {
            if (catalog_.count() > 0) readEpochTime(line, valueStart);
            return;
        }
        for (const KeywordRule& rule : kKeywordRules) {
            if (key != rule.key) continue;
            // A keyword before the first entry has no entry to fill; the Sun is not touched.
            if (catalog_.count() == 0) return;
            const std::string value = valueText(line, valueStart, ' ');
            const auto fail = [&] {
                configError(settings_.english, errorFileName_, std::string(rule.message),
                            lineNumber_);
            };
            orbit::ElementSet& e = current();
            if (rule.field == Key::Catalog) {
                const auto number = longIntegerValue(value);
                if (!number) fail();
                e.catalogNumber = *number;
                return;
            }
            const auto real = realValue(value);
            if (!real) fail();
            const long double v = *real;
            switch (rule.field) {
                case Key::Inclination:
                    e.inclination = v;
                    break;
                case Key::Raan:
                    e.raan = v;
                    break;
                case Key::Eccentricity:
                    if (!(v >= 0 && v < 1)) fail();
                    e.eccentricity = v;
                    eccentricityLine_ = lineNumber_;
                    break;
                case Key::ArgPerigee:
                    e.argPerigee = v;
                    break;
                case Key::MeanAnomaly:
                    e.meanAnomaly = v;
                    break;
                case Key::MeanMotion:
                    if (!(v >= kMinMeanMotion && v <= kMaxMeanMotion)) fail();
                    e.meanMotion = v;
                    break;
                case Key::DecayRate:
                    if (!(std::fabs(v) <= kMaxMeanMotion)) fail();
                    e.decayRate = v;
                    decayRateLine_ = lineNumber_;
                    break;
                case Key::EpochRev:
                    if (!(std::fabs(v) <= kMaxEpochRev)) fail();
                    e.epochRev = v;
                    break;
                case Key::Catalog:
                    break;
            }
            // Keyword lines may amend the pair read before them: the amended set then gets
            // the final check of a keyword entry, so that no set the model cannot use stays.
            if (keywordEntryLine_ == 0) keywordEntryLine_ = lineNumber_;
            return;
        }
    }

    // YYDDD.ddd: two characters of year, then the day of year up to the next blank. A part
    // that is not a number reads as 0; a day no epoch can have is refused.
    void readEpochTime(const std::string& line, std::size_t valueStart) {
        std::size_t i = std::min(line.find_first_not_of(' ', valueStart), line.size());
        const std::string year = line.substr(i, 2);
        i = std::min(i + 2, line.size());
        const std::string day = line.substr(i, line.find(' ', i) - i);
        const long double dayOfYear = parseDecimal(day).value_or(0);
        if (!(std::fabs(dayOfYear) <= kMaxEpochDay))
            configError(settings_.english, errorFileName_, "Epoch time falsch!!!", lineNumber_);
        orbit::ElementSet& e = current();
        e.epochYear = yearAfterCenturyRule(parseDecimal(year).value_or(0));
        e.epoch = epochFromYearDay(e.epochYear, dayOfYear);
    }

    textui::TextKit& kit_;
    const Settings& settings_;
    orbit::SatelliteCatalog& catalog_;
    platform::TextReader& file_;
    std::string errorFileName_;  // as the error lines name it
    std::string line2_;          // element line 2, its room kept from set to set
    std::string progress_;       // the name and count shown for the newest entry
    int lineNumber_ = 0;
    int errorRow_ = 0;
    int rejected_ = 0;
    int records_ = 0;
    bool sawText_ = false;
    int keywordEntryLine_ = 0;  // line of the open keyword entry's SATELLITE line, 0 = none
    int decayRateLine_ = 0;     // line of the last DECAY RATE value
    int eccentricityLine_ = 0;  // line of the last ECCENTRICITY value
};

// Enough of the file's beginning to tell its form.
std::string fileStart(const std::string& name) {
    constexpr std::size_t kStartBytes = 4096;
    const auto reader = platform::ByteReader::open(name);
    if (!reader) return {};
    std::string start(kStartBytes, '\0');
    std::size_t filled = 0;
    for (std::size_t n; filled < start.size() &&
                        (n = reader->read(start.data() + filled, start.size() - filled)) > 0;)
        filled += n;
    start.resize(filled);
    return start;
}

}  // namespace

void readElementSets(textui::TextKit& kit, const Settings& settings,
                     orbit::SatelliteCatalog& catalog, const std::string& fileName) {
    using namespace platform::literals;
    const auto file = platform::TextReader::open(fileName);
    if (!file)
        configError(
            settings.english, lowerCaseName(fileName),
            lowerCaseName(fileName) + (settings.english ? " not found!!!" : " nicht gefunden!!!"),
            0);
    catalog.slots.assign(1, orbit::sunEntry());
    // Room for a whole catalogue at once, so that the entries are not moved as it grows: a
    // two-line set takes about 150 bytes of the file, with a name line.
    constexpr std::uintmax_t kBytesPerSet = 128, kMostReserved = 1u << 20;
    std::error_code sizeUnknown;
    const std::uintmax_t bytes = std::filesystem::file_size(fileName, sizeUnknown);
    if (!sizeUnknown)
        catalog.slots.reserve(std::size_t(std::min(bytes / kBytesPerSet + 1, kMostReserved)));
    ElementReader reader(kit, settings, catalog, *file, fileName);
    const OmmForm form = ommFormOf(fileStart(fileName));
    const auto text = form == OmmForm::None ? std::nullopt : platform::readWholeFile(fileName);
    const std::string& shownName = fileName;
    if (!text) {
        reader.run();
    } else {
        try {
            reader.runOmm(*text, form);
        } catch (const OmmSyntaxError& e) {
            const char* formName = form == OmmForm::Json  ? "JSON"
                                   : form == OmmForm::Xml ? "XML"
                                                          : "CSV";
            throw FatalError(shownName + " : " + (settings.english ? "line " : "Zeile ") +
                             std::to_string(e.line) +
                             (settings.english ? ", column " : ", Spalte ") +
                             std::to_string(e.column) + " : " + formName +
                             (settings.english ? " not readable!!!" : " nicht lesbar!!!"));
        }
    }
    if (reader.recognisedNothing())
        throw FatalError(shownName +
                         (settings.english
                              ? " : no element sets found (two-line, keyword or OMM form)!!!"
                              : std::string(" : keine Elementsätze gefunden (Zweizeilen-, "
                                            "Schlüsselwort- oder OMM-Form)!!!"_cp)));
    if (reader.rejectedAny()) kit.clock.delayMs(kErrorPauseMs);
    for (int slot = 1; slot <= catalog.count(); ++slot) catalog[slot].name.resize(kNameWidth, ' ');
}

void loadElementFile(textui::TextKit& kit, const Settings& settings,
                     orbit::SatelliteCatalog& catalog) {
    textui::setCursorShape(kit, textui::kCursorHidden);
    readElementSets(kit, settings, catalog, "ELEMENTE.DAT");
    applySequenceList(settings, catalog);
    applyOrderList(settings, catalog);
    textui::setCursorShape(kit, textui::kCursorNormal);
}

}  // namespace files
