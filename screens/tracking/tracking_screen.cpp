// The tracking list's loop: the start of the screen, one pass over the visible rows, the
// end of the pass with the Esc handling, and the end of the screen.
#include "screens/tracking/tracking_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "orbit/day_number.h"
#include "prediction/grid_fast_forward.h"
#include "prediction/listing_step.h"
#include "prediction/pass_backup.h"
#include "prediction/prediction_back_off.h"
#include "rotor/pass_commands.h"
#include "rotor/rotor_follow.h"
#include "screens/cell_text.h"
#include "screens/dialogs/prediction_start.h"
#include "screens/menu/menu_actions.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/batch_run.h"
#include "screens/tracking/tracking_input.h"
#include "screens/tracking/tracking_list.h"
#include "screens/tracking/tracking_row.h"
#include "state/current_time.h"
#include "state/unattended_job.h"
#include "textui/boxes.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/show_clock.h"

namespace screens {

namespace {

constexpr int kPredictionItem = 1, kTwoSitesItem = 4;
// The rows under the question box, put back when the answer is no.
constexpr int kQuestionFirstRow = 9, kQuestionLastRow = 11;

// Clock, keyboard, mouse and selection line: served once per processed row.
void serveRow(state::ProgramState& s, TrackingLoop& loop) {
    textui::setFullWindow(s.kit);
    if (!state::unattendedListing(s)) textui::showClock(s.kit, state::currentTime(s));
    handleTrackingKey(s, loop);
    handleTrackingMouse(s, loop);
    if (!s.run.predictionToFile) textui::showStatus(s.kit, selectionText(s));
}

bool askQuit(state::ProgramState& s) {
    std::vector<platform::Cell> saved;
    for (int row = kQuestionFirstRow; row <= kQuestionLastRow; ++row)
        for (int column = 1; column <= platform::kScreenColumns; ++column)
            saved.push_back(textui::getCell(s.kit, column, row));
    const bool yes =
        textui::askYesNo(s.kit, s.settings.english ? "  Quit Program? " : "  Programm beenden? ");
    if (!yes) {
        std::size_t i = 0;
        for (int row = kQuestionFirstRow; row <= kQuestionLastRow; ++row)
            for (int column = 1; column <= platform::kScreenColumns; ++column)
                textui::putCell(s.kit, column, row, saved[i++]);
    }
    return yes;
}

void handleEsc(state::ProgramState& s, TrackingLoop& loop) {
    loop.escPressed = false;
    if (s.run.predicting) {
        s.settings.aosOn = s.run.savedAosOn;
        executeMenuItem(s, kPredictionItem, s.run.cursorSatellite);
        loop.lastHighlightedItem = s.run.menuItem;
    } else if (s.run.twoSiteMode) {
        executeMenuItem(s, kTwoSitesItem, s.run.cursorSatellite);
        restoreTrackingScreen(s);
        loop.lastHighlightedItem = s.run.menuItem;
    } else if (askQuit(s)) {
        loop.ended = true;
    }
}

// Ctrl+C asks to end the program also while a prediction runs or two sites are shown; a batch
// job that is ended so has no complete listing.
void handleCtrlC(state::ProgramState& s, TrackingLoop& loop) {
    loop.quitAsked = false;
    loop.escPressed = false;
    if (!askQuit(s)) return;
    loop.ended = true;
    if (s.batch.satelliteGiven) noteBatchJobStopped(s);
}

void endPass(state::ProgramState& s, TrackingLoop& loop) {
    if (loop.listRedrawn) {
        if (!s.settings.soundOn) s.settings.soundOn = loop.savedSoundOn;
        loop.listRedrawn = false;
    }
    if (loop.secondPass) loop.secondPass = false;
    if (loop.firstPass) {
        loop.firstPass = false;
        loop.secondPass = true;
    }
    if (s.run.predicting) s.run.simulatedTime += s.run.timeStep;
    if (loop.quitAsked)
        handleCtrlC(s, loop);
    else if (loop.escPressed)
        handleEsc(s, loop);
}

}  // namespace

int visibleRowCount(const state::ProgramState& s) {
    return std::min(layout::kMaxListRows, s.catalog.count());
}

int lastVisibleSatellite(const state::ProgramState& s) {
    return s.run.topSatellite + visibleRowCount(s) - 1;
}

void startTrackingScreen(state::ProgramState& s, TrackingLoop& loop) {
    state::RunState& run = s.run;
    const int count = s.catalog.count();
    textui::setCursorShape(s.kit, textui::kCursorHidden);
    setMenuTexts(s);
    loop.savedSoundOn = s.settings.soundOn;
    loop.visibleRows = visibleRowCount(s);
    run.topSatellite = std::clamp(run.topSatellite, 1, std::max(1, count - loop.visibleRows + 1));
    run.cursorSatellite = count > 0 ? run.topSatellite : 0;
    redrawTrackingScreen(s, run.topSatellite);
    drawStatusLine(s);
    drawMenuBar(s);
    moveHighlight(s, 0, run.cursorSatellite);
    loop.cursorRow = 1;
    highlightMenuItem(s, kPredictionItem);

    loop.firstPass = true;
    loop.secondPass = false;
    loop.listRedrawn = false;
    s.listing.shortFormDate.clear();

    prediction::allocatePassBackup(s);
    textui::mouseShow(s.kit);
    int buttons = 0;
    textui::mouseStateCells(s.kit, buttons, loop.lastMouseColumn, loop.lastMouseRow);
    run.menuItem = kPredictionItem;
    loop.lastHighlightedItem = kPredictionItem;
    s.tracking.backOffArmed = true;

    textui::flushKeyboard(s.kit);
    run.simulatedTime = state::currentTime(s);
    for (int slot = 1; slot <= count; ++slot) s.catalog[slot].lastRangeTime = run.simulatedTime;
    loop.batchPassCounter = 0;
}

void runTrackingPass(state::ProgramState& s, TrackingLoop& loop) {
    if (batchPassSteps(s, loop)) {
        loop.ended = true;
        return;
    }
    serveRotorOnList(s);
    if (rotor::servePassCommands(s)) drawStatusLine(s);
    int processedRows = 0;
    // Before an unattended job starts, nobody sees the list: only the job's own satellite, whose
    // row leaves values the listing takes on, is computed.
    const bool waitingUnseen =
        !s.run.predicting && loop.batchPassCounter < kBatchSearchPass && state::unattendedBatch(s);
    if (waitingUnseen && loop.batchSatellite < 0)
        loop.batchSatellite = findBatchSatellite(s.catalog, s.batch);
    for (int i = 1; i <= loop.visibleRows; ++i) {
        const int satellite = s.run.topSatellite + i - 1;
        const bool followed = satellite == s.run.predictedSatellite;
        if (s.run.predictionToFile && !followed) continue;
        if (waitingUnseen && satellite != loop.batchSatellite) continue;
        const RowElevations elevations =
            processTrackingRow(s, loop, satellite, layout::kFirstListRow + i - 1);
        long double previousElevation = elevations.lastComputedDeg;
        if (s.run.predicting && s.run.predictionToFile && followed) {
            const long double handedDeg =
                prediction::backedOffElevation(s, satellite, elevations.observer1Deg);
            // After a back-off the elevation last computed is the one handed over, not the
            // row's from before it (the two-site layout, which keeps observer 2's, has none).
            if (!s.run.twoSiteMode) previousElevation = handedDeg;
            const prediction::ListingSighting station1{elevations.observer1AzimuthDeg, handedDeg,
                                                       elevations.observer1Range,
                                                       elevations.observer1Visibility};
            if (prediction::predictionStep(s, station1)) endPredictionOnScreen(s);
        }
        s.tracking.previousPassElevation = previousElevation;
        if (followed && s.run.predicting) prediction::skipPlannedSteps(s);
        serveRow(s, loop);
        ++processedRows;
    }
    // Without a processed row (no satellites, or a search moved the followed satellite of a
    // prediction into a file off the list) the keys are still served, so Esc can stop it.
    if (processedRows == 0) serveRow(s, loop);
    endPass(s, loop);
}

void endTrackingScreen(state::ProgramState& s, TrackingLoop&) {
    if (s.run.predictionToFile) {
        prediction::closePredictionFile(s);
        s.tracking.backOffArmed = true;
        s.settings.aosOn = s.run.savedAosOn;
    }
    textui::setCursorShape(s.kit, textui::kCursorNormal);
}

void runTrackingScreen(state::ProgramState& s) {
    TrackingLoop loop;
    startTrackingScreen(s, loop);
    while (!loop.ended) {
        // A batch job has nobody watching: its passes run without the real-time pacing, and
        // without reading the clock for it.
        if (s.batch.satelliteGiven) {
            runTrackingPass(s, loop);
            continue;
        }
        PassTimer timer(s);
        runTrackingPass(s, loop);
        if (!loop.ended) timer.waitForNextPass();
    }
    endTrackingScreen(s, loop);
}

// Waiting between passes of the tracking loop, measured on the platform clock.
namespace {

constexpr long double kMsPerDay = 86400000.0L;

long double clockMs(state::ProgramState& s) {
    const platform::LocalClockReading now = s.devices.clock.localClock();
    return orbit::dayNumberOfDate(now.year, now.month, now.day) * kMsPerDay +
           now.secondsOfDay * 1000.0L;
}

}  // namespace

int passPeriodMs(const state::RunState& run) {
    if (!run.predicting) return kRealTimePassMs;
    return run.predictionToFile ? 0 : kScreenPredictionPassMs;
}

// A clock set back during the pass gives no negative wait and none longer than a period.
int remainingWaitMs(int periodMs, long double elapsedMs) {
    if (!(elapsedMs >= 0)) return periodMs;
    return int(std::clamp<long double>(std::ceil(periodMs - elapsedMs), 0, periodMs));
}

PassTimer::PassTimer(state::ProgramState& s) : s_(s), startMs_(clockMs(s)) {}

long double PassTimer::elapsedMs() {
    return clockMs(s_) - startMs_;
}

void PassTimer::waitForNextPass() {
    waitForRestOf(passPeriodMs(s_.run));
}

void PassTimer::waitForRestOf(int periodMs) {
    const int waitMs = remainingWaitMs(periodMs, elapsedMs());
    if (waitMs > 0) s_.devices.input.waitForInput(waitMs);
}

namespace {
constexpr int kSignalHz = 1000, kSignalMs = 50, kSilenceMs = 50;
}  // namespace

void serveRotorOnList(state::ProgramState& s) {
    const rotor::RotorContext c = rotor::rotorContext(s);
    // Without the rotor on, neither serving nor following reads the clocks.
    const rotor::ClockReadings now =
        s.settings.rotorOn ? rotor::readClocks(s) : rotor::ClockReadings{};
    rotor::serveRotorDrive(c, now);
    if (rotor::followRotor(c, now)) {
        setColorPair(s, slot::Yellow, s.settings.mono ? slot::Black : slot::LightGrey);
        putText(s, layout::kRotorStatusColumn, layout::kRotorStatusRow,
                "Rotor: " + s.catalog[s.run.rotorSatellite].name + " (^R - " +
                    (s.settings.english ? "End)" : "Ende)"));
        if (s.settings.soundOn) {
            textui::beep(s.kit, kSignalHz, kSignalMs);
            s.devices.clock.delayMs(kSilenceMs);
        }
        rotor::takeRotorStatusChange(c);  // drawStatusLine shows the status as it is now
        drawStatusLine(s);
    } else if (rotor::takeRotorStatusChange(c)) {
        drawStatusLine(s);
    }
}

}  // namespace screens
