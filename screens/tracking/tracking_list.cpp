// Redrawing the tracking list, the highlight, the scroll marks and the status rows.
#include "screens/tracking/tracking_list.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "rotor/rotor_follow.h"
#include "screens/cell_text.h"
#include "screens/menu/menu_bar.h"
#include "textui/console.h"
#include "textui/mouse.h"
#include "textui/number_text.h"

namespace screens {

namespace {

using namespace layout;

// Padding to 11 cells wipes the rest of a longer name that stood on the row. The colours are the
// ones the caller has set.
void writeName(state::ProgramState& s, int satellite, int row) {
    putText(s, kNameColumn, row, textui::padRight(s.catalog[satellite].name, kNameWidth));
}

// The last entry in view: 16 rows from entry 5 end at 5 + 16 - 1 = 20. The loops below use every
// number up to this one as a catalogue index, so they rely on visibleRowCount staying within the
// catalogue.
int lastShown(const state::ProgramState& s, int firstSatellite) {
    return firstSatellite + visibleRowCount(s) - 1;
}

// A blank is written where there is nothing to scroll to, which removes an older arrow. With 40
// satellites and 16 rows, a first entry of 24 ends at 39 and shows the down arrow; 25 ends at 40
// and does not.
void drawMarks(state::ProgramState& s, int firstSatellite) {
    setNormalColors(s);
    putText(s, kMarkColumn, kUpMarkRow, std::string(1, firstSatellite > 1 ? kUpArrow : ' '));
    putText(s, kMarkColumn, kDownMarkRow,
            std::string(1, lastShown(s, firstSatellite) < s.catalog.count() ? kDownArrow : ' '));
}

// A redrawn row starts without a last elevation: no rise or set can be signalled from it.
void clearElevationMemory(orbit::ElementSet& e) {
    // Zero counts as neither side of the horizon, so the next elevation has nothing to cross from.
    e.lastElevation = 0;
    e.lastElevation2 = 0;
}

void clearRangeMemory(orbit::ElementSet& e) {
    // Cleared together, since a range is of use only with the time it belongs to.
    e.lastRange = 0;
    e.lastRangeTime = 0;
}

}  // namespace

// Returns 0 for a satellite out of view, which no real row can be, as rows count from 1. With
// entry 10 at the top, entry 12 is on row 5 + 12 - 10 = 7. Satellite 0 stands for none and also
// gives 0.
int screenRowOf(const state::ProgramState& s, int satellite) {
    const int top = s.run.topSatellite;
    if (satellite < 1 || satellite < top || satellite > lastShown(s, top)) return 0;
    return kFirstListRow + satellite - top;
}

// Draws the headings, the rule, the names and the scroll marks, but no menu, highlight or status
// rows; restoreTrackingScreen adds those. It does not set topSatellite, which screenRowOf goes by,
// so the two have to agree before a name is highlighted.
void redrawTrackingScreen(state::ProgramState& s, int firstSatellite) {
    textui::setFullWindow(s.kit);
    setNormalColors(s);
    textui::clearScreen(s.kit);
    // Row 24 is blank now: the selection line has to be written again.
    s.kit.statusText.clear();
    drawTrackingHeadings(s);
    // The rule covers columns 2 to 79 and leaves column 1 of the same row to the up arrow.
    putText(s, kRuleColumn, kUpMarkRow, std::string(kRuleWidth, '-'));
    for (int satellite = firstSatellite; satellite <= lastShown(s, firstSatellite); ++satellite) {
        writeName(s, satellite, kFirstListRow + satellite - firstSatellite);
        clearRangeMemory(s.catalog[satellite]);
        clearElevationMemory(s.catalog[satellite]);
    }
    drawMarks(s, firstSatellite);
}

// The old name is written first, so when both numbers are the same the cursor colours win. A
// satellite that is 0 or out of view is skipped. Rows follow topSatellite, which must be up to
// date, and storing the new cursorSatellite is left to the caller.
void moveHighlight(state::ProgramState& s, int oldSatellite, int newSatellite) {
    if (const int row = screenRowOf(s, oldSatellite); row != 0) {
        setNormalColors(s);
        writeName(s, oldSatellite, row);
    }
    if (const int row = screenRowOf(s, newSatellite); row != 0) {
        setCursorColors(s);
        writeName(s, newSatellite, row);
    }
    setNormalColors(s);
}

// Writes the cursor position on row 24 and the rotator or pass command message on row 25, then
// returns to the normal colours for whatever is drawn next.
void drawStatusLine(state::ProgramState& s) {
    const bool mono = s.settings.mono;
    if (mono)
        setNormalColors(s);
    else
        setColorPair(s, slot::Black, slot::LightGrey);
    const std::string position =
        std::to_string(s.run.cursorSatellite) + "/" + std::to_string(s.catalog.count());
    // A catalogue of more than 999 satellites needs more room: the selection line moves
    // right by as much, the same for every cursor position.
    const int width =
        std::max(kCursorPositionWidth, 2 * int(std::to_string(s.catalog.count()).size()) + 2);
    // With 999 satellites the width is 2 * 3 + 2 = 8 and the selection line starts at column 10.
    // With 1000 it is 2 * 4 + 2 = 10, which moves the line to column 12 and leaves a blank after
    // the longest position.
    if (s.kit.statusColumn != kCursorPositionColumn + width) {
        s.kit.statusColumn = kCursorPositionColumn + width;
        s.kit.statusText.clear();  // shown again in its new place
    }
    // Padded so that going from a longer position to a shorter one leaves no digit behind.
    putText(s, kCursorPositionColumn, kCursorPositionRow, textui::padRight(position, width));

    if (!mono) textui::setTextColor(s.kit, textui::mapped(s.kit, slot::DarkGrey));
    const int rotorSatellite = s.run.rotorSatellite;
    // The range is tested because the number is used as a catalogue index. A number outside it is
    // treated like a rotator that follows nothing.
    if (s.run.rotorTracking && rotorSatellite >= 1 && rotorSatellite <= s.catalog.count()) {
        // A rotator or radio that does not work says so in place of the satellite's name.
        const std::string fault = rotor::rotorStatusText(rotor::rotorContext(s));
        if (!fault.empty()) {
            // Cleared first, since the fault text can be shorter than what stood here.
            clearRowFrom(s, kRotorStatusColumn, kRotorStatusRow);
            putText(s, kRotorStatusColumn, kRotorStatusRow, fault);
        } else {
            // Has the same place and wording as the yellow text of serveRotorOnList, which this
            // overwrites in the status colours. A change to one text belongs in the other too.
            putText(s, kRotorStatusColumn, kRotorStatusRow,
                    "Rotor: " + s.catalog[rotorSatellite].name + " (^R - " +
                        (s.settings.english ? "End)" : "Ende)"));
        }
    } else {
        // Without the rotator the row tells of a pass command that failed.
        clearRowFrom(s, kRotorStatusColumn, kRotorStatusRow);
        // Cut to 31 characters, which fill columns 50 to 80; a longer text would run past the end
        // of the row.
        if (!s.passCommands.failure.empty())
            putText(s, kRotorStatusColumn, kRotorStatusRow,
                    s.passCommands.failure.substr(0, kRotorStatusWidth));
    }
    setNormalColors(s);
}

void drawScrollMarks(state::ProgramState& s) {
    drawMarks(s, s.run.topSatellite);
}

// For use after something else has covered the screen. The redraw clears everything, so the menu
// bar, the highlights and the status rows have to follow it. No name is highlighted on the fresh
// list, hence the 0 as the old satellite.
void restoreTrackingScreen(state::ProgramState& s) {
    redrawTrackingScreen(s, s.run.topSatellite);
    drawMenuBar(s);
    moveHighlight(s, 0, s.run.cursorSatellite);
    highlightMenuItem(s, s.run.menuItem);
    textui::mouseShow(s.kit);
    drawStatusLine(s);
}

void muteUntilPassEnd(state::ProgramState& s, TrackingLoop& loop) {
    // Saved only by the first call in a pass. A second call would save the muted setting, and the
    // user's choice would be lost.
    if (!loop.listRedrawn) loop.savedSoundOn = s.settings.soundOn;
    s.settings.soundOn = false;
    loop.listRedrawn = true;
}

// Rewrites only the mark and name columns, so the headings and the values to the right stay on the
// screen. It follows topSatellite, which the caller sets beforehand. The elevation memory of each
// satellite in view is cleared, and the sound is muted as well.
void redrawListNames(state::ProgramState& s, TrackingLoop& loop, RangeMemoryCleared cleared) {
    muteUntilPassEnd(s, loop);
    setNormalColors(s);
    const int top = s.run.topSatellite;
    for (int satellite = top; satellite <= lastShown(s, top); ++satellite) {
        const int row = kFirstListRow + satellite - top;
        // The cell may still hold the mark of the satellite that was on this row before.
        putText(s, kMarkColumn, row, " ");
        writeName(s, satellite, row);
        clearElevationMemory(s.catalog[satellite]);
        // The range memory is cleared either for the whole view here or for the cursor satellite
        // alone after the loop, as the caller asks.
        if (cleared == RangeMemoryCleared::VisibleSatellites)
            clearRangeMemory(s.catalog[satellite]);
    }
    if (cleared == RangeMemoryCleared::CursorSatellite && s.run.cursorSatellite >= 1)
        clearRangeMemory(s.catalog[s.run.cursorSatellite]);
    // The loop has written every name in normal colours, so the cursor's name is coloured again,
    // with no old one to reset.
    moveHighlight(s, 0, s.run.cursorSatellite);
}

// The colours of the tracking list, each chosen through colorMap.
void setColorPair(state::ProgramState& s, int foregroundSlot, int backgroundSlot) {
    // Callers pass slot numbers, not screen colours; a colour that is already mapped would go
    // through the map twice.
    textui::setColors(s.kit, textui::mapped(s.kit, foregroundSlot),
                      textui::mapped(s.kit, backgroundSlot));
}

void setNormalColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColorPair(s, slot::White, slot::Black);
    else
        setColorPair(s, slot::Black, slot::LightGrey);
}

