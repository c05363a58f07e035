// The search window: a name typed in, the first satellite whose name begins with it.
#include "screens/dialogs/satellite_search.h"

#include <algorithm>

#include "files/key_line.h"
#include "files/satellite_names.h"
#include "platform/cp437.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_layout.h"
#include "screens/tracking/tracking_list.h"
#include "screens/tracking/visible_pass_times.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/line_input.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kWindowLeft = 20, kWindowTop = 10, kWindowRight = 50, kWindowBottom = 14;
constexpr int kPromptColumn = 2, kPromptRow = 2;
constexpr int kMaxNameChars = 11;

// The text comes back in upper case because findSatellite compares case-sensitively; a readLine
// that yields no value becomes the empty text, which finds nothing.
std::string readSearchText(state::ProgramState& s) {
    setColorPair(s, slot::Black, s.settings.mono ? slot::LightGrey : slot::Cyan);
    textui::mouseHide(s.kit);
    textui::SavedRect saved;
    textui::openWindow(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
                       s.settings.english ? " satellite search " : " Satelliten-Suche ", saved);
    textui::writeAt(s.kit, kPromptColumn, kPromptRow, "Name: ");
    textui::setCursorShape(s.kit, textui::kCursorNormal);
    const std::string text = textui::readLine(s.kit, kMaxNameChars).value_or("");
    textui::setCursorShape(s.kit, textui::kCursorHidden);
    setNormalColors(s);
    textui::closeWindow(s.kit, saved);
    textui::mouseShow(s.kit);
    textui::setFullWindow(s.kit);
    return files::upperCaseAscii(text);
}

}  // namespace

int findSatellite(const orbit::SatelliteCatalog& catalog, const std::string& namePrefix) {
    // Every name begins with the empty text, so without this test an empty entry would jump to
    // satellite 1.
    if (namePrefix.empty()) return 0;
    // Runs over the whole catalogue before the second loop starts, so a name beginning with the
    // text in slot 40 wins over one merely holding it in slot 3.
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        const orbit::ElementSet& e = catalog[slot];
        const std::string_view full = files::fullNameOf(e);
        if (e.name.starts_with(namePrefix) || full.starts_with(namePrefix)) return slot;
    }
    // No name begins with the text: the first that holds it.
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        const orbit::ElementSet& e = catalog[slot];
        if (e.name.find(namePrefix) != std::string::npos ||
            files::fullNameOf(e).find(namePrefix) != std::string_view::npos)
            return slot;
    }
    return 0;
}

int topSatelliteFor(int satellite, int satelliteCount) {
    // The top that puts the last satellite on the last row. Were there 10 rows and 30 satellites,
    // it would be 21: satellite 8 becomes the top itself, satellite 25 stands on row 5 under top
    // 21. A list shorter than the rows gives less than 1, which the max lifts to 1.
    const int lastTop = satelliteCount - (layout::kMaxListRows - 1);
    return std::max(1, std::min(satellite, lastTop));
}

void showSatelliteInList(state::ProgramState& s, TrackingLoop& loop, int satellite) {
    // The new top is stored first because the cursor row is counted from it and the loop below
    // starts at it.
    s.run.topSatellite = topSatelliteFor(satellite, s.catalog.count());
    loop.cursorRow = satellite - s.run.topSatellite + 1;
    s.run.cursorSatellite = satellite;
    redrawListNames(s, loop, RangeMemoryCleared::CursorSatellite);
    for (int visible = s.run.topSatellite; visible <= lastVisibleSatellite(s); ++visible) {
        s.catalog[visible].lastElevation = 0;
        if (s.settings.aosOn) updatePassTimesOf(s, visible);
        orbit::propagate(s, orbit::currentTime(s), visible, orbit::kStation1, true);
    }
    // Comes after the loop so that the cursor satellite's range memory is zero whatever the
    // propagation left in it.
    orbit::ElementSet& cursor = s.catalog[satellite];
    cursor.lastRange = 0;
    cursor.lastRangeTime = 0;
    moveHighlight(s, 0, satellite);
}

void searchSatellite(state::ProgramState& s, TrackingLoop& loop) {
    const int found = findSatellite(s.catalog, readSearchText(s));
    // With 0 the list and its cursor stay as they were; the status line and scroll marks are drawn
    // either way.
    if (found != 0) showSatelliteInList(s, loop, found);
    textui::flushKeyboard(s.kit);
    drawStatusLine(s);
    drawScrollMarks(s);
}

}  // namespace screens
