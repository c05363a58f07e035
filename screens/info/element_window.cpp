// The element window: stored elements beside the present moment, azimuth, elevation and the
// communication distance, kept up to date until the user leaves; Update, Edit and Info.
#include "screens/info/element_window.h"

#include <string>
#include <string_view>

#include "files/element_import.h"
#include "orbit/communication_distance.h"
#include "orbit/pass_reset.h"
#include "platform/cp437.h"
#include "screens/info/element_form.h"
#include "screens/info/sat_info_screen.h"
#include "screens/tracking/tracking_colors.h"
#include "state/current_time.h"
#include "state/model_setup.h"
#include "state/propagate.h"
#include "textui/console.h"
#include "textui/input_form.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/number_text.h"
#include "textui/show_clock.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

// Positions inside the window count from the cell after the frame, so inner column c is screen
// column 11 + c and inner row r is screen row 5 + r. Button row 15 is therefore screen row 20, the
// last row above the lower frame line.
constexpr int kWindowLeft = 11, kWindowTop = 5, kWindowRight = 66, kWindowBottom = 21;
constexpr int kButtonRow = 15;
constexpr int kUpdateColumn = 3, kUpdateAllColumn = 13, kEditColumn = 26, kInfoColumn = 46;
// The buttons on the screen, for the mouse.
constexpr int kButtonScreenRow = kWindowTop + kButtonRow;
// A range of screen columns with both ends included.
struct Span {
    int first, last;
    bool holds(int column) const { return column >= first && column <= last; }
};
// The ranges follow from the inner columns and the length of the captions. " Update " starts at
// column 3 and has 8 characters, so it covers 11 + 3 = 14 to 21; " update All " starts at 13 and
// has 12, so it covers 24 to 35. Moving a button or changing its caption means changing its range
// too.
constexpr Span kUpdateButton{14, 21}, kUpdateAllButton{24, 35}, kEditButton{37, 42},
    kInfoButton{57, 63};

constexpr int kDistanceLabelColumn = 29, kAngleRow = 13, kElevationRow = 14;
constexpr int kAngleValueColumn = 20, kDistanceValueColumn = 32;
// The live values stand beside the form rows they belong to. The form starts at row 3, so the
// phase in row 8 is level with the mean anomaly, the sixth field, and the present day in row 4
// with the epoch day, the second.
constexpr int kPhaseColumn = 40, kPhaseRow = 8;
constexpr int kPresentColumn = 35, kPresentRow = 4;
constexpr std::size_t kTitleTextLength = 20;
constexpr int kFormWidth = 55;
constexpr int kObserver = 1;

constexpr int kStartPauseMs = 100, kButtonPauseMs = 200, kEndPauseMs = 200;
// The live values are brought up to date this often; the wait lets a key end it early.
constexpr int kUpdateMs = 100;
constexpr int kEditToneHz = 1000, kEditToneMs = 50;
constexpr int kRefusedToneHz = 1000, kRefusedToneMs = 200;
constexpr int kNormalCursor = 0, kHiddenCursor = 2;
constexpr int kLeftButton = 1, kRightButton = 2;

// Keys and mouse clicks are both turned into one of these, so the main loop handles them in one
// place.
enum class Action { None, Previous, Next, Update, UpdateAll, Edit, Info, Leave };

std::string_view choose(const state::ProgramState& s, std::string_view english,
                        std::string_view german) {
    return s.settings.english ? english : german;
}

using textui::rightAligned;

void setWindowColors(state::ProgramState& s) {
    setColorPair(s, slot::Black, s.settings.mono ? slot::LightGrey : slot::Cyan);
}

void setValueColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColorPair(s, slot::Black, slot::LightGrey);
    else
        setColorPair(s, slot::White, slot::Cyan);
}

// Sets the text window to the cells inside the frame, screen columns 12 to 65 and rows 6 to 20,
// which the row and column constants above count from.
void setInterior(state::ProgramState& s) {
    textui::setWindow(s.kit, kWindowLeft + 1, kWindowTop + 1, kWindowRight - 1, kWindowBottom - 1);
}

// Cuts the text to 20 characters and adds a blank on each side, so the title never exceeds 22.
// With a five-digit number, " 12345 / " takes 9 characters and leaves 11 for the name and what
// follows it. A shorter text is used whole.
std::string title(const orbit::ElementSet& e) {
    const std::string text = " " + std::to_string(e.catalogNumber) + " / " + e.name + " / " + " ";
    return " " + text.substr(0, kTitleTextLength) + " ";
}

