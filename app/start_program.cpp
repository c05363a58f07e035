// The start-up: module defaults, the start screen while the data files are read, the
// output directory, the notice window, and the hand-over to the tracking screen.
#include "app/start_program.h"

#include <string_view>

#include "app/batch_file.h"
#include "app/notice_text.h"
#include "files/element_file.h"
#include "files/fatal_error.h"
#include "files/mode_schedule.h"
#include "files/settings_file.h"
#include "files/transponder_file.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "rotor/rotor_config_file.h"
#include "rotor/rotor_drive.h"
#include "rotor/rotor_on_demand.h"
#include "screens/dialogs/dialog_labels.h"
#include "screens/tracking/tracking_screen.h"
#include "state/model_setup.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace app {

using namespace platform::literals;

namespace {

// Colour slots.

// The start screen, in positions of the window inside its frame.
constexpr int kTitleColumn = 25, kTitleRow = 1;
constexpr int kUnderlineColumn = 23, kUnderlineRow = 2, kUnderlineLength = 33;
constexpr int kLabelColumn = 2, kFileRow = 5, kFileColumn = 12;
constexpr int kSatelliteRow = 8;

// The notice window, in screen cells; its text in positions of the window.
constexpr int kNoticeLeft = 10, kNoticeTop = 7, kNoticeRight = 70, kNoticeBottom = 21;
constexpr int kNoticeColumn = 2;

constexpr int kInitializingMs = 1000;
constexpr int kClearedScreenMs = 500;
constexpr int kButtonPollMs = 25;

constexpr const char* kOutputDirectory = "OUTPUT";

std::string_view text(const state::ProgramState& s, std::string_view english,
                      std::string_view german) {
    return s.settings.english ? english : german;
}

// The row is cleared first, so that a shorter title in the other language leaves nothing
// of the first one behind.
void writeTitle(state::ProgramState& s) {
    textui::gotoXY(s.kit, 1, kTitleRow);
    textui::clearToEndOfLine(s.kit);
    textui::writeAt(s.kit, kTitleColumn, kTitleRow, text(s, "   Celvista V2.3a", "Celvista V2.3a"));
    textui::writeAt(s.kit, kUnderlineColumn, kUnderlineRow, std::string(kUnderlineLength, '-'));
}

// From SATELLIT.INI on, the start screen stays black on light grey in monochrome mode.
void startScreenColor(state::ProgramState& s, int slot) {
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, slot));
}

void showFileName(state::ProgramState& s, std::string_view name) {
    textui::writeAt(s.kit, kFileColumn, kFileRow, name);
}

void clearSatelliteRow(state::ProgramState& s) {
    textui::gotoXY(s.kit, 1, kSatelliteRow);
    textui::clearToEndOfLine(s.kit);
}

void waitForButtonRelease(state::ProgramState& s) {
    int buttons = 0, x = 0, y = 0;
    for (textui::mouseState(s.kit, buttons, x, y); buttons != 0;
         textui::mouseState(s.kit, buttons, x, y))
        s.devices.input.waitForInput(kButtonPollMs);
}

void endRun(state::ProgramState& s) {
    textui::setColors(s.kit, textui::mapped(s.kit, textui::color::LightGrey),
                      textui::mapped(s.kit, textui::color::Black));
    textui::setFullWindow(s.kit);
    textui::clearScreen(s.kit);
}

}  // namespace

void initialiseModules(state::ProgramState& s) {
    s.kit.resetState();
    s.settings = files::Settings{};
    s.run = state::RunState{};
    s.observerList = files::ObserverList{};
    s.prediction = prediction::PredictionParameters{};
    screens::buildDialogLabels(s);
    s.rotor = files::RotorConfig{};
    s.rotorConfigRead = false;
    s.rotorDrive.reset();
    s.batch = prediction::BatchJob{};
    s.batchResult = prediction::BatchResult{};
    textui::setFullWindow(s.kit);
    state::selectMathFunctions(s);
    textui::detectMouse(s.kit);
}

void showStartScreen(state::ProgramState& s) {
    textui::setColors(s.kit, textui::mapped(s.kit, textui::color::Black),
                      textui::mapped(s.kit, textui::color::LightGrey));
    textui::drawFrame(s.kit, 1, 1, platform::kScreenColumns, platform::kScreenRows, "");
    writeTitle(s);
}

