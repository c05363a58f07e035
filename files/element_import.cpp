// The element update: the bulletin's name typed in, the pair found and checked, the entry
// changed at once, ELEMENTE.DAT replaced only by a complete new file.
#include "files/element_import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "files/element_file_update.h"
#include "files/element_refresh.h"
#include "files/fatal_error.h"
#include "files/satellite_names.h"
#include "orbit/pass_reset.h"
#include "platform/cp437.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/line_input.h"
#include "textui/windows.h"

namespace files {

using namespace platform::literals;

namespace {

constexpr const char* kElementFile = "ELEMENTE.DAT";
constexpr const char* kBackupFile = "elemente.old";
constexpr const char* kWorkFile = "tmp.dat";

constexpr int kWindowLeft = 20, kWindowTop = 10, kWindowRight = 60, kWindowBottom = 14;
constexpr int kTextColumn = 2, kTextRow = 2;
constexpr int kMaxFileNameChars = 32;
constexpr int kMessageMs = 1000;
constexpr int kLongMessageMs = 2000;  // two lines to read
constexpr int kNormalCursor = 0, kHiddenCursor = 2;

// colorMap slots.
constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kLightGrey = 7, kWhite = 15;

// One text in both languages; InputWindow::text picks by the language setting when the message is
// shown, so the constants need no setting.
struct Message {
    std::string_view english, german;
};

constexpr Message kNoSuchFile{"no such file!!! ", "Datei nicht gefunden!!! "};
constexpr Message kNoSuchSatellite{"no such satellite!!! ", "Satellit nicht gefunden!!! "};
constexpr Message kBadChecksum{"bad checksum!!! ", "Checksumme falsch!!! "};
constexpr Message kWorkFileRefused{"tmp.dat is the work file!!! ",
                                   "tmp.dat ist die Arbeitsdatei!!! "};
constexpr Message kFileNotUpdated{"ELEMENTE.DAT not updated!!! ",
                                  "ELEMENTE.DAT nicht erneuert!!! "};
constexpr Message kNoTwoLineEntry{"ELEMENTE.DAT: no two-line set!!! ",
                                  "ELEMENTE.DAT: kein Zweizeilensatz!!! "};
constexpr Message kMemoryOnly{"new elements in memory only", "neue Elemente nur im Speicher"};
constexpr Message kNoElementSets{"no element sets found!!! ", "keine Elementsätze gefunden!!! "_cp};

// Holds the window open for as long as the object lives. The import functions leave by many early
// returns, and the destructor closes the window and restores the screen state on each of them,
// after a message has had its time.
class InputWindow {
  public:
    // The attribute and the text window are saved in the initializer list, before the body changes
    // the colours and opens the window; saved later, they would be the input window's own.
    InputWindow(textui::TextKit& kit, const Settings& settings)
        : kit_(kit), settings_(settings), savedAttr_(kit.textAttr), savedWindow_(kit.window) {
        setWindowColors();
        textui::openWindow(kit_, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, " Input ",
                           saved_);
    }
    ~InputWindow() {
        // Error or input colours may still be set here, so the window's colours come first. The
        // caller's attribute goes back last, because setting colours and closing the window work
        // on the same kit.
        setWindowColors();
        textui::closeWindow(kit_, saved_);
        kit_.textAttr = savedAttr_;
        kit_.window = savedWindow_;
    }
    // A copy would close the same window a second time and restore the saved state twice.
    InputWindow(const InputWindow&) = delete;
    InputWindow& operator=(const InputWindow&) = delete;

    std::string readFileName() {
        textui::writeAt(kit_, kTextColumn, kTextRow, "Filename : ");
        if (!settings_.mono) textui::setTextColor(kit_, textui::mapped(kit_, kBlue));
        textui::setCursorShape(kit_, kNormalCursor);
        // An input that ends without a value becomes an empty name, and the callers take an empty
        // name as giving up: they return without a message and without a change.
        const std::string name = textui::readLine(kit_, kMaxFileNameChars).value_or("");
        textui::setCursorShape(kit_, kHiddenCursor);
        return name;
    }

