// Cursor moves and scrolling of the tracking list. A scroll redraws the names, clears the
// elevation memory (no signal in that pass) and searches the pass times of the new rows.
#include "screens/tracking/list_scrolling.h"

#include <algorithm>

#include "screens/tracking/tracking_layout.h"
#include "screens/tracking/tracking_list.h"
#include "screens/tracking/visible_pass_times.h"

namespace screens {

namespace {

void searchIfAosOn(state::ProgramState& s, int satellite) {
    if (s.settings.aosOn) updatePassTimesOf(s, satellite);
}

// A page move can change every row, so the range memory and the pass times are renewed for all
// visible satellites, where a single step searches just the row that came in.
void redrawPage(state::ProgramState& s, TrackingLoop& loop) {
    redrawListNames(s, loop, RangeMemoryCleared::VisibleSatellites);
    if (s.settings.aosOn) updateVisiblePassTimes(s);
}

}  // namespace

// Keeps cursorSatellite = topSatellite + cursorRow - 1. On the first row the list scrolls and the
// row stays: top 5 and cursor 5 both become 4. On other rows just the highlight moves, without
// redrawing names.
void cursorUp(state::ProgramState& s, TrackingLoop& loop) {
    state::RunState& run = s.run;
    if (run.cursorSatellite <= 1) return;
    const int old = run.cursorSatellite--;
    if (loop.cursorRow == 1) {
        --run.topSatellite;
        redrawListNames(s, loop, RangeMemoryCleared::CursorSatellite);
        searchIfAosOn(s, run.topSatellite);
    } else {
        --loop.cursorRow;
        moveHighlight(s, old, run.cursorSatellite);
    }
}

void cursorDown(state::ProgramState& s, TrackingLoop& loop) {
    state::RunState& run = s.run;
    if (run.cursorSatellite >= s.catalog.count()) return;
    const int old = run.cursorSatellite++;
    if (loop.cursorRow >= loop.visibleRows) {
        ++run.topSatellite;
        redrawListNames(s, loop, RangeMemoryCleared::CursorSatellite);
        // Scrolling down means that more satellites follow below, so the list is full and the new
        // one stands on its last row.
        searchIfAosOn(s, run.topSatellite + layout::kMaxListRows - 1);
    } else {
        ++loop.cursorRow;
        moveHighlight(s, old, run.cursorSatellite);
    }
}

void pageUp(state::ProgramState& s, TrackingLoop& loop) {
    // With no rows shown there is no satellite the cursor could be set on.
    if (loop.visibleRows == 0) return;
    state::RunState& run = s.run;
    run.topSatellite = std::max(1, run.topSatellite - layout::kMaxListRows);
    run.cursorSatellite = run.topSatellite;
    loop.cursorRow = 1;
    redrawPage(s, loop);
}

void pageDown(state::ProgramState& s, TrackingLoop& loop) {
    if (loop.visibleRows == 0) return;
    state::RunState& run = s.run;
    // The last page stays full. If the list had 20 rows and the catalogue 50 satellites, the last
    // top would be 31: from top 21 the page goes to 31, not 41, and the cursor to 31 + 20 - 1 =
    // 50. A shorter catalogue keeps top 1.
    const int lastTop = s.catalog.count() - (layout::kMaxListRows - 1);
    run.topSatellite = std::max(1, std::min(lastTop, run.topSatellite + layout::kMaxListRows));
    loop.cursorRow = loop.visibleRows;
    run.cursorSatellite = run.topSatellite + loop.visibleRows - 1;
    redrawPage(s, loop);
}

}  // namespace screens
