/*
 * Lets the user pick an observer site from a scrolling list, by cursor keys or by typing the start
 * of its name, and makes it station 2. One Choice holds the selection, the scroll position and the
 * search text; the key loop changes it through the free functions, and SiteWindow draws from the
 * same object by reference. A change to the selection shows only after drawList, whereas the
 * search field is updated cell by cell. Station 2 is written only on Enter.
 */
#include "screens/dialogs/second_site.h"

#include <algorithm>
#include <string>

#include "files/key_line.h"
#include "geo/locator.h"
#include "orbit/observer_geometry.h"
#include "platform/cp437.h"
#include "screens/tracking/tracking_colors.h"
#include "state/model_setup.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;
using textui::fixed;

constexpr int kWindowLeft = 5, kWindowTop = 4, kWindowRight = 75, kWindowBottom = 24;
// Rows inside the frame: entries take 3 to 18 (kRows of them), so the position line at 19 follows
// directly. Changing kRows means moving it too.
constexpr int kHeadingRow = 1, kRuleRow = 2, kFirstEntryRow = 3, kPositionRow = 19;
constexpr int kRows = 16;
constexpr int kPositionColumn = 2;
constexpr int kSearchColumn = 49, kSearchWidth = 19;
constexpr int kNameWidth = 25;
constexpr int kToneHz = 1000, kToneMs = 100;
constexpr std::uint8_t kBlink = 0x80;
constexpr int kSecondStation = 2;

constexpr std::uint8_t kRuleLine = 196, kRuleJoint = 194, kColumnLine = 179;

// The joints fall at columns 26, 36, 48 and 58, under which drawList puts its column lines; the
// widths here and the number formats there must change together.
std::string ruleText() {
    const auto run = [](int n) { return std::string(std::size_t(n), char(kRuleLine)); };
    const std::string joint(1, char(kRuleJoint));
    return run(25) + joint + run(9) + joint + run(11) + joint + run(9) + joint + run(11);
}

// Entries count from 1, so the sites vector is indexed with entry - 1. The selected entry has to
// stay within the kRows entries starting at first. With 40 entries lastFirst is 25, showing 25 to
// 40; a short list gives 1.
struct Choice {
    int count = 0;
    int selected = 1;  // 1..count
    int first = 1;     // the entry on the first row
    std::string search;

    int row() const { return selected - first + 1; }
    int lastFirst() const { return std::max(1, count - kRows + 1); }
};

class SiteWindow {
  public:
    SiteWindow(state::ProgramState& s, Choice& c) : s_(s), c_(c) {}

    void windowColors() {
        setColorPair(s_, slot::Black, s_.settings.mono ? slot::LightGrey : slot::Cyan);
    }

    void drawFrame() {
        windowColors();
        textui::writeAt(s_.kit, 1, kHeadingRow,
                        "Observer                  Longitude  Latitude    Height    Locator");
        textui::writeAt(s_.kit, 1, kRuleRow, ruleText());
        for (int i = 0; i < kSearchWidth; ++i) searchCell(i, '.', false);
        searchCell(0, '_', true);
    }

    void drawList() {
        const std::vector<files::Site>& sites = s_.observerList.sites;
        for (int r = 1; r <= kRows; ++r) {
            const int entry = c_.first + r - 1;
            const int row = kFirstEntryRow + r - 1;
            windowColors();
            // Each row is cleared in the window colours before the end-of-list test, so rows past
            // the last entry become blank and an old highlight disappears.
            textui::gotoXY(s_.kit, 1, row);
            textui::clearToEndOfLine(s_.kit);
            if (entry > c_.count) continue;
            const files::Site& site = sites[std::size_t(entry - 1)];
            if (entry == c_.selected)
                setColorPair(s_, slot::White, s_.settings.mono ? slot::Black : slot::Magenta);
            textui::writeAt(s_.kit, 1, row, textui::padRight(site.name, kNameWidth));
            const std::string bar(1, char(kColumnLine));
            numberColors();
            textui::writeAt(s_.kit, kNameWidth + 1, row,
                            bar + fixed(site.longitudeDeg, 9, 4) + bar +
                                fixed(site.latitudeDeg, 9, 4) + "  " + bar +
                                fixed(site.heightM, 8, 3) + " " + bar + "   " +
                                geo::lonLatToLocator(site.longitudeDeg, site.latitudeDeg));
        }
        // Goes back to the window colours, which later searchCell calls take over. The nine blanks
        // wipe what a longer text left, as when "10/40" becomes "9/40".
        windowColors();
        textui::writeAt(
            s_.kit, kPositionColumn, kPositionRow,
            std::to_string(c_.selected) + "/" + std::to_string(c_.count) + std::string(9, ' '));
    }

    // Position i (from 0) of the search field.
    void searchCell(int i, char ch, bool blinking) {
        // Uses the current colours, so callers set them first. putCell gets screen positions,
        // hence the window's origin is added: cell 0 lies at column 54, row 23.
        const std::uint8_t attr = s_.kit.textAttr;
        const int column = kWindowLeft + kSearchColumn + i;
        const int row = kWindowTop + kPositionRow;
        textui::putCell(s_.kit, column, row,
                        {std::uint8_t(ch), std::uint8_t(blinking ? attr | kBlink : attr)});
    }

    void typedCell(int i, char ch) {
        setColorPair(s_, s_.settings.mono ? slot::Black : slot::Blue,
                     s_.settings.mono ? slot::LightGrey : slot::Cyan);
        searchCell(i, ch, false);
        windowColors();
    }

