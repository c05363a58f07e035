// Cursor keys, page keys and the scroll marks of the tracking list.
#include <gtest/gtest.h>

#include "screens/menu/menu_bar.h"
#include "textui/keyboard.h"
#include "textui/pass_text.h"
#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;
namespace scan = textui::scan;

// Codes 24 and 25 are the up and down arrows of the PC character set. They are built from numbers
// because they are control codes in ASCII.
const std::string kUpMark(1, char(24)), kDownMark(1, char(25));

class ScrollingTest : public TrackingTest {
  protected:
    // Queues all the keys first, then runs passes until the queue is empty. The loop runs at least
    // one pass, so the list is also redrawn when no key is given.
    void keys(std::initializer_list<std::uint8_t> scanCodes) {
        for (const std::uint8_t code : scanCodes) p.pushExtendedKey(code);
        do pass();  // one key per processed row
        while (p.keyPressed());
    }
    int top() const { return s.run.topSatellite; }
    int cursor() const { return s.run.cursorSatellite; }
};

TEST_F(ScrollingTest, DownPastTheLastRowScrollsByOne) {
    addCopies(20);
    start();
    pass();
    EXPECT_EQ(text(1, 21, 1), kDownMark);
    EXPECT_EQ(text(1, 4, 1), " ");
    // Pushed directly and not through keys(), to show that a single pass over 16 rows takes all 15
    // keys. The cursor goes from 1 to 16, the last row that fits without scrolling.
    for (int i = 0; i < 15; ++i) p.pushExtendedKey(scan::Down);
    pass();
    EXPECT_EQ(cursor(), 16);
    EXPECT_EQ(top(), 1) << "the cursor reached the last row without a scroll";
    EXPECT_EQ(attr(2, 20), screens_test::kCursor);
    EXPECT_EQ(attr(2, 19), screens_test::kNormal);

    p.advanceMs(1000);
    pass();
    keys({scan::Down});
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(cursor(), 17);
    // The cursor's row, the top and the cursor satellite belong together: 2 + 16 - 1 = 17. The
    // list's first row is screen row 5, so row 16 is screen row 20.
    EXPECT_EQ(loop.cursorRow, 16);
    EXPECT_EQ(text(2, 5, 11), "SAT 2      ");
    EXPECT_EQ(text(2, 20, 11), "SAT 17     ");
    EXPECT_EQ(attr(2, 20), screens_test::kCursor);
    EXPECT_EQ(attr(2, 19), screens_test::kNormal) << "the old highlight is gone";
    EXPECT_EQ(text(1, 4, 1), kUpMark);
    EXPECT_EQ(text(1, 21, 1), kDownMark);
    EXPECT_EQ(text(1, 24, 9), " 17/20   ");
    EXPECT_EQ(text(62, 20, 6), "  0.00") << "the new cursor satellite's range memory was cleared";
    EXPECT_NE(textui::losText(s.catalog[17].pass), "*****")
        << "the pass times of the new bottom row were searched";
}

TEST_F(ScrollingTest, UpAboveTheFirstRowScrollsBack) {
    addCopies(20);
    start();
    // Places the list in mid-catalogue by hand, with the cursor on the first visible row, so that
    // a single Up has to scroll.
    s.run.topSatellite = 3;
    s.run.cursorSatellite = 3;
    keys({scan::Up});
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(cursor(), 2);
    EXPECT_EQ(loop.cursorRow, 1);
    EXPECT_EQ(text(2, 5, 11), "SAT 2      ");
    EXPECT_EQ(attr(2, 5), screens_test::kCursor);
    keys({scan::Down});
    EXPECT_EQ(top(), 2) << "inside the list only the highlight moves";
    EXPECT_EQ(loop.cursorRow, 2);
}

TEST_F(ScrollingTest, PagesStopAtTheEnds) {
    addCopies(40);
    start();
    keys({scan::PgDn});
    // A page is 16 rows: the top goes from 1 to 17 and the cursor to the last visible row, 17 + 15
    // = 32.
    EXPECT_EQ(top(), 17);
    EXPECT_EQ(cursor(), 32);
    EXPECT_EQ(loop.cursorRow, 16);
    keys({scan::PgDn});
    // A full page would put the top at 33, but the last 16 of 40 satellites begin at 40 - 16 + 1 =
    // 25. The list stays filled.
    EXPECT_EQ(top(), 25) << "the list ends with the last satellite";
    EXPECT_EQ(cursor(), 40);
    EXPECT_EQ(text(1, 21, 1), " ");
    EXPECT_EQ(text(1, 4, 1), kUpMark);
    keys({scan::PgUp});
    // Page up takes 16 from the top, 25 - 16 = 9, and puts the cursor on the first row. The next
    // one would give -7 and stops at 1.
    EXPECT_EQ(top(), 9);
    EXPECT_EQ(cursor(), 9);
    EXPECT_EQ(loop.cursorRow, 1);
    keys({scan::PgUp});
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(text(1, 4, 1), " ");
}

