/*
 * Shows one satellite on the world map for station 1, with the pass data saved before the visit
 * and put back after it.
 */
#include "screens/graphics/world_map_item.h"

#include "prediction/pass_backup.h"
#include "screens/graphics/graphics_screen.h"
#include "screens/tracking/visible_pass_times.h"
#include "textui/mouse.h"

namespace screens {

namespace {
constexpr int kStation = 1;
}

void showWorldMap(state::ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    s.run.savedAosOn = s.settings.aosOn;
    s.run.mapView = true;
    // The screen runs pass searches of its own, so the data must be saved before it opens.
    savePassData(s);
    runGraphicsScreen(s, satellite, kStation);
    textui::mouseRangeCells(s.kit, 1, platform::kScreenColumns, 1, platform::kScreenRows);
    restorePassData(s);
    updateVisiblePassTimes(s);
}

}  // namespace screens