void readStartFiles(state::ProgramState& s) {
    textui::writeAt(s.kit, kLabelColumn, kFileRow, text(s, "Reading :", "Einlesen:"));
    textui::writeLine(s.kit);
    textui::setTextColor(s.kit, textui::mapped(s.kit, textui::color::Blue));
    showFileName(s, "SATELLIT.INI");
    files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
    screens::buildDialogLabels(s);  // in the language of the ENGLISH line

    // SATELLIT.INI may have chosen the other language.
    textui::setTextColor(s.kit, textui::mapped(s.kit, textui::color::Black));
    writeTitle(s);

    startScreenColor(s, textui::color::Blue);
    showFileName(s, "ELEMENTE.DAT");
    startScreenColor(s, textui::color::Black);
    textui::writeAt(s.kit, kLabelColumn, kSatelliteRow, text(s, "Satellite:", "Satellit: "));
    startScreenColor(s, textui::color::Blue);
    files::loadElementFile(s.kit, s.settings, s.catalog);

    clearSatelliteRow(s);
    showFileName(s, "SATMODE.DAT");
    textui::clearToEndOfLine(s.kit);
    files::loadModeSchedules(s.catalog, s.settings.english);
    s.transponders = files::loadTransponders(s.settings.english);
    clearSatelliteRow(s);
}

void ensureOutputDirectory() {
    // An output directory in any case is used; it may be a link, and the way back is by the
    // held starting directory, since neither ".." nor a path (perhaps too long to name) is
    // sure to lead there.
    const std::string name = platform::findDirectory(kOutputDirectory).value_or(kOutputDirectory);
    const platform::HeldDirectory home;
    if (platform::changeDirectory(name)) {
        if (!home.enter()) platform::changeDirectory("..");
    } else {
        platform::makeDirectory(name);  // a failure shows later, in the dialog
    }
}

void showNotice(state::ProgramState& s) {
    // A station without a rotator needs no ROTOR.INI; the setup reads it when the rotator is
    // switched on there.
    if (s.settings.rotorOn) {
        showFileName(s, "ROTOR.INI");
        textui::clearToEndOfLine(s.kit);
        rotor::readRotorConfigOnce(s, true);
    }

    startScreenColor(s, textui::color::Black);
    textui::writeAt(s.kit, kLabelColumn, kFileRow,
                    text(s, "Initializing...         ", "Initialisierung läuft..."_cp));
    startScreenColor(s, textui::color::Blue);
    s.devices.clock.delayMs(kInitializingMs);
    textui::setCursorShape(s.kit, textui::kCursorHidden);

    textui::setColors(
        s.kit, textui::mapped(s.kit, textui::color::White),
        textui::mapped(s.kit, s.settings.mono ? textui::color::Black : textui::color::Red));
    textui::drawFrame(s.kit, kNoticeLeft, kNoticeTop, kNoticeRight, kNoticeBottom,
                      text(s, " Important!!! ", " Achtung!!! "));
    int row = 1;
    for (const std::string_view line : noticeText(s.settings.english))
        textui::writeAt(s.kit, kNoticeColumn, row++, line);
}

void waitForAnyKey(state::ProgramState& s) {
    textui::Event event;
    textui::waitEvent(s.kit, event);
    // The key must have no further effect: not its scan code, not a button still held.
    if (event.key == 0 && textui::keyPressed(s.kit)) textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
    waitForButtonRelease(s);
}

// The batch road: no ROTOR.INI, no notice, no key; the tracking list runs the job and
// returns when it has ended. A job that ends without its listing is a fatal error.
void runBatchJob(state::ProgramState& s, const std::string& batchFileName) {
    readBatchFile(s, batchFileName);
    s.batch.active = true;
    if (!s.batch.satelliteGiven && !s.devices.input.interactive())
        throw files::FatalError(std::string(
            text(s, "Batch file names no satellite: without a terminal nobody could end the list",
                 "Batchdatei nennt keinen Satelliten: ohne Terminal kann niemand die Liste "
                 "beenden")));
    state::prepareObserver(s, 1);
    state::prepareObserver(s, 2);
    textui::setFullWindow(s.kit);
    textui::setTextBackground(s.kit, textui::mapped(s.kit, textui::color::Black));
    textui::clearScreen(s.kit);
    s.settings.aosOn = false;
    screens::runTrackingScreen(s);
    endRun(s);
    const prediction::BatchOutcome outcome = s.batchResult.outcome;
    if (outcome != prediction::BatchOutcome::Finished &&
        outcome != prediction::BatchOutcome::Running)
        throw files::FatalError(trimmedMessage(s.batchResult.message));
}

void startProgram(state::ProgramState& s, const std::string& batchFileName) {
    showStartScreen(s);
    readStartFiles(s);
    ensureOutputDirectory();
    if (!batchFileName.empty()) {
        runBatchJob(s, batchFileName);
        return;
    }

    showNotice(s);
    waitForAnyKey(s);
    state::prepareObserver(s, 1);
    state::prepareObserver(s, 2);

    textui::setFullWindow(s.kit);
    textui::setTextBackground(s.kit, textui::mapped(s.kit, textui::color::Black));
    textui::clearScreen(s.kit);
    s.devices.clock.delayMs(kClearedScreenMs);
    screens::runTrackingScreen(s);
    endRun(s);
}

std::string trimmedMessage(const std::string& message) {
    const std::size_t first = message.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return message.substr(first, message.find_last_not_of(' ') - first + 1);
}

}  // namespace app