// setRowColors uses this pair for a satellite about to rise too, so a change here shows in both
// places.
void setCursorColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColorPair(s, slot::Black, slot::LightGrey);
    else
        setColorPair(s, slot::White, slot::Magenta);
}

void setRowColors(state::ProgramState& s, RowColors colors) {
    switch (colors) {
        case RowColors::Normal:
            setNormalColors(s);
            break;
        case RowColors::AboutToRise:
            setCursorColors(s);  // the same pair as the highlighted name
            break;
        case RowColors::AboveHorizon:
            // White on light grey differs from normal rows, which are white on black, and from the
            // cursor, which is black on light grey.
            if (s.settings.mono)
                setColorPair(s, slot::White, slot::LightGrey);
            else
                setColorPair(s, slot::White, slot::Red);
            break;
    }
}

void setAccentColor(state::ProgramState& s, int colorSlot) {
    // In the monochrome form the pair set before stays in force, so headings drawn through here
    // look like plain text.
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, colorSlot));
}

// The headings of the tracking list in both layouts and both languages.
namespace {

using namespace platform::literals;
using namespace layout;

constexpr int kSingleSiteTextColumn = 2;

// Two-site layout: each station's latitude on row 1, its longitude and locator on row 2.
constexpr int kSite1LabelColumn = 3;
// The label "QTH 1: " has 7 characters, so from column 3 its latitude starts at 3 + 7 = 10, and
// the longitude is placed right below it.
constexpr int kSite1LongitudeColumn = 10;
constexpr int kSite2LabelColumn = 27;
// Found in the same way: 27 + 7 = 34.
constexpr int kSite2LongitudeColumn = 34;
constexpr int kTwoSiteColumnHeadingColumn = 1;

// Writes at the column and returns the column after the text.
int put(state::ProgramState& s, int column, int row, std::string_view text) {
    putText(s, column, row, text);
    // The size counts bytes, which equals screen cells only in a one-byte code page, so text with
    // umlauts has to come as a _cp literal.
    return column + int(text.size());
}

// Each put returns the column where the next piece starts, so a call sign of any length fits in.
// "Sat-Tracking for " has 17 characters, which puts the call at column 2 + 17 = 19.
void drawSingleSiteHeadings(state::ProgramState& s) {
    const bool english = s.settings.english;
    int column = put(s, kSingleSiteTextColumn, kHeadingRow,
                     english ? "Sat-Tracking for "_cp : "Bahnverfolgung für "_cp);
    setAccentColor(s, slot::Blue);
    column = put(s, column, kHeadingRow, s.settings.call);
    setNormalColors(s);
    column = put(s, column, kHeadingRow, " in ");
    setAccentColor(s, slot::Blue);
    put(s, column, kHeadingRow, s.settings.locator);
    setNormalColors(s);

    setAccentColor(s, slot::Blue);
    column = put(s, kSingleSiteTextColumn, kSubheadingRow, std::to_string(s.catalog.count()));
    setNormalColors(s);
    put(s, column, kSubheadingRow, english ? " stored satellites" : " Satelliten gespeichert");

    // The English and German pieces have equal widths, so one set of value columns serves both: "
    // Height" and "  Höhe " take 7 cells each.
    const std::string headings = std::string("Satellit") + (english ? "e" : " ") +
                                 "     Az.   El. Phase  SSB   SSL    QRB " +
                                 std::string(english ? " Height" : "  Höhe "_cp) +
                                 "Orbit  Vrel  AOS  Mode";
    put(s, kSingleSiteTextColumn, kColumnHeadingRow, headings);
}

// The station values of the two-site heading: blue, light grey in the monochrome form.
void setSiteValueColor(state::ProgramState& s) {
    // Unlike setAccentColor, this changes the text colour in the monochrome form too, so the
    // caller has to return to the normal colours.
    textui::setTextColor(s.kit,
                         textui::mapped(s.kit, s.settings.mono ? slot::LightGrey : slot::Blue));
}

// Puts the label and latitude on row 1 and the longitude and locator on row 2. Only the latitude's
// column follows from the label's length; the longitude's is given and has to be kept in step with
// it.
void drawSite(state::ProgramState& s, int labelColumn, int longitudeColumn, std::string_view label,
              const orbit::Observer& site, const std::string& locator,
              const std::string& afterLocator) {
    const int column = put(s, labelColumn, kHeadingRow, label);
    setSiteValueColor(s);
    put(s, column, kHeadingRow, textui::fixed(site.latitude, 6, 2) + std::string("°Lat."_cp));
    put(s, longitudeColumn, kSubheadingRow,
        textui::fixed(site.longitude, 6, 2) + std::string("°Long. ("_cp) + locator + ")" +
            afterLocator);
    setNormalColors(s);
}

void drawTwoSiteHeadings(state::ProgramState& s) {
    const bool english = s.settings.english;
    drawSite(s, kSite1LabelColumn, kSite1LongitudeColumn, "QTH 1: ", s.observers[1],
             s.settings.locator, "");
    drawSite(s, kSite2LabelColumn, kSite2LongitudeColumn, "QTH 2: ", s.observers[2],
             s.settings.locator2, " " + s.observers[2].siteName);
    // The widths match in both languages here too: 10 cells for the satellite heading and 6 for
    // the height. The leading blank makes up for starting at column 1, so the word stands at
    // column 2 as in the other layout.
    const std::string headings = std::string(english ? " Satellite" : " Satellit ") +
                                 "     Az.    El.    QRB     Az.   El.    QRB   " +
                                 std::string(english ? "Height" : " Höhe "_cp) +
                                 " Orbit Phase Mode";
    put(s, kTwoSiteColumnHeadingColumn, kColumnHeadingRow, headings);
}

}  // namespace