// Writes the hot letter in black and lets the rest follow at the cursor in white. In monochrome
// mode both parts are black.
void button(state::ProgramState& s, int column, std::string_view hot, std::string_view rest) {
    const int background = s.settings.mono ? slot::LightGrey : slot::Magenta;
    setColorPair(s, slot::Black, background);
    textui::writeAt(s.kit, column, kButtonRow, hot);
    setColorPair(s, s.settings.mono ? slot::Black : slot::White, background);
    textui::writeText(s.kit, rest);
}

void showElements(state::ProgramState& s, const orbit::ElementSet& e) {
    setColorPair(s, slot::White, s.settings.mono ? slot::LightGrey : slot::Cyan);
    textui::showForm(s.kit, elementFormData(e), elementFormFields());
}

void drawDistanceLabel(state::ProgramState& s) {
    setWindowColors(s);
    textui::writeAt(s.kit, kDistanceLabelColumn, kAngleRow,
                    choose(s, "communication distance", "überbrückbare Entfernung"_cp));
}

// The whole window for the satellite; the frame is drawn over what the first opening saved.
void drawWindow(state::ProgramState& s, const orbit::ElementSet& e) {
    setWindowColors(s);
    // The frame is given in screen coordinates, so the text window must cover the full screen
    // first.
    textui::setFullWindow(s.kit);
    textui::drawFrame(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, title(e));
    textui::writeAt(s.kit, 1, 1, choose(s, "Kepler elements ", "Keplerelemente  "));
    setAccentColor(s, slot::Yellow);
    textui::writeText(
        s.kit, s.settings.english ? rightAligned("Reference", 12) : rightAligned("Referenz", 13));
    textui::writeText(s.kit, rightAligned(s.settings.english ? "present" : "aktuell", 15));
    showElements(s, e);
    button(s, kUpdateColumn, " U", "pdate ");
    // "update All": every entry from a catalogue file; its hot letter stands inside.
    button(s, kUpdateAllColumn, "", " update ");
    // The 8 is the length of " update ", so "All " follows directly in column 21.
    button(s, kUpdateAllColumn + 8, "A", "ll ");
    button(s, kEditColumn, " E", "dit ");
    button(s, kInfoColumn, " I", "nfo  ");
    drawDistanceLabel(s);
}

// What the live fields showed last: a shorter value is padded with blanks over the rest of a
// longer one (a present day past 999, a phase below 0 after an edit).
struct LiveFieldLengths {
    // Zero lengths mean that the first value of each field is written without padding.
    std::size_t phase = 0, azimuth = 0, elevation = 0, distance = 0, present = 0;
};

// Remembers the length before padding, because the blanks have already cleared the old rest. After
// a value of 12 characters, one of 10 gets two blanks and 10 is remembered, so the next one of 10
// gets none.
void writeLiveField(state::ProgramState& s, int column, int row, std::string text,
                    std::size_t& shownLength) {
    const std::size_t length = text.size();
    if (length < shownLength) text.append(shownLength - length, ' ');
    shownLength = length;
    textui::writeAt(s.kit, column, row, text);
}

