// Actions of the tracking list reached by keys and by the mouse.
#include "screens/tracking/tracking_actions.h"

#include <algorithm>

#include "rotor/rotor_follow.h"
#include "screens/graphics/graphics_screen.h"
#include "screens/menu/menu_actions.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_list.h"
#include "screens/tracking/tracking_row.h"
#include "state/current_time.h"

namespace screens {

namespace {

bool hasCursorSatellite(const state::ProgramState& s) {
    return s.run.cursorSatellite >= 1 && s.run.cursorSatellite <= s.catalog.count();
}
}  // namespace

void carryOutMenuItem(state::ProgramState& s, TrackingLoop& loop) {
    highlightMenuItem(s, s.run.menuItem);
    executeMenuItem(s, s.run.menuItem, s.run.cursorSatellite);
    restoreTrackingScreen(s);
    loop.lastHighlightedItem = s.run.menuItem;
}

void openHorizonView(state::ProgramState& s, TrackingLoop& loop) {
    if (!hasCursorSatellite(s)) return;
    s.run.mapView = false;
    runGraphicsScreen(s, s.run.cursorSatellite, orbit::kStation1);
    restoreTrackingScreen(s);
    loop.lastHighlightedItem = s.run.menuItem;
}

void toggleMark(state::ProgramState& s) {
    if (hasCursorSatellite(s)) {
        bool& marked = s.catalog[s.run.cursorSatellite].marked;
        marked = !marked;
    }
}

void toggleRotorTracking(state::ProgramState& s) {
    if (!s.settings.rotorOn || s.run.predicting || !hasCursorSatellite(s)) return;
    rotor::switchRotorTracking(s.rotor, s.run, s.run.cursorSatellite, state::realTime(s));
    drawStatusLine(s);
}

void selectMenuItem(state::ProgramState& s, TrackingLoop& loop, int item) {
    if (item < 1 || item > state::kMenuItems) return;
    highlightMenuItem(s, item);
    s.run.menuItem = item;
    loop.lastHighlightedItem = item;
}

// Cursor moves and scrolling of the tracking list. A scroll redraws the names, clears the
// elevation memory (no signal in that pass) and searches the pass times of the new rows.
namespace {

void searchIfAosOn(state::ProgramState& s, int satellite) {
    if (s.settings.aosOn) updatePassTimesOf(s, satellite);
}

void redrawPage(state::ProgramState& s, TrackingLoop& loop) {
    redrawListNames(s, loop, RangeMemoryCleared::VisibleSatellites);
    if (s.settings.aosOn) updateVisiblePassTimes(s);
}

}  // namespace

void cursorUp(state::ProgramState& s, TrackingLoop& loop) {
    state::RunState& run = s.run;
    if (run.cursorSatellite <= 1) return;
    const int old = run.cursorSatellite--;
    if (loop.cursorRow == 1) {
        --run.topSatellite;
        redrawListNames(s, loop, RangeMemoryCleared::CursorSatellite);
        searchIfAosOn(s, run.topSatellite);
    } else {
        --loop.cursorRow;
        moveHighlight(s, old, run.cursorSatellite);
    }
}

void cursorDown(state::ProgramState& s, TrackingLoop& loop) {
    state::RunState& run = s.run;
    if (run.cursorSatellite >= s.catalog.count()) return;
    const int old = run.cursorSatellite++;
    if (loop.cursorRow >= loop.visibleRows) {
        ++run.topSatellite;
        redrawListNames(s, loop, RangeMemoryCleared::CursorSatellite);
        searchIfAosOn(s, run.topSatellite + layout::kMaxListRows - 1);
    } else {
        ++loop.cursorRow;
        moveHighlight(s, old, run.cursorSatellite);
    }
}

void pageUp(state::ProgramState& s, TrackingLoop& loop) {
    if (loop.visibleRows == 0) return;
    state::RunState& run = s.run;
    run.topSatellite = std::max(1, run.topSatellite - layout::kMaxListRows);
    run.cursorSatellite = run.topSatellite;
    loop.cursorRow = 1;
    redrawPage(s, loop);
}

void pageDown(state::ProgramState& s, TrackingLoop& loop) {
    if (loop.visibleRows == 0) return;
    state::RunState& run = s.run;
    const int lastTop = s.catalog.count() - (layout::kMaxListRows - 1);
    run.topSatellite = std::max(1, std::min(lastTop, run.topSatellite + layout::kMaxListRows));
    loop.cursorRow = loop.visibleRows;
    run.cursorSatellite = run.topSatellite + loop.visibleRows - 1;
    redrawPage(s, loop);
}

}  // namespace screens