// Writes over rows 1 to 3 without clearing them. The layouts fill different cells, so a change
// between them needs the cleared screen that redrawTrackingScreen provides.
void drawTrackingHeadings(state::ProgramState& s) {
    setNormalColors(s);
    if (s.run.twoSiteMode)
        drawTwoSiteHeadings(s);
    else
        drawSingleSiteHeadings(s);
}

// The texts of the selection line in both languages.
namespace {
using namespace platform::literals;

std::string choose(bool english, std::string_view englishText, std::string_view germanText) {
    return std::string(english ? englishText : germanText);
}
}  // namespace

// Builds the text from its arguments alone. In English, item 3 with the name X gives "Selection:
// Worldmap for X". An item outside 1 to 6 gives just the opening word.
std::string selectionText(bool english, int menuItem, bool predicting, bool twoSiteMode,
                          const std::string& satelliteName) {
    std::string text = choose(english, "Selection: ", "Anwahl: ");
    switch (menuItem) {
        case 1:
            // During a prediction the same item ends it, so no satellite is named.
            if (predicting) return text + choose(english, "Stop prediction", "Stop Vorhersage");
            return text + choose(english, "Prediction for ", "Vorhersage für "_cp) + satelliteName;
        case 2:
            return text + choose(english, "Informationen about ", "Informationen über "_cp) +
                   satelliteName;
        case 3:
            return text + choose(english, "Worldmap for ", "Weltkarte für "_cp) + satelliteName;
        case 4:
            // In two-site mode this item leads back to the single station, so the text changes and
            // leaves out the name.
            if (twoSiteMode)
                return text + choose(english, "Tracking for own observer site",
                                     "Sichtbarkeit am eigenen Standort");
            return text +
                   choose(english, "Communication windows between two observers for ",
                          "Sichtbarkeitsfenster zwischen zwei Orten für "_cp) +
                   satelliteName;
        case 5:
            return text + choose(english, "Locator- and distance computation",
                                 "Locator- und Entfernungsberechnung");
        case 6:
            return text + choose(english, "Change setup", "Parametereinstellungen");
        default:
            return text;
    }
}

std::string selectionText(const state::ProgramState& s) {
    const int satellite = s.run.cursorSatellite;
    // Without a valid cursor satellite the name is empty, and the catalogue is not indexed.
    const std::string name =
        satellite >= 1 && satellite <= s.catalog.count() ? s.catalog[satellite].name : "";
    return selectionText(s.settings.english, s.run.menuItem, s.run.predicting, s.run.twoSiteMode,
                         name);
}

}  // namespace screens
