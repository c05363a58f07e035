// Actions of the tracking list reached by keys and by the mouse.
#include "screens/tracking/tracking_actions.h"

#include "rotor/rotor_follow.h"
#include "screens/graphics/graphics_screen.h"
#include "screens/menu/menu_actions.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_list.h"
#include "state/current_time.h"

namespace screens {

namespace {

// Catalogue entries count from 1. A cursor of 0 or an empty catalogue gives false, which keeps the
// callers below from indexing the catalogue.
bool hasCursorSatellite(const state::ProgramState& s) {
    return s.run.cursorSatellite >= 1 && s.run.cursorSatellite <= s.catalog.count();
}
}  // namespace

void carryOutMenuItem(state::ProgramState& s, TrackingLoop& loop) {
    // A menu letter changes s.run.menuItem without moving the highlight, so it is moved here
    // before the item runs.
    highlightMenuItem(s, s.run.menuItem);
    executeMenuItem(s, s.run.menuItem, s.run.cursorSatellite);
    restoreTrackingScreen(s);
    // menuItem is read again after the action, so the mouse handler compares with the item that is
    // highlighted now.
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
    // Nothing changes without a rotator, during a prediction, or with no satellite under the
    // cursor.
    if (!s.settings.rotorOn || s.run.predicting || !hasCursorSatellite(s)) return;
    rotor::switchRotorTracking(s.rotor, s.run, s.run.cursorSatellite, orbit::realTime(s));
    drawStatusLine(s);
}

void selectMenuItem(state::ProgramState& s, TrackingLoop& loop, int item) {
    // Checked before anything is changed, so a bad item leaves both the highlight and menuItem as
    // they were.
    if (item < 1 || item > state::kMenuItems) return;
    highlightMenuItem(s, item);
    s.run.menuItem = item;
    loop.lastHighlightedItem = item;
}

}  // namespace screens