TEST_F(ScrollingTest, PageKeysClearEveryVisibleRangeMemory) {
    addCopies(40);
    start();
    pass();
    // Passes a second apart let the rows build up values from successive ranges, so that the 0.00
    // expected below is the result of clearing.
    p.advanceMs(1000);
    pass();
    p.advanceMs(1000);
    keys({scan::PgDn});  // read after the first row
    for (int r = 6; r <= 20; ++r) EXPECT_EQ(text(62, r, 6), "  0.00") << r;
}

TEST_F(ScrollingTest, FewerThan16SatellitesNeverScroll) {
    addCopies(5);
    start();
    pass();
    EXPECT_EQ(loop.visibleRows, 5);
    EXPECT_EQ(text(1, 21, 1), " ");
    // The list starts at screen row 5, so five satellites fill rows 5 to 9 and row 10 must be
    // blank.
    EXPECT_EQ(row(10), std::string(80, ' ')) << "no sixth row";
    keys({scan::PgDn});
    EXPECT_EQ(top(), 1);
    // With nothing to scroll, the page keys still move the cursor to the last and the first
    // satellite.
    EXPECT_EQ(cursor(), 5);
    EXPECT_EQ(loop.cursorRow, 5);
    keys({scan::Down});
    EXPECT_EQ(cursor(), 5) << "the last satellite";
    keys({scan::PgUp});
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(cursor(), 1);
    keys({scan::Up});
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(text(1, 21, 1), " ");
}

TEST_F(ScrollingTest, RightAndLeftMoveTheMenuSelection) {
    addCopies(3);
    start();
    keys({scan::Right, scan::Right});
    EXPECT_EQ(s.run.menuItem, 3);
    EXPECT_EQ(attr(30, 22), screens_test::kCursor);
    EXPECT_EQ(text(10, 24, 30), "Selection: Worldmap for SAT 1 ");
    // From item 3 four steps right would reach 7, and from item 6 seven steps left would reach -1.
    // The selection stops at 6 and at 1 and does not wrap round.
    keys({scan::Right, scan::Right, scan::Right, scan::Right});
    EXPECT_EQ(s.run.menuItem, 6);
    keys({scan::Left, scan::Left, scan::Left, scan::Left, scan::Left, scan::Left, scan::Left});
    EXPECT_EQ(s.run.menuItem, 1);
}

TEST_F(ScrollingTest, ArrowKeysDoNothingWhileAPredictionWritesAFile) {
    addCopies(20);
    start();
    s.run.predicting = true;
    s.run.predictionToFile = true;
    s.run.predictedSatellite = 1;
    s.run.simulatedTime = now();
    s.run.predictionEnd = now() + 1;  // the listing must not end in the first pass
    // Each of the three keys would change something if it were obeyed: the cursor, the top and the
    // menu item.
    keys({scan::Down, scan::PgDn, scan::Right});
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(s.run.menuItem, 1);

    p.setMousePresent(true);
    // The mouse position is in pixels, eight to a character row: 160 / 8 = 20 counted from 0,
    // which is screen row 21, where the Down mark stands.
    p.pushMouse({1, 0, 20 * 8}, 1);  // left button on the Down mark
    pass();
    EXPECT_EQ(cursor(), 1) << "the Down mark acts as the Down key";
}

TEST_F(ScrollingTest, EscStillStopsAPredictionIntoAFileWhoseSatelliteIsOffTheList) {
    addCopies(20);
    start();
    s.run.predicting = true;
    s.run.predictionToFile = true;
    // With the top at 1 the list shows satellites 1 to 16, so no processed row belongs to the
    // predicted one. Esc must work without it.
    s.run.predictedSatellite = 20;  // a search placed the list away from it
    s.run.simulatedTime = now();
    // 27 is the code of Esc.
    p.pushKey(27);
    pass();
    EXPECT_FALSE(s.run.predicting);
    EXPECT_FALSE(s.run.predictionToFile);
}

// A whole catalogue: the cursor position widens, and the selection line moves right by as
// much, the same for every cursor position; up to 999 satellites nothing moves.
TEST_F(ScrollingTest, TheCursorPositionWidensForALargeCatalogue) {
    addCopies(1200);
    start();
    pass();
    EXPECT_EQ(text(1, 2, 2), " 1");
    EXPECT_EQ(text(1, 24, 23), " 1/1200    Selection: P");
    keys({scan::Down});
    EXPECT_EQ(text(1, 24, 23), " 2/1200    Selection: P");
    // The position text now takes 11 columns, so the selection starts at column 12. In a small
    // catalogue it starts at column 10.
    EXPECT_EQ(s.kit.statusColumn, 12);
}

}  // namespace
