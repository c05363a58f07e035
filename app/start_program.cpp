// The start-up: module defaults, the start screen while the data files are read, the
// output directory, the notice window, and the hand-over to the tracking screen.
#include "app/start_program.h"

#include <string_view>

#include "app/notice_text.h"
#include "files/element_file.h"
#include "files/mode_schedule.h"
#include "files/settings_file.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "screens/dialog_labels.h"
#include "screens/tracking_screen.h"
#include "state/fatal_error.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace app {

using namespace platform::literals;

namespace {

// Colour slots.
constexpr int kBlack = 0, kBlue = 1, kRed = 4, kLightGrey = 7, kWhite = 15;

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
    textui::gotoXY(s, 1, kTitleRow);
    textui::clearToEndOfLine(s);
    textui::writeAt(s, kTitleColumn, kTitleRow, text(s, "   Celvista V2.3a", "Celvista V2.3a"));
    textui::writeAt(s, kUnderlineColumn, kUnderlineRow, std::string(kUnderlineLength, '-'));
}

// From SATELLIT.INI on, the start screen stays black on light grey in monochrome mode.
void startScreenColor(state::ProgramState& s, int slot) {
    if (!s.settings.mono) textui::setTextColor(s, textui::mapped(s, slot));
}

void showFileName(state::ProgramState& s, std::string_view name) {
    textui::writeAt(s, kFileColumn, kFileRow, name);
}

void clearSatelliteRow(state::ProgramState& s) {
    textui::gotoXY(s, 1, kSatelliteRow);
    textui::clearToEndOfLine(s);
}

void waitForButtonRelease(state::ProgramState& s) {
    int buttons = 0, x = 0, y = 0;
    for (textui::mouseState(s, buttons, x, y); buttons != 0; textui::mouseState(s, buttons, x, y))
        s.platform.waitForInput(kButtonPollMs);
}

void endRun(state::ProgramState& s) {
    textui::setColors(s, textui::mapped(s, kLightGrey), textui::mapped(s, kBlack));
    textui::setFullWindow(s);
    textui::clearScreen(s);
}

}  // namespace

void initialiseModules(state::ProgramState& s) {
    s.kit = state::KitState{};
    s.settings = state::Settings{};
    s.run = state::RunState{};
    s.observerList = state::ObserverList{};
    s.prediction = state::PredictionParameters{};
    screens::buildDialogLabels(s);
    textui::setFullWindow(s);
    orbit::selectMathFunctions(s);
    textui::detectMouse(s);
}

void showStartScreen(state::ProgramState& s) {
    textui::setColors(s, textui::mapped(s, kBlack), textui::mapped(s, kLightGrey));
    textui::drawFrame(s, 1, 1, platform::kScreenColumns, platform::kScreenRows, "");
    writeTitle(s);
}

void readStartFiles(state::ProgramState& s) {
    textui::writeAt(s, kLabelColumn, kFileRow, text(s, "Reading :", "Einlesen:"));
    textui::writeLine(s);
    textui::setTextColor(s, textui::mapped(s, kBlue));
    showFileName(s, "SATELLIT.INI");
    files::loadSettings(s);
    screens::buildDialogLabels(s);  // in the language of the ENGLISH line

    // SATELLIT.INI may have chosen the other language.
    textui::setTextColor(s, textui::mapped(s, kBlack));
    writeTitle(s);

    startScreenColor(s, kBlue);
    showFileName(s, "ELEMENTE.DAT");
    startScreenColor(s, kBlack);
    textui::writeAt(s, kLabelColumn, kSatelliteRow, text(s, "Satellite:", "Satellit: "));
    startScreenColor(s, kBlue);
    files::loadElementFile(s);

    clearSatelliteRow(s);
    showFileName(s, "SATMODE.DAT");
    textui::clearToEndOfLine(s);
    files::loadModeSchedules(s);
    clearSatelliteRow(s);
}

void ensureOutputDirectory() {
    // Back to the directory we came from by its name: ".." would lead elsewhere when
    // OUTPUT is a link.
    const std::string home = platform::currentDirectory();
    if (platform::changeDirectory(kOutputDirectory)) {
        if (home.empty() || !platform::changeDirectory(home)) platform::changeDirectory("..");
    } else {
        platform::makeDirectory(kOutputDirectory);  // a failure shows later, in the dialog
    }
}

void showNotice(state::ProgramState& s) {
    showFileName(s, "ROTOR.INI");
    textui::clearToEndOfLine(s);

    startScreenColor(s, kBlack);
    textui::writeAt(s, kLabelColumn, kFileRow,
                    text(s, "Initializing...         ", "Initialisierung läuft..."_cp));
    startScreenColor(s, kBlue);
    s.platform.delayMs(kInitializingMs);
    textui::setCursorShape(s, 2);

    textui::setColors(s, textui::mapped(s, kWhite),
                      textui::mapped(s, s.settings.mono ? kBlack : kRed));
    textui::drawFrame(s, kNoticeLeft, kNoticeTop, kNoticeRight, kNoticeBottom,
                      text(s, " Important!!! ", " Achtung!!! "));
    int row = 1;
    for (const std::string_view line : noticeText(s.settings.english))
        textui::writeAt(s, kNoticeColumn, row++, line);
}

void waitForAnyKey(state::ProgramState& s) {
    textui::Event event;
    textui::waitEvent(s, event);
    // The key must have no further effect: not its scan code, not a button still held.
    if (event.key == 0 && textui::keyPressed(s)) textui::readKey(s);
    textui::flushKeyboard(s);
    waitForButtonRelease(s);
}

void startProgram(state::ProgramState& s, const std::vector<std::string>& arguments) {
    showStartScreen(s);
    readStartFiles(s);
    ensureOutputDirectory();
    if (!arguments.empty())
        throw state::FatalError(
            std::string(text(s, "batch mode: not available in this version",
                             "Stapelbetrieb: in dieser Version nicht vorhanden")));

    showNotice(s);
    waitForAnyKey(s);
    orbit::prepareObserver(s, 1);
    orbit::prepareObserver(s, 2);

    textui::setFullWindow(s);
    textui::setTextBackground(s, textui::mapped(s, kBlack));
    textui::clearScreen(s);
    s.platform.delayMs(kClearedScreenMs);
    screens::runTrackingScreen(s);
    endRun(s);
}

}  // namespace app