    // Two lines in the window's colours, long enough to be read.
    void report(const std::string& first, const std::string& second) {
        textui::clearScreen(kit_);
        textui::writeAt(kit_, kTextColumn, kTextRow, first);
        textui::writeAt(kit_, kTextColumn, kTextRow + 1, second);
        kit_.clock.delayMs(kLongMessageMs);
    }

    // In the error colours, for a moment; a second line when given.
    void show(const Message& first, const Message* second = nullptr) {
        if (settings_.mono)
            textui::setColors(kit_, textui::mapped(kit_, kWhite), textui::mapped(kit_, kLightGrey));
        else
            textui::setColors(kit_, textui::mapped(kit_, kRed), textui::mapped(kit_, kWhite));
        textui::clearScreen(kit_);
        textui::writeAt(kit_, kTextColumn, kTextRow, text(first));
        if (second) textui::writeAt(kit_, kTextColumn, kTextRow + 1, text(*second));
        // One line stays for 1000 ms, two lines for 2000 ms; the call blocks for that time, so the
        // window closes only after the message could be read.
        kit_.clock.delayMs(second ? kLongMessageMs : kMessageMs);
        setWindowColors();
    }

  private:
    std::string_view text(const Message& m) const {
        return settings_.english ? m.english : m.german;
    }
    void setWindowColors() {
        textui::setColors(kit_, textui::mapped(kit_, kBlack),
                          textui::mapped(kit_, settings_.mono ? kLightGrey : kCyan));
    }