void drawLiveValues(state::ProgramState& s, int satellite, LiveFieldLengths& shown) {
    // Must come first: it works out the satellite's state for the current time, and the values
    // below are read from s.sat.
    orbit::propagate(s, orbit::currentTime(s), satellite, kObserver, false);
    const orbit::SatState& sat = s.sat;
    const orbit::ElementSet& e = s.catalog[satellite];
    setValueColors(s);
    writeLiveField(s, kPhaseColumn, kPhaseRow, textui::fixed(sat.phase, 3, 0), shown.phase);

    setWindowColors(s);
    // The line end after the azimuth label takes the cursor to the next row, where the elevation
    // label belongs.
    textui::writeAt(s.kit, 1, kAngleRow, "Azimuth        : ");
    textui::writeLine(s.kit);
    textui::writeText(s.kit, "Elevation      : ");
    drawDistanceLabel(s);

    setValueColors(s);
    // White for a satellite at or above the horizon, yellow below it. The colour stays in force
    // for azimuth, distance and elevation, until the present day is set back to white.
    if (!s.settings.mono) setAccentColor(s, sat.elevation >= 0 ? slot::White : slot::Yellow);
    writeLiveField(s, kAngleValueColumn, kAngleRow, textui::fixed(sat.azimuth, 6, 2),
                   shown.azimuth);
    const long double distance = orbit::communicationDistance(
        orbit::mathFunctions(s), s.settings.milesOn, sat.elevation, sat.height, sat.range);
    writeLiveField(s, kDistanceValueColumn, kElevationRow,
                   textui::fixed(distance, 6, 0) + (s.settings.milesOn ? "mi" : "km"),
                   shown.distance);
    writeLiveField(s, kAngleValueColumn, kElevationRow, textui::fixed(sat.elevation, 6, 2),
                   shown.elevation);

    if (!s.settings.mono) setAccentColor(s, slot::White);
    // The present day is counted from the start of the epoch's year, not of the current year, so
    // it compares directly with the epoch day on its left. With an epoch on day 350 of year 78, 1
    // January of year 79 shows as 366: the elements are 16 days old.
    writeLiveField(s, kPresentColumn, kPresentRow,
                   textui::fixed(dayOfEpochYear(orbit::currentTime(s), e.epochYear), 10, 7),
                   shown.present);
}

// A key, if one is waiting. An extended key's scan code is read as such, never as a letter.
Action keyAction(state::ProgramState& s, int satellite) {
    // Does not wait, so the live values go on changing while no key is pressed.
    if (!textui::keyPressed(s.kit)) return Action::None;
    const std::uint8_t key = platform::asciiUpper(textui::readKey(s.kit));
    if (key == 0) {
        const std::uint8_t scanCode = textui::readKey(s.kit);
        // Satellites fill slots 1 to count(). The ends are checked here, and the main loop relies
        // on it when it changes the slot.
        if (scanCode == textui::scan::Up || scanCode == textui::scan::PgUp)
            return satellite > 1 ? Action::Previous : Action::None;
        if (scanCode == textui::scan::Down || scanCode == textui::scan::PgDn)
            return satellite < s.catalog.count() ? Action::Next : Action::None;
        return Action::None;
    }
    switch (key) {
        case textui::kEsc:
            return Action::Leave;
        case textui::kEnter:
        case 'I':
            return Action::Info;
        case 'U':
            return Action::Update;
        case 'A':
            return Action::UpdateAll;
        case 'E':
            return Action::Edit;
        default:
            return Action::None;
    }
}

// Polls until no button is down, waiting up to 100 ms between reads. Without it, a button still
// held would count as a new click in the next round of the main loop.
void waitForButtonRelease(state::ProgramState& s) {
    int buttons = 1, column = 0, row = 0;
    for (textui::mouseStateCells(s.kit, buttons, column, row); buttons != 0;
         textui::mouseStateCells(s.kit, buttons, column, row))
        s.devices.input.waitForInput(kUpdateMs);
}

Action mouseAction(state::ProgramState& s) {
    int buttons = 0, column = 0, row = 0;
    textui::mouseStateCells(s.kit, buttons, column, row);
    // The right button leaves the window from any cell except the Info button, where it has no
    // effect. The position is taken before waiting for the release, so moving the mouse meanwhile
    // does not change the outcome.
    if (buttons == kRightButton) {
        const bool onInfo = row == kButtonScreenRow && kInfoButton.holds(column);
        waitForButtonRelease(s);
        return onInfo ? Action::None : Action::Leave;
    }
    if (buttons != kLeftButton || row != kButtonScreenRow) return Action::None;
    Action action = Action::None;
    // The ranges do not overlap, so at most one of these four tests sets the action.
    if (kUpdateButton.holds(column)) action = Action::Update;
    if (kUpdateAllButton.holds(column)) action = Action::UpdateAll;
    if (kEditButton.holds(column)) action = Action::Edit;
    if (kInfoButton.holds(column)) action = Action::Info;
    if (action != Action::None) {
        waitForButtonRelease(s);
        s.devices.clock.delayMs(kButtonPauseMs);
    }
    return action;
}