    // The last character taken back: its position shows the blinking mark again.
    void takeBack() {
        // Needs a non-empty search text. With "ABC", cell 2 gets the mark and cell 3, which held
        // it, a dot again; with all 19 cells filled there is no cell after the last to reset. The
        // text is shortened last because the index comes from its size.
        const int last = int(c_.search.size()) - 1;
        windowColors();
        searchCell(last, '_', true);
        if (last + 1 < kSearchWidth) searchCell(last + 1, '.', false);
        c_.search.pop_back();
    }

  private:
    void numberColors() {
        setColorPair(s_, s_.settings.mono ? slot::Black : slot::Blue,
                     s_.settings.mono ? slot::LightGrey : slot::Cyan);
    }

    state::ProgramState& s_;
    Choice& c_;
};

// Letters are tested in upper case only, since the key loop has already folded them.
bool searchable(std::uint8_t c) {
    return c == ' ' || c == ',' || c == '-' || (c >= 'A' && c <= 'Z');
}

// True when an entry begins with the search text; the list then shows it.
bool search(const state::ProgramState& s, Choice& c) {
    for (int entry = 1; entry <= c.count; ++entry) {
        const std::string name =
            files::upperCaseAscii(s.observerList.sites[std::size_t(entry - 1)].name);
        if (!name.starts_with(c.search)) continue;
        c.selected = entry;
        // A match goes to the top row if a full page follows it, otherwise the last page is shown:
        // of 40 entries, 20 becomes the first row, while 30 appears on row 6 under first 25.
        // Without a match the choice is left untouched.
        c.first = entry <= c.count - kRows ? entry : c.lastFirst();
        return true;
    }
    return false;
}

void moveUp(Choice& c) {
    if (c.selected <= 1) return;
    // The row is tested before the selection moves: the list scrolls only when the selection
    // already stands on the edge row.
    if (c.row() == 1) --c.first;
    --c.selected;
}

void moveDown(Choice& c) {
    if (c.selected >= c.count) return;
    if (c.row() == kRows) ++c.first;
    ++c.selected;
}

void pageUp(Choice& c) {
    if (c.count <= kRows) return;
    c.first = c.first > kRows ? c.first - kRows : 1;
    c.selected = c.first;
}

// With 40 entries, first goes 1, 17, 25 and the selection lands on the bottom row, 32 and then 40.
// Once the last page is shown, the selection goes to its top row, 25. A list that fits on one page
// is not paged.
void pageDown(Choice& c) {
    if (c.count <= kRows) return;
    if (c.first + kRows <= c.count) {
        c.first = std::min(c.first + kRows, c.count - kRows + 1);
        c.selected = c.first + kRows - 1;
    } else {
        c.first = c.lastFirst();
        c.selected = c.first;
    }
}

void takeSite(state::ProgramState& s, const files::Site& site) {
    orbit::Observer& second = s.observers[kSecondStation];
    second.longitude = site.longitudeDeg;
    second.latitude = site.latitudeDeg;
    second.altitude = site.heightM;
    second.siteName = site.name;
    s.settings.locator2 = geo::lonLatToLocator(site.longitudeDeg, site.latitudeDeg);
    // Comes after the coordinates are stored, because it prepares station 2 from the observer
    // entry.
    orbit::prepareObserver(s, kSecondStation);
}

}  // namespace

void selectSecondSite(state::ProgramState& s) {
    Choice c;
    // The smaller of the two counts keeps every entry - 1 inside the vector. An empty list returns
    // before a window opens, so Enter always has an entry to take.
    c.count = std::min(s.observerList.count, int(s.observerList.sites.size()));
    if (c.count < 1) return;
    SiteWindow window(s, c);
    window.windowColors();
    textui::SavedRect saved;
    textui::openWindow(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
                       s.settings.english ? " 2nd observer site " : "  Zweiter Standort ", saved);
    window.drawFrame();
    window.drawList();

    // While a prediction writes its listing, only the cursor and page keys are ignored; Enter, Esc
    // and the name search still work.
    const bool keysIgnored = s.run.predicting && s.run.predictionToFile;
    for (;;) {
        const std::uint8_t key = platform::asciiUpper(textui::readKey(s.kit));
        if (key == textui::kEnter) {
            takeSite(s, s.observerList.sites[std::size_t(c.selected - 1)]);
            break;
        }
        if (key == textui::kEsc) break;
        if (key == 0) {
            // A key of 0 announces a second byte. It is read before the keysIgnored test, or the
            // next turn would take it for a typed character.
            const std::uint8_t code = textui::readKey(s.kit);
            if (keysIgnored) continue;
            switch (code) {
                case textui::scan::Up:
                    moveUp(c);
                    break;
                case textui::scan::Down:
                    moveDown(c);
                    break;
                case textui::scan::PgUp:
                    pageUp(c);
                    break;
                case textui::scan::PgDn:
                    pageDown(c);
                    break;
                default:
                    continue;
            }
            window.drawList();
        } else if (key == textui::kBackspace) {
            if (c.search.empty()) continue;
            window.takeBack();
            // An emptied field keeps the current selection; searching with it would match entry 1.
            if (!c.search.empty() && search(s, c)) window.drawList();
        } else if (searchable(key) && int(c.search.size()) < kSearchWidth) {
            // The size is still the new character's index here, so the cell is drawn before the
            // character is appended.
            window.typedCell(int(c.search.size()), char(key));
            c.search += char(key);
            if (int(c.search.size()) < kSearchWidth)
                window.searchCell(int(c.search.size()), '_', true);
            // A character that leads to no entry is taken back at once, so the text kept is always
            // the beginning of some entry's name.
            if (search(s, c)) {
                window.drawList();
            } else {
                textui::beep(s.kit, kToneHz, kToneMs);
                window.takeBack();
            }
        }
    }
    textui::closeWindow(s.kit, saved);
    textui::setFullWindow(s.kit);
    setNormalColors(s);
}

}  // namespace screens
