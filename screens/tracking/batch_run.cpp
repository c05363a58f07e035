/*
 * Carries a batch job through the tracking loop: after a number of passes it looks up the
 * satellite, starts its prediction and finally records the outcome in s.batchResult.
 * batchPassSteps does one pass's share and returns true once the job has ended. Its progress is in
 * loop.batchPassCounter: below kBatchSearchPass it is waiting, equal to it the search found
 * nothing, and one above it the prediction was started. Starting and stopping both go through
 * executeMenuItem, as they do from the menu.
 */
#include "screens/tracking/batch_run.h"

#include "files/satellite_names.h"
#include "platform/cp437.h"
#include "prediction/listing_file.h"
#include "screens/dialogs/satellite_search.h"
#include "screens/menu/menu_actions.h"
#include "textui/boxes.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kPredictionItem = 1;

std::string text(const state::ProgramState& s, std::string_view english, std::string_view german) {
    return std::string(s.settings.english ? english : german);
}

void endJob(state::ProgramState& s, prediction::BatchOutcome outcome, const std::string& message) {
    s.batchResult = {outcome, message};
    // Without a terminal nobody reads the box; the program prints the message as it ends.
    if (s.devices.input.interactive()) textui::showMessage(s.kit, message);
}

// A catalog number of 0 means the job gave a name, the same test by which findBatchSatellite
// chooses what to compare.
void endWithoutPrediction(state::ProgramState& s) {
    const prediction::BatchJob& job = s.batch;
    if (job.catalogNumber != 0)
        endJob(s, prediction::BatchOutcome::NotFound,
               text(s, "  Catalog number not found: ", "  Katalognummer nicht gefunden: ") +
                   std::to_string(job.catalogNumber));
    else
        endJob(s, prediction::BatchOutcome::NotFound,
               text(s, " Satellite not found: ", " Satellit nicht gefunden: ") + job.satelliteName);
}

std::string stoppedText(const state::ProgramState& s) {
    return text(s, " Prediction stopped!!!", " Vorhersage abgebrochen!!!");
}

// The order decides which outcome is reported: a listing that was stopped counts as stopped even
// if a write had failed as well.
void endAfterPrediction(state::ProgramState& s) {
    if (!s.listing.finished)
        endJob(s, prediction::BatchOutcome::Stopped, stoppedText(s));
    else if (s.listing.writeFailed)
        endJob(s, prediction::BatchOutcome::WriteFailed,
               text(s, " Listing incomplete: write error!!!",
                    " Liste unvollständig: Schreibfehler!!!"_cp));
    else
        endJob(s, prediction::BatchOutcome::Finished,
               text(s, " Prediction finished...", " Vorhersage beendet..."));
}

// The prediction always, whatever item the menu shows: the job exists for its listing.
void startJob(state::ProgramState& s, TrackingLoop& loop, int satellite) {
    showSatelliteInList(s, loop, satellite);
    s.run.menuItem = kPredictionItem;
    // The prediction item is a toggle, so no prediction may be running here, or this call would
    // stop it instead.
    executeMenuItem(s, kPredictionItem, satellite);
}

}  // namespace

// An outcome already recorded is kept; only a job still marked as running becomes stopped. No
// message box is shown.
void noteBatchJobStopped(state::ProgramState& s) {
    if (s.batchResult.outcome == prediction::BatchOutcome::Running)
        s.batchResult = {prediction::BatchOutcome::Stopped, stoppedText(s)};
}

// Returns the first matching slot, counted from 1, so that 0 can mean not found. When the job has
// a catalog number the names are not compared at all.
int findBatchSatellite(const orbit::SatelliteCatalog& catalog, const prediction::BatchJob& job) {
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        const orbit::ElementSet& e = catalog[slot];
        if (job.catalogNumber != 0
                ? e.catalogNumber == job.catalogNumber
                : e.name == job.satelliteName || files::namesSatellite(e, job.satelliteText))
            return slot;
    }
    return 0;
}

bool batchPassSteps(state::ProgramState& s, TrackingLoop& loop) {
    if (!s.batch.satelliteGiven) return false;
    // Asked to end from outside: as Esc would, the listing stops after its last line.
    if (s.devices.input.terminationRequested()) {
        // While a prediction runs, this item stops it, which also closes the listing file and
        // clears the predicting flag.
        if (s.run.predicting) executeMenuItem(s, kPredictionItem, s.run.predictedSatellite);
        endJob(s, prediction::BatchOutcome::Stopped, stoppedText(s));
        return true;
    }
    if (loop.batchPassCounter < kBatchSearchPass) {
        ++loop.batchPassCounter;
        if (loop.batchPassCounter == kBatchSearchPass) {
            if (const int satellite = findBatchSatellite(s.catalog, s.batch)) {
                // Moving the counter past the search pass keeps the search from running again and
                // later tells a prediction that has ended from a satellite that was not found.
                loop.batchPassCounter = kBatchSearchPass + 1;
                startJob(s, loop, satellite);
            }
        }
    }
    // The pass that starts the job continues below, so a file that could not be created is noticed
    // at once.
    if (loop.batchPassCounter < kBatchSearchPass) return false;
    if (s.run.predicting && !s.run.predictionToFile) {
        // Without its file the prediction would run on the screen until someone stops it.
        executeMenuItem(s, kPredictionItem, s.run.predictedSatellite);
        endJob(s, prediction::BatchOutcome::FileNotCreated,
               text(s, " File not created: ", " Datei nicht angelegt: ") +
                   prediction::ListingFile::pathFor(s.batch.outputFile,
                                                    s.batch.csv ? ".CSV" : ".SAT"));
        return true;
    }
    // The listing is still being written, so the loop has to go on.
    if (s.run.predicting) return false;
    // No prediction is running at this point, and the counter tells whether one was ever started.
    if (loop.batchPassCounter == kBatchSearchPass)
        endWithoutPrediction(s);
    else
        endAfterPrediction(s);
    return true;
}

}  // namespace screens
