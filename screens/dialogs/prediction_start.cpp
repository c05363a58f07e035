#include "screens/dialogs/prediction_start.h"

#include "prediction/listing_step.h"
#include "prediction/pass_backup.h"
#include "screens/dialogs/prediction_dialog.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_list.h"
#include "state/current_time.h"
#include "state/pass_times.h"
#include "state/unattended_job.h"
#include "textui/console.h"

namespace screens {

namespace {

constexpr int kPredictionItem = 1;
constexpr int kStartPauseMs = 200;

}  // namespace

void startPrediction(state::ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    state::RunState& run = s.run;
    run.savedAosOn = s.settings.aosOn;
    setMenuItemToggled(s, kPredictionItem, true);
    drawMenuBar(s);
    highlightMenuItem(s, kPredictionItem);
    run.menuItem = kPredictionItem;
    run.simulatedTime = state::currentTime(s);
    predictionDialog(s, satellite);
    run.predicting = true;
    prediction::savePassData(s);
    if (run.predictionToFile) {
        s.settings.aosOn = true;  // the listing's pass search needs the AOS times
        // The pass the list holds belongs to the real clock: a listing that starts before it
        // would otherwise jump straight to it. It is saved above and put back at the end.
        s.catalog[satellite].pass.aosTime = 0;
        s.catalog[satellite].pass.losTime = 0;
        prediction::beginListing(s);
        prediction::writePredictionHeader(s);
    }
    if (!state::unattendedBatch(s)) s.devices.clock.delayMs(kStartPauseMs);
}

void endPredictionOnScreen(state::ProgramState& s) {
    setNormalColors(s);
    setMenuItemToggled(s, kPredictionItem, false);
    drawMenuBar(s);
    highlightMenuItem(s, kPredictionItem);
    updatePassTimesOf(s, s.run.predictedSatellite);
}

}  // namespace screens
