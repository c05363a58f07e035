// The mouse on the tracking list: pointer moves, left clicks and the right button.
#include <gtest/gtest.h>

#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

constexpr int kLeft = 1, kRight = 2;

class MouseTest : public TrackingTest {
  protected:
    void SetUp() override {
        // The mouse makes itself known after the start, as a terminal's does with its first event.
        p.setMousePresent(true);
        addCopies(20);
        start();
    }
    // The pointer at a cell for one reading, then a pass reads it.
    void mouseAt(int column, int row, int buttons = 0) {
        p.pushMouse({buttons, (column - 1) * 8, (row - 1) * 8}, 1);
        pass();
    }
};

TEST_F(MouseTest, PointerOverANameMovesTheCursor) {
    mouseAt(5, 8);
    EXPECT_EQ(s.run.cursorSatellite, 4);
    EXPECT_EQ(loop.cursorRow, 4);
    EXPECT_EQ(attr(2, 8), screens_test::kCursor);
    EXPECT_EQ(attr(2, 5), screens_test::kNormal);
    EXPECT_EQ(text(1, 24, 9), " 4/20    ");
    mouseAt(13, 9);
    EXPECT_EQ(s.run.cursorSatellite, 4) << "only over the names";
}

TEST_F(MouseTest, PointerOverTheMenuHighlightsTheItem) {
    mouseAt(31, 22);
    EXPECT_EQ(s.run.menuItem, 3);
    EXPECT_EQ(attr(33, 22), screens_test::kCursor);
    mouseAt(75, 23);
    EXPECT_EQ(s.run.menuItem, 6);
    mouseAt(2, 21);
    EXPECT_EQ(s.run.menuItem, 1);
}

TEST_F(MouseTest, LeftClickOnTheScrollMarks) {
    s.run.topSatellite = 5;
    s.run.cursorSatellite = 5;
    const long double before = p.elapsedMs();
    mouseAt(1, 4, kLeft);
    EXPECT_EQ(s.run.topSatellite, 4) << "as Up";
    EXPECT_EQ(p.elapsedMs() - before, 50);
    mouseAt(1, 21, kLeft);
    EXPECT_EQ(s.run.cursorSatellite, 5) << "as Down";
}

// A slow click is a button held for several readings; it acts once.
TEST_F(MouseTest, ASlowClickActsOnce) {
    p.pushMouse({kLeft, 0, 6 * 8}, 4);  // column 1, row 7
    pass();
    pass();
    EXPECT_TRUE(s.catalog[1].marked) << "toggled once, not four times";

    mouseAt(44, 22);  // two sites highlighted
    p.pushMouse({kLeft, 43 * 8, 21 * 8}, 6);
    pass();
    pass();
    EXPECT_TRUE(s.run.twoSiteMode) << "switched on once, not on and off again";
}

struct HoldCase {
    int readingsHeld;  // the first is the pass's own reading; each further one 20 ms
    int rowsMoved;
};

TEST_F(MouseTest, AHeldScrollMarkRepeatsAtASteadyRate) {
    // One row at once, then from 400 ms on one row every 100 ms.
    const HoldCase cases[] = {{1, 1}, {3, 1}, {20, 1}, {21, 2}, {25, 2}, {26, 3}, {31, 4}};
    for (const auto& c : cases) {
        s.run.topSatellite = 5;
        s.run.cursorSatellite = 5;
        loop.cursorRow = 1;
        p.pushMouse({kLeft, 0, 3 * 8}, c.readingsHeld);  // the Up mark, column 1, row 4
        pass();
        EXPECT_EQ(s.run.cursorSatellite, 5 - c.rowsMoved) << c.readingsHeld;
        mouseAt(20, 12);  // released elsewhere
    }
}

TEST_F(MouseTest, LeftClickOnTheMarkColumnMarksTheCursorSatellite) {
    mouseAt(1, 7, kLeft);
    EXPECT_TRUE(s.catalog[1].marked);
    EXPECT_FALSE(s.catalog[3].marked);
}

TEST_F(MouseTest, LeftClickOnTheMenuCarriesOutTheItem) {
    mouseAt(44, 22);  // two sites highlighted
    mouseAt(44, 22, kLeft);
    EXPECT_TRUE(s.run.twoSiteMode);
    EXPECT_EQ(text(3, 1, 7), "QTH 1: ");
}

TEST_F(MouseTest, PointerBackOnAnItemAfterEscStoppedThePrediction) {
    mouseAt(31, 22);
    ASSERT_EQ(s.run.menuItem, 3);
    s.run.predicting = true;
    s.run.simulatedTime = now();
    mouseAt(50, 12, kRight);  // Esc stops the prediction and selects item 1
    ASSERT_FALSE(s.run.predicting);
    ASSERT_EQ(s.run.menuItem, 1);
    mouseAt(31, 22);
    EXPECT_EQ(s.run.menuItem, 3);
    EXPECT_EQ(attr(33, 22), screens_test::kCursor);
}

TEST_F(MouseTest, RightButtonActsAsEsc) {
    bool asked = false;
    p.setOutOfKeys([&] {
        asked = true;
        p.pushKeys("Y");
    });
    mouseAt(40, 12, kRight);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(loop.ended);
}

}  // namespace
