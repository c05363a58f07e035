// Right button as Esc; the left button on the scroll marks, the list and the menu bar; the
// pointer moving the cursor over the names and the highlight over the menu items.
#include "screens/tracking/tracking_mouse.h"

#include "screens/menu_bar.h"
#include "screens/tracking/list_scrolling.h"
#include "screens/tracking/tracking_actions.h"
#include "screens/tracking/tracking_layout.h"
#include "screens/tracking/tracking_list.h"
#include "textui/mouse.h"

namespace screens {

namespace {

using namespace layout;

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kScrollMarkPauseMs = 50;
constexpr int kMarkPauseMs = 200;
constexpr int kMenuRowsFrom = kDownMarkRow;  // row 21 and the rows under it

bool onListRow(const TrackingLoop& loop, int row) {
    return row >= kFirstListRow && row < kFirstListRow + loop.visibleRows;
}

// The scroll marks act as Up and Down, which do nothing while a prediction writes a file.
bool scrollingLocked(const state::RunState& run) {
    return run.predicting && run.predictionToFile;
}

void leftButton(state::ProgramState& s, TrackingLoop& loop, int column, int row) {
    const int downMarkRow = kFirstListRow + loop.visibleRows;
    const bool onScrollMark = column == kMarkColumn && (row == kUpMarkRow || row == downMarkRow);
    if (onScrollMark && scrollingLocked(s.run)) return;
    if (column == kMarkColumn && row == kUpMarkRow) {
        s.devices.clock.delayMs(kScrollMarkPauseMs);
        cursorUp(s, loop);
        drawStatusLine(s);
        drawScrollMarks(s);
    } else if (column == kMarkColumn && row == downMarkRow) {
        s.devices.clock.delayMs(kScrollMarkPauseMs);
        cursorDown(s, loop);
        drawStatusLine(s);
        drawScrollMarks(s);
    } else if (onListRow(loop, row)) {
        if (column == kMarkColumn) {
            toggleMark(s);
            s.devices.clock.delayMs(kMarkPauseMs);
        } else {
            openHorizonView(s, loop);
        }
    } else if (row >= kMenuRowsFrom) {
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
