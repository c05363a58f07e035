// Redrawing the tracking list, the highlight, the scroll marks and the status rows.
#include "screens/tracking/tracking_list.h"

#include <algorithm>
#include <string>

#include "rotor/rotor_follow.h"
#include "screens/cell_text.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_headings.h"
#include "screens/tracking/tracking_layout.h"
#include "textui/console.h"
#include "textui/mouse.h"
#include "textui/number_text.h"

namespace screens {

namespace {

using namespace layout;

void writeName(state::ProgramState& s, int satellite, int row) {
    putText(s, kNameColumn, row, textui::padRight(s.catalog[satellite].name, kNameWidth));
}

int lastShown(const state::ProgramState& s, int firstSatellite) {
    return firstSatellite + visibleRowCount(s) - 1;
}

void drawMarks(state::ProgramState& s, int firstSatellite) {
    setNormalColors(s);
    putText(s, kMarkColumn, kUpMarkRow, std::string(1, firstSatellite > 1 ? kUpArrow : ' '));
    putText(s, kMarkColumn, kDownMarkRow,
            std::string(1, lastShown(s, firstSatellite) < s.catalog.count() ? kDownArrow : ' '));
}

// A redrawn row starts without a last elevation: no rise or set can be signalled from it.
void clearElevationMemory(orbit::ElementSet& e) {
    e.lastElevation = 0;
    e.lastElevation2 = 0;
}

void clearRangeMemory(orbit::ElementSet& e) {
    e.lastRange = 0;
    e.lastRangeTime = 0;
}

}  // namespace

int screenRowOf(const state::ProgramState& s, int satellite) {
    const int top = s.run.topSatellite;
    if (satellite < 1 || satellite < top || satellite > lastShown(s, top)) return 0;
    return kFirstListRow + satellite - top;
}

void redrawTrackingScreen(state::ProgramState& s, int firstSatellite) {
    textui::setFullWindow(s.kit);
    setNormalColors(s);
    textui::clearScreen(s.kit);
    // Row 24 is blank now: the selection line has to be written again.
    s.kit.statusText.clear();
    drawTrackingHeadings(s);
    putText(s, kRuleColumn, kUpMarkRow, std::string(kRuleWidth, '-'));
    for (int satellite = firstSatellite; satellite <= lastShown(s, firstSatellite); ++satellite) {
        writeName(s, satellite, kFirstListRow + satellite - firstSatellite);
        clearRangeMemory(s.catalog[satellite]);
        clearElevationMemory(s.catalog[satellite]);
    }
    drawMarks(s, firstSatellite);
}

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
    if (s.kit.statusColumn != kCursorPositionColumn + width) {
        s.kit.statusColumn = kCursorPositionColumn + width;
        s.kit.statusText.clear();  // shown again in its new place
    }
    putText(s, kCursorPositionColumn, kCursorPositionRow, textui::padRight(position, width));

    if (!mono) textui::setTextColor(s.kit, textui::mapped(s.kit, slot::DarkGrey));
    const int rotorSatellite = s.run.rotorSatellite;
    if (s.run.rotorTracking && rotorSatellite >= 1 && rotorSatellite <= s.catalog.count()) {
        // A rotator or radio that does not work says so in place of the satellite's name.
        const std::string fault = rotor::rotorStatusText(rotor::rotorContext(s));
        if (!fault.empty()) {
            clearRowFrom(s, kRotorStatusColumn, kRotorStatusRow);
            putText(s, kRotorStatusColumn, kRotorStatusRow, fault);
        } else {
            putText(s, kRotorStatusColumn, kRotorStatusRow,
                    "Rotor: " + s.catalog[rotorSatellite].name + " (^R - " +
                        (s.settings.english ? "End)" : "Ende)"));
        }
    } else {
        // Without the rotator the row tells of a pass command that failed.
        clearRowFrom(s, kRotorStatusColumn, kRotorStatusRow);
        if (!s.passCommands.failure.empty())
            putText(s, kRotorStatusColumn, kRotorStatusRow,
                    s.passCommands.failure.substr(0, kRotorStatusWidth));
    }
    setNormalColors(s);
}

void drawScrollMarks(state::ProgramState& s) {
    drawMarks(s, s.run.topSatellite);
}

void restoreTrackingScreen(state::ProgramState& s) {
    redrawTrackingScreen(s, s.run.topSatellite);
    drawMenuBar(s);
    moveHighlight(s, 0, s.run.cursorSatellite);
    highlightMenuItem(s, s.run.menuItem);
    textui::mouseShow(s.kit);
    drawStatusLine(s);
}

void muteUntilPassEnd(state::ProgramState& s, TrackingLoop& loop) {
    if (!loop.listRedrawn) loop.savedSoundOn = s.settings.soundOn;
    s.settings.soundOn = false;
    loop.listRedrawn = true;
}

void redrawListNames(state::ProgramState& s, TrackingLoop& loop, RangeMemoryCleared cleared) {
    muteUntilPassEnd(s, loop);
    setNormalColors(s);
    const int top = s.run.topSatellite;
    for (int satellite = top; satellite <= lastShown(s, top); ++satellite) {
        const int row = kFirstListRow + satellite - top;
        putText(s, kMarkColumn, row, " ");
        writeName(s, satellite, row);
        clearElevationMemory(s.catalog[satellite]);
        if (cleared == RangeMemoryCleared::VisibleSatellites)
            clearRangeMemory(s.catalog[satellite]);
    }
    if (cleared == RangeMemoryCleared::CursorSatellite && s.run.cursorSatellite >= 1)
        clearRangeMemory(s.catalog[s.run.cursorSatellite]);
    moveHighlight(s, 0, s.run.cursorSatellite);
}

}  // namespace screens
