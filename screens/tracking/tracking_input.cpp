// Cursor and page keys, menu letters, Enter, Ctrl+Enter, Ctrl+R, Ctrl+S, the mark, the pause, F1;
// Esc and Ctrl+C are only noted here and handled at the end of the pass.
#include "screens/tracking/tracking_input.h"

#include <cstdint>

#include "platform/cp437.h"
#include "screens/dialogs/satellite_search.h"
#include "screens/menu/hot_letters.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_actions.h"
#include "screens/tracking/tracking_help.h"
#include "screens/tracking/tracking_list.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"

namespace screens {

namespace {

constexpr std::uint8_t kCtrlR = 18, kCtrlS = 19, kSpace = ' ';

void handleExtendedKey(state::ProgramState& s, TrackingLoop& loop, std::uint8_t scanCode) {
    switch (scanCode) {
        case textui::scan::Up:
            cursorUp(s, loop);
            break;
        case textui::scan::Down:
            cursorDown(s, loop);
            break;
        case textui::scan::PgUp:
            pageUp(s, loop);
            break;
        case textui::scan::PgDn:
            pageDown(s, loop);
            break;
        case textui::scan::Right:
            selectMenuItem(
                s, loop,
                s.run.menuItem < state::kMenuItems ? s.run.menuItem + 1 : state::kMenuItems);
            break;
        case textui::scan::Left:
            selectMenuItem(s, loop, s.run.menuItem > 1 ? s.run.menuItem - 1 : 1);
            break;
        case textui::scan::F1:
            showTrackingHelp(s);
            break;
        default:
            break;
    }
    drawStatusLine(s);
    drawScrollMarks(s);
}

// Space: the list stands still until the next key, which does nothing else.
void pause(state::ProgramState& s) {
    textui::flushKeyboard(s.kit);
    textui::readKey(s.kit);
    if (s.kit.scanCodePending) textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
}

}  // namespace

void handleTrackingKey(state::ProgramState& s, TrackingLoop& loop) {
    if (!textui::keyPressed(s.kit)) return;
    const std::uint8_t key = platform::asciiUpper(textui::readKey(s.kit, textui::CtrlC::AsKey));
    if (key == 0) {
        const std::uint8_t scanCode = textui::readKey(s.kit);
        if (s.run.predicting && s.run.predictionToFile) return;
        handleExtendedKey(s, loop, scanCode);
        return;
    }
    if (isMenuLetter(char(key))) {
        s.run.menuItem = menuItemForLetter(char(key), s.settings.english, s.run.predicting,
                                           s.run.twoSiteMode, s.run.menuItem);
        carryOutMenuItem(s, loop);
        return;
    }
    switch (key) {
        case textui::kEsc:
            loop.escPressed = true;
            break;
        case textui::kCtrlC:
            loop.quitAsked = true;
            break;
        case 'M':
            toggleMark(s);
            break;
        case kSpace:
            pause(s);
            break;
        case kCtrlR:
            toggleRotorTracking(s);
            break;
        case kCtrlS:
            searchSatellite(s, loop);
            break;
        case textui::kCtrlEnter:
            openHorizonView(s, loop);
            break;
        case textui::kEnter:
            carryOutMenuItem(s, loop);
            break;
        default:
            break;
    }
}

// Right button as Esc; the left button on the scroll marks, the list and the menu bar; the
// pointer moving the cursor over the names and the highlight over the menu items.
namespace {

using namespace layout;

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kScrollMarkPauseMs = 50;
constexpr int kMarkPauseMs = 200;
constexpr int kMenuRowsFrom = kDownMarkRow;  // row 21 and the rows under it
// A click acts once: the program waits, polling at this interval, until the button is let go.
constexpr int kReleasePollMs = 20;
// A scroll mark held down moves one row at once and, from 400 ms on, ten rows a second.
constexpr int kScrollRepeatDelayMs = 400;
constexpr int kScrollRepeatEveryMs = 100;

// True while the left button is held; the pointer's cell is read too.
bool leftHeld(state::ProgramState& s, TrackingLoop& loop) {
    int buttons = 0;
    textui::mouseStateCells(s.kit, buttons, loop.lastMouseColumn, loop.lastMouseRow);
    return (buttons & kLeftButton) != 0;
}

void waitForRelease(state::ProgramState& s, TrackingLoop& loop) {
    while (leftHeld(s, loop)) s.devices.clock.delayMs(kReleasePollMs);
}

bool onListRow(const TrackingLoop& loop, int row) {
    return row >= kFirstListRow && row < kFirstListRow + loop.visibleRows;
}

// The scroll marks act as Up and Down, which do nothing while a prediction writes a file.
bool scrollingLocked(const state::RunState& run) {
    return run.predicting && run.predictionToFile;
}

void scrollOneRow(state::ProgramState& s, TrackingLoop& loop, bool up) {
    if (up)
        cursorUp(s, loop);
    else
        cursorDown(s, loop);
    drawStatusLine(s);
    drawScrollMarks(s);
}

// Acts as Up or Down, and again at the repeat rate while the button stays on the mark.
void holdScrollMark(state::ProgramState& s, TrackingLoop& loop, int column, int row, bool up) {
    s.devices.clock.delayMs(kScrollMarkPauseMs);
    scrollOneRow(s, loop, up);
    int heldMs = 0;
    while (leftHeld(s, loop)) {
        if (loop.lastMouseColumn != column || loop.lastMouseRow != row) {
            waitForRelease(s, loop);
            return;
        }
        s.devices.clock.delayMs(kReleasePollMs);
        heldMs += kReleasePollMs;
        if (heldMs >= kScrollRepeatDelayMs &&
            (heldMs - kScrollRepeatDelayMs) % kScrollRepeatEveryMs == 0)
            scrollOneRow(s, loop, up);
    }
}

void leftButton(state::ProgramState& s, TrackingLoop& loop, int column, int row) {
    const int downMarkRow = kFirstListRow + loop.visibleRows;
    const bool onScrollMark = column == kMarkColumn && (row == kUpMarkRow || row == downMarkRow);
    if (onScrollMark && scrollingLocked(s.run)) return;
    if (onScrollMark) {
        holdScrollMark(s, loop, column, row, row == kUpMarkRow);
    } else if (onListRow(loop, row)) {
        if (column == kMarkColumn) {
            toggleMark(s);
            s.devices.clock.delayMs(kMarkPauseMs);
            waitForRelease(s, loop);
        } else {
            openHorizonView(s, loop);
        }
    } else if (row >= kMenuRowsFrom) {
        waitForRelease(s, loop);
        carryOutMenuItem(s, loop);
    }
}

void pointerMoved(state::ProgramState& s, TrackingLoop& loop, int column, int row) {
    if (onListRow(loop, row) && column <= kNameLastColumn) {
        const int satellite = s.run.topSatellite + row - kFirstListRow;
        moveHighlight(s, s.run.cursorSatellite, satellite);
        s.run.cursorSatellite = satellite;
        loop.cursorRow = row - kFirstListRow + 1;
        drawStatusLine(s);
    } else if (row >= kMenuRowsFrom) {
        const int item = menuItemAtColumn(column);
        if (item <= state::kMenuItems && item != loop.lastHighlightedItem)
            selectMenuItem(s, loop, item);
    }
}

}  // namespace

void handleTrackingMouse(state::ProgramState& s, TrackingLoop& loop) {
    int buttons = 0, column = loop.lastMouseColumn, row = loop.lastMouseRow;
    textui::mouseStateCells(s.kit, buttons, column, row);
    const bool moved = column != loop.lastMouseColumn || row != loop.lastMouseRow;
    loop.lastMouseColumn = column;
    loop.lastMouseRow = row;
    if (buttons & kRightButton) {
        loop.escPressed = true;
    } else if (buttons & kLeftButton) {
        leftButton(s, loop, column, row);
    } else if (moved) {
        pointerMoved(s, loop, column, row);
    }
}

}  // namespace screens
