// The " Input " window of the element update: the bulletin's name typed in, and what went
// wrong shown for a moment.
#include "screens/info/element_import_window.h"

#include <string>
#include <string_view>

#include "files/element_import.h"
#include "platform/cp437.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/line_input.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

// Screen cells of the window; the text positions below count from inside it.
constexpr int kWindowLeft = 20, kWindowTop = 10, kWindowRight = 60, kWindowBottom = 14;
constexpr int kTextColumn = 2, kTextRow = 2;
constexpr int kMaxFileNameChars = 32;
constexpr int kMessageMs = 1000;
constexpr int kLongMessageMs = 2000;  // two lines to read
constexpr int kNormalCursor = 0, kHiddenCursor = 2;

// colorMap slots.
constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kLightGrey = 7, kWhite = 15;

struct Message {
    std::string_view english, german;
};

// Each message is kept in both languages, and text() picks one by the settings when it is shown.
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

// Keeps the " Input " window open for as long as the object lives, so each return from the import
// functions closes it and gives the caller's colours and text window back. It holds references to
// the kit and the settings, which must outlive it.
class InputWindow {
  public:
    // The attribute and text window are saved in the initializer list, before the body changes the
    // colours and opens the window. Saved any later, they would be the dialog's own.
    InputWindow(textui::TextKit& kit, const files::Settings& settings)
        : kit_(kit), settings_(settings), savedAttr_(kit.textAttr), savedWindow_(kit.window) {
        setWindowColors();
        textui::openWindow(kit_, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, " Input ",
                           saved_);
    }
    // The saved attribute goes back last, because setWindowColors has just overwritten it.
    ~InputWindow() {
        setWindowColors();
        textui::closeWindow(kit_, saved_);
        kit_.textAttr = savedAttr_;
        kit_.window = savedWindow_;
    }
    // A copy would close the same window a second time and restore the saved state twice.
    InputWindow(const InputWindow&) = delete;
    InputWindow& operator=(const InputWindow&) = delete;

    // A readLine without a result and an empty line both come back as an empty string, which the
    // callers take as leaving without an import. The cursor is visible only while the name is
    // typed.
    std::string readFileName() {
        textui::writeAt(kit_, kTextColumn, kTextRow, "Filename : ");
        if (!settings_.mono) textui::setTextColor(kit_, textui::mapped(kit_, kBlue));
        textui::setCursorShape(kit_, kNormalCursor);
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
        // The error colours are set before the window is cleared and the text written. Monochrome
        // mode uses white on light grey in place of red on white.
        if (settings_.mono)
            textui::setColors(kit_, textui::mapped(kit_, kWhite), textui::mapped(kit_, kLightGrey));
        else
            textui::setColors(kit_, textui::mapped(kit_, kRed), textui::mapped(kit_, kWhite));
        textui::clearScreen(kit_);
        textui::writeAt(kit_, kTextColumn, kTextRow, text(first));
        if (second) textui::writeAt(kit_, kTextColumn, kTextRow + 1, text(*second));
        // One line stays for 1000 ms, two lines for 2000 ms. No key is awaited, so the window
        // closes by itself once the caller returns.
        kit_.clock.delayMs(second ? kLongMessageMs : kMessageMs);
        setWindowColors();
    }

  private:
    // The view points into the constant messages above, so it stays valid after the call.
    std::string_view text(const Message& m) const {
        return settings_.english ? m.english : m.german;
    }
    void setWindowColors() {
        textui::setColors(kit_, textui::mapped(kit_, kBlack),
                          textui::mapped(kit_, settings_.mono ? kLightGrey : kCyan));
    }

    // The saved values belong to the moment of construction; nothing updates them while the window
    // is open.
    textui::TextKit& kit_;
    const files::Settings& settings_;
    std::uint8_t savedAttr_;
    textui::TextWindow savedWindow_;
    textui::SavedRect saved_;
};

}  // namespace

// Asks for the file name and updates the entry in the given slot. Success is silent: the window
// just closes. For a failure, show() finishes its delay before the return destroys the window, so
// the message can be read.
void importElements(textui::TextKit& kit, const files::Settings& settings,
                    orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup,
                    int slot) {
    InputWindow window(kit, settings);
    const std::string fileName = window.readFileName();
    // Leaves before any import work starts, so the catalogue and the pass backup stay as they
    // were.
    if (fileName.empty()) return;
    // The switch has no default, so a compiler that checks enum switches can point out a new
    // outcome without a message.
    switch (files::importElements(fileName, settings, catalog, passBackup, slot)) {
        case files::ImportOutcome::Imported:
            return;
        case files::ImportOutcome::WorkFileRefused:
            return window.show(kWorkFileRefused);
        case files::ImportOutcome::NoSuchFile:
            return window.show(kNoSuchFile);
        case files::ImportOutcome::NoSuchSatellite:
            return window.show(kNoSuchSatellite);
        case files::ImportOutcome::BadChecksum:
            return window.show(kBadChecksum);
        case files::ImportOutcome::FileNotUpdated:
            // Needs both lines: the first names the file that failed, the second says that the
            // elements in memory are new all the same.
            return window.show(kFileNotUpdated, &kMemoryOnly);
        case files::ImportOutcome::NoTwoLineEntry:
            return window.show(kNoTwoLineEntry, &kMemoryOnly);
        case files::ImportOutcome::NoElementSets:
            return window.show(kNoElementSets);
    }
}

// Unlike the single import, success is reported too, because the counts tell how many entries were
// updated, were already current, were older in the file or were not found there.
void importAllElements(textui::TextKit& kit, const files::Settings& settings,
                       orbit::SatelliteCatalog& catalog,
                       std::vector<orbit::PassEvent>& passBackup) {
    InputWindow window(kit, settings);
    const std::string fileName = window.readFileName();
    if (fileName.empty()) return;
    const files::WholeImport result =
        files::importAllElements(kit, fileName, settings, catalog, passBackup);
    switch (result.outcome) {
        // Leaves the switch for the report below; the other outcomes return from inside it.
        case files::ImportOutcome::Imported:
            break;
        case files::ImportOutcome::WorkFileRefused:
            return window.show(kWorkFileRefused);
        case files::ImportOutcome::NoSuchFile:
            return window.show(kNoSuchFile);
        case files::ImportOutcome::NoElementSets:
            return window.show(kNoElementSets);
        // These four share one message, so a failure that belongs to the single import is still
        // shown here and does not pass for a success.
        case files::ImportOutcome::FileNotUpdated:
        case files::ImportOutcome::NoSuchSatellite:
        case files::ImportOutcome::BadChecksum:
        case files::ImportOutcome::NoTwoLineEntry:
            return window.show(kFileNotUpdated, &kMemoryOnly);
    }
    const files::RefreshCounts& c = result.counts;
    const auto n = [](int count) { return std::to_string(count); };
    // The German text writes its umlaut as the code page 437 byte 0x84. The hex escape ends there
    // because the following l is not a hex digit.
    if (settings.english)
        window.report("updated " + n(c.updated) + ", current " + n(c.current),
                      "older " + n(c.olderInFile) + ", not in file " + n(c.notInFile));
    else
        window.report(
            "erneuert " + n(c.updated) + ", aktuell " + n(c.current),
            std::string("\x84lter ") + n(c.olderInFile) + ", nicht in Datei " + n(c.notInFile));
}

}  // namespace screens