// Edits a copy of the shown values and lets storeElementForm decide what reaches the catalogue.
// The entry stays untouched while the form is open, as the comparison with the shown values
// requires.
void editElements(state::ProgramState& s, int satellite) {
    orbit::ElementSet& e = s.catalog[satellite];
    textui::beep(s.kit, kEditToneHz, kEditToneMs);
    textui::FormData data = elementFormData(e);
    const auto fields = elementFormFields();
    setColorPair(s, slot::White, s.settings.mono ? slot::LightGrey : slot::Cyan);
    textui::showForm(s.kit, data, fields);
    textui::setCursorShape(s.kit, kNormalCursor);
    textui::editForm(s.kit, data, fields, kFormWidth);
    textui::setCursorShape(s.kit, kHiddenCursor);
    switch (storeElementForm(data, e)) {
        case ElementEdit::Stored:
            // The pass data belong to the old elements, so they are dropped once new ones are
            // stored. A refused or unchanged form leaves them alone.
            orbit::forgetPassData(s.catalog, s.tracking.passBackup, satellite);
            break;
        case ElementEdit::Refused:
            textui::beep(s.kit, kRefusedToneHz, kRefusedToneMs);
            break;
        case ElementEdit::Unchanged:
            break;
    }
    // Shows the entry again, which replaces refused input with the values still in force.
    showElements(s, e);
}

}  // namespace

// Each round of the loop draws the live values, takes one action from the keyboard or the mouse,
// carries it out and then refreshes the clock. The slot is a local copy, so browsing to another
// satellite does not change the caller's selection.
void keplerScreen(state::ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    textui::flushKeyboard(s.kit);
    s.devices.clock.delayMs(kStartPauseMs);
    textui::mouseShow(s.kit);

    setWindowColors(s);
    textui::SavedRect saved;
    textui::openWindow(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
                       title(s.catalog[satellite]), saved);
    // The opening has saved the screen below; from here on the window is redrawn in place without
    // saving again.
    drawWindow(s, s.catalog[satellite]);

    // Kept outside the loop so that the lengths carry over from round to round, also when another
    // satellite is chosen.
    LiveFieldLengths shown;
    for (;;) {
        drawLiveValues(s, satellite, shown);
        Action action = keyAction(s, satellite);
        // The mouse is asked only when no key gave an action, so a key goes first.
        if (action == Action::None) action = mouseAction(s);
        if (action == Action::Leave) break;
        // The pointer is hidden while these actions draw over the screen and is shown again after
        // the switch.
        if (action == Action::Update || action == Action::UpdateAll || action == Action::Edit ||
            action == Action::Info)
            textui::mouseHide(s.kit);
        switch (action) {
            case Action::Previous:
            case Action::Next:
                satellite += action == Action::Next ? 1 : -1;
                drawWindow(s, s.catalog[satellite]);
                break;
            case Action::Info:
                satInfoScreen(s, satellite);
                break;
            case Action::Update:
                files::importElements(s.kit, s.settings, s.catalog, s.tracking.passBackup,
                                      satellite);
                setInterior(s);
                // The import may have changed the entry, so the title and the stored elements are
                // drawn anew.
                drawWindow(s, s.catalog[satellite]);
                break;
            case Action::UpdateAll:
                files::importAllElements(s.kit, s.settings, s.catalog, s.tracking.passBackup);
                setInterior(s);
                drawWindow(s, s.catalog[satellite]);
                break;
            case Action::Edit:
                editElements(s, satellite);
                break;
            case Action::None:
            case Action::Leave:
                break;
        }
        if (action == Action::Update || action == Action::UpdateAll || action == Action::Edit ||
            action == Action::Info)
            textui::mouseShow(s.kit);
        // A prediction on the screen moves on in its own time here; one that writes a file
        // is left alone, or its listing would skip what passes in the meantime.
        if (s.run.predicting && !s.run.predictionToFile) s.run.simulatedTime += s.run.timeStep;
        textui::showClock(s.kit, orbit::currentTime(s));
        // The next round writes in inner coordinates, so the text window is set again after the
        // actions and the clock.
        setInterior(s);
        // Waits only when nothing was done; after an action the next round starts at once, so
        // repeated arrow keys are not slowed down.
        if (action == Action::None) s.devices.input.waitForInput(kUpdateMs);
    }

    // The pointer is hidden before the saved screen is put back.
    textui::mouseHide(s.kit);
    textui::closeWindow(s.kit, saved);
    textui::setFullWindow(s.kit);
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, slot::Black));
    s.devices.clock.delayMs(kEndPauseMs);
}

}  // namespace screens