    // References, not copies: the kit and the settings must outlive the window, since the
    // destructor still uses both.
    textui::TextKit& kit_;
    const Settings& settings_;
    std::uint8_t savedAttr_;
    textui::TextWindow savedWindow_;
    textui::SavedRect saved_;
};

// No value means the file could not be opened. An empty file gives an empty list instead, so the
// caller goes on to the search and can report that the satellite is missing rather than the file.
std::optional<std::vector<std::string>> readBulletin(const std::string& name) {
    const auto file = platform::TextReader::open(name);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (file->readLine(line)) lines.push_back(line);
    return lines;
}

}  // namespace

void importElements(textui::TextKit& kit, const Settings& settings,
                    orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup,
                    int slot) {
    InputWindow window(kit, settings);
    // The name is asked for before anything is read or changed, so that every return up to the
    // search's outcome leaves the catalogue and ELEMENTE.DAT as they were.
    const std::string fileName = window.readFileName();
    if (fileName.empty()) return;
    // The work file is rewritten below; reading the bulletin from it would be a trap.
    if (platform::sameFile(fileName, kWorkFile)) return window.show(kWorkFileRefused);
    const auto bulletin = readBulletin(fileName);
    if (!bulletin) return window.show(kNoSuchFile);

    // A reference into the catalogue: parsing the found pair into it below changes the entry
    // itself.
    orbit::ElementSet& entry = catalog[slot];
    const BulletinPair pair = findInBulletin(settings, *bulletin, entry);
    if (pair.outcome == BulletinOutcome::NoSuchSatellite) return window.show(kNoSuchSatellite);
    if (pair.outcome == BulletinOutcome::BadChecksum) return window.show(kBadChecksum);

    // Taken before the parsing, which may give the entry another number. The lines in ELEMENTE.DAT
    // still carry the old one, and replaceElementLines finds them by it.
    const std::int32_t previousNumber = entry.catalogNumber;
    parseTwoLineSet(pair.line1, pair.line2, entry);
    // The stored pass was worked out from the old elements and would no longer fit the entry.
    orbit::forgetPassData(catalog, passBackup, slot);

    // From here on the entry in memory is already new, and a failure concerns the file alone; that
    // is why the messages below come with the second line about memory.
    const auto oldFile = platform::readWholeFile(kElementFile);
    if (!oldFile) return window.show(kFileNotUpdated, &kMemoryOnly);
    const ElementFileText newFile = replaceElementLines(*oldFile, std::string(fullNameOf(entry)),
                                                        previousNumber, pair.line1, pair.line2);
    // Without a replaced pair the new file would equal the old one, and rotating it would
    // push the real backup out of elemente.old.
    if (newFile.replacedPairs == 0) return window.show(kNoTwoLineEntry, &kMemoryOnly);
    // Success shows nothing: the function ends and the window closes.
    if (!platform::replaceKeepingBackup(kElementFile, kBackupFile, kWorkFile, newFile.text))
        window.show(kFileNotUpdated, &kMemoryOnly);
}

void importAllElements(textui::TextKit& kit, const Settings& settings,
                       orbit::SatelliteCatalog& catalog,
                       std::vector<orbit::PassEvent>& passBackup) {
    InputWindow window(kit, settings);
    const std::string fileName = window.readFileName();
    if (fileName.empty()) return;
    if (platform::sameFile(fileName, kWorkFile)) return window.show(kWorkFileRefused);
    // Opened just to tell a missing file from one without usable sets, which readFreshSets reports
    // by throwing; each case has its own message.
    if (!platform::TextReader::open(fileName)) return window.show(kNoSuchFile);
    FreshSets fresh;
    try {
        // A FatalError is caught here because a poor input file should not end the program.
        // Nothing has been changed at this point.
        fresh = readFreshSets(kit, settings, fileName);
    } catch (const FatalError&) {
        return window.show(kNoElementSets);
    }
    const auto oldFile = platform::readWholeFile(kElementFile);
    // With addNew false a satellite that the input file has and ELEMENTE.DAT lacks is not added.
    // The new text is complete before the entries in memory change.
    const RefreshedFile result =
        oldFile ? refreshElementText(*oldFile, fresh, false) : RefreshedFile{};
    // The entries in memory take what the file takes; name, modes and mark stay.
    for (const auto& [number, name] : result.updated) {
        // The lookup cannot fail: refreshElementText lists a number as updated only after finding
        // it in the same map.
        const orbit::ElementSet& from = fresh.byNumber.at(number).set;
        // Slot 0 is the Sun and is left out. The loop does not stop at the first match, so a
        // satellite that stands in several slots is renewed in each of them.
        for (int slot = 1; slot <= catalog.count(); ++slot) {
            orbit::ElementSet& e = catalog[slot];
            if (e.catalogNumber != number) continue;
            // Copied field by field, since assigning the whole set would also overwrite the
            // entry's name and its own settings.
            e.epochYear = from.epochYear;
            e.epoch = from.epoch;
            e.decayRate = from.decayRate;
            e.inclination = from.inclination;
            e.raan = from.raan;
            e.eccentricity = from.eccentricity;
            e.argPerigee = from.argPerigee;
            e.meanAnomaly = from.meanAnomaly;
            e.meanMotion = from.meanMotion;
            e.epochRev = from.epochRev;
            e.bstar = from.bstar;
            e.meanMotionDdot = from.meanMotionDdot;
            e.classification = from.classification;
            e.elementSetNumber = from.elementSetNumber;
            orbit::forgetPassData(catalog, passBackup, slot);
        }
    }
    if (!oldFile) return window.show(kFileNotUpdated, &kMemoryOnly);
    // An unchanged text is not written: rotating the files for it would replace elemente.old with
    // a copy of the current file. The counts are still shown.
    if (result.text != *oldFile &&
        !platform::replaceKeepingBackup(kElementFile, kBackupFile, kWorkFile, result.text))
        return window.show(kFileNotUpdated, &kMemoryOnly);
    const RefreshCounts& c = result.counts;
    // Keeps the two reports below short; they come out as, say, "updated 3, current 40" over
    // "older 2, not in file 5".
    const auto n = [](int count) { return std::to_string(count); };
    if (settings.english)
        window.report("updated " + n(c.updated) + ", current " + n(c.current),
                      "older " + n(c.olderInFile) + ", not in file " + n(c.notInFile));
    else
        window.report(
            "erneuert " + n(c.updated) + ", aktuell " + n(c.current),
            std::string("\x84lter ") + n(c.olderInFile) + ", nicht in Datei " + n(c.notInFile));
}

}  // namespace files
