#include "screens/dialogs/prediction_start.h"

#include "prediction/pass_backup.h"
#include "screens/dialogs/prediction_dialog.h"
#include "screens/menu/menu_bar.h"
#include "screens/prediction_listing.h"
#include "state/current_time.h"

namespace screens {

namespace {

constexpr int kPredictionItem = 1;
constexpr int kStartPauseMs = 200;

}  // namespace

bool unattendedBatch(const state::ProgramState& s) {
    return s.batch.satelliteGiven && !s.devices.input.interactive();
}

void startPrediction(state::ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    state::RunState& run = s.run;
    run.savedAosOn = s.settings.aosOn;
    setMenuItemToggled(s, kPredictionItem, true);
    drawMenuBar(s);
    highlightMenuItem(s, kPredictionItem);
    run.menuItem = kPredictionItem;
    run.simulatedTime = orbit::currentTime(s);
    predictionDialog(s, satellite);
    run.predicting = true;
    savePassData(s);
    if (run.predictionToFile) {
        s.settings.aosOn = true;  // the listing's pass search needs the AOS times
        // The pass the list holds belongs to the real clock: a listing that starts before it
        // would otherwise jump straight to it. It is saved above and put back at the end.
        s.catalog[satellite].pass.aosTime = 0;
        s.catalog[satellite].pass.losTime = 0;
        beginListing(s);
        writePredictionHeader(s);
    }
    if (!unattendedBatch(s)) s.devices.clock.delayMs(kStartPauseMs);
}

}  // namespace screens
