// The menu items: the prediction and its stop, the information, the world map, the two-site
// mode, the locator calculation and the setup.
#include "screens/menu/menu_actions.h"

#include "files/observer_file.h"
#include "prediction/pass_backup.h"
#include "screens/dialogs/locator_window.h"
#include "screens/dialogs/prediction_start.h"
#include "screens/dialogs/second_site.h"
#include "screens/dialogs/setup_dialog.h"
#include "screens/graphics/world_map_item.h"
#include "screens/info/element_window.h"
#include "screens/menu/menu_bar.h"
#include "screens/prediction_listing.h"
#include "screens/tracking/visible_pass_times.h"
#include "state/current_time.h"
#include "textui/boxes.h"

namespace screens {

namespace {

constexpr int kPrediction = 1, kInformation = 2, kWorldMap = 3, kTwoSites = 4, kLocator = 5,
              kSetup = 6;
constexpr int kPredictionPauseMs = 200;
constexpr int kTwoSitesPauseMs = 500;
constexpr int kObserverListNotRead = 1;

void select(state::ProgramState& s, int item) {
    highlightMenuItem(s, item);
    s.run.menuItem = item;
}

void stopPrediction(state::ProgramState& s) {
    setMenuItemToggled(s, kPrediction, false);
    drawMenuBar(s);
    select(s, kPrediction);
    s.run.predicting = false;
    // Every pass time of the simulated run is forgotten, the LOS of a satellite up in it too,
    // so that no row keeps one once the list follows the real clock again.
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        s.catalog[slot].pass.aosTime = 0;
        s.catalog[slot].pass.losTime = 0;
    }
    updateVisiblePassTimes(s);
    if (s.run.predictionToFile) {
        closePredictionFile(s);
        s.tracking.backOffArmed = true;
        s.run.predictionToFile = false;
        textui::clearStatus(s.kit);
    }
    for (int slot = 1; slot <= s.catalog.count(); ++slot) s.catalog[slot].lastElevation = 0;
    s.devices.clock.delayMs(kPredictionPauseMs);
}

// The second station stays as it is unless a site is chosen from OBSERVER.DAT.
void toggleTwoSites(state::ProgramState& s) {
    if (!s.run.twoSiteMode) {
        s.run.twoSiteMode = true;
        if (s.observerList.count == kObserverListNotRead)
            files::loadObserverList(s.kit, s.observerList, s.settings.english);
        if (s.observerList.count > kObserverListNotRead) selectSecondSite(s);
    } else {
        s.run.twoSiteMode = false;
    }
    setMenuItemToggled(s, kTwoSites, s.run.twoSiteMode);
    drawMenuBar(s);
    select(s, kTwoSites);
    s.devices.clock.delayMs(kTwoSitesPauseMs);
}

// The menu texts follow the language the dialog may have changed; the two toggled items keep
// telling what their next use does.
void changeSetup(state::ProgramState& s) {
    setupDialog(s);
    s.run.savedAosOn = s.settings.aosOn;
    setMenuTexts(s);
    setMenuItemToggled(s, kPrediction, s.run.predicting);
    setMenuItemToggled(s, kTwoSites, s.run.twoSiteMode);
    if (s.settings.aosOn) {
        for (int slot = 1; slot <= s.catalog.count(); ++slot) s.catalog[slot].pass.aosTime = 0;
        updateVisiblePassTimes(s);
    }
}

}  // namespace

void executeMenuItem(state::ProgramState& s, int item, int satellite) {
    switch (item) {
        case kPrediction:
            if (s.run.predicting)
                stopPrediction(s);
            else
                startPrediction(s, satellite);
            break;
        case kInformation:
            keplerScreen(s, satellite);
            // Elements changed there have forgotten their next pass: search it again now.
            updateVisiblePassTimes(s);
            select(s, kInformation);
            break;
        case kWorldMap:
            showWorldMap(s, satellite);
            break;
        case kTwoSites:
            toggleTwoSites(s);
            break;
        case kLocator:
            showLocatorCalculation(s);
            break;
        case kSetup:
            changeSetup(s);
            break;
        default:
            break;
    }
}

}  // namespace screens
