/*
 * Checks the way from a terminal's mouse bytes to the mouse state a DOS program reads. Two parsers
 * turn the SGR and X10 forms into the same TerminalMouseReport, with cells counted from 1.
 * MouseTracker takes these reports one by one and keeps position, buttons and motion. Reading has
 * side effects: reading() uses up a click that was seen in between, and takeMotion() sets the
 * counted motion back to zero.
 */
#include "platform/mouse_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::MouseTracker;
using platform::TerminalMouseReport;

// The parameters are the text between "\x1b[<" and the final byte, which is "M" for a press or
// motion and "m" for a release.
struct SgrCase {
    const char* parameters;
    char finalByte;
    std::optional<TerminalMouseReport> expected;
};

TEST(SgrMouse, ParsesWellFormedReportsOnly) {
    // Exactly three numbers are accepted, and column 0 is refused because cells start at 1. The
    // largest coordinate taken is 10000. Column 268435457 would start at pixel 268435456 * 8 =
    // 2147483648, one more than a 32-bit int can hold.
    const std::vector<SgrCase> cases = {
        {"0;11;6", 'M', TerminalMouseReport{0, 11, 6, false}},
        {"2;1;1", 'm', TerminalMouseReport{2, 1, 1, true}},
        {"35;80;25", 'M', TerminalMouseReport{35, 80, 25, false}},
        {"0;300;100", 'M', TerminalMouseReport{0, 300, 100, false}},
        {"0;11", 'M', std::nullopt},
        {"0;11;6;1", 'M', std::nullopt},
        {"0;0;6", 'M', std::nullopt},
        {"a;1;1", 'M', std::nullopt},
        {"0;1;1", 'x', std::nullopt},
        // Coordinates beyond any real screen would overflow the pixel and mickey sums.
        {"35;268435457;1", 'M', std::nullopt},
        {"35;1;268435457", 'M', std::nullopt},
        {"0;10000;10000", 'M', TerminalMouseReport{0, 10000, 10000, false}},
        {"0;10001;1", 'M', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::parseSgrMouse(c.parameters, c.finalByte), c.expected) << c.parameters;
}

TEST(X10Mouse, OffsetsAndRelease) {
    // Each byte is its value plus 32: "+" is 43 and gives column 11, "&" is 38 and gives row 6.
    // "#" gives code 3, a release that does not say which button.
    EXPECT_EQ(platform::parseX10Mouse(" +&"), (TerminalMouseReport{0, 11, 6, false}));
    EXPECT_EQ(platform::parseX10Mouse("#!!"), (TerminalMouseReport{3, 1, 1, true}));
}

TerminalMouseReport press(int code, int column, int row) {
    return {code, column, row, false};
}
TerminalMouseReport release(int code, int column, int row) {
    return {code, column, row, true};
}

struct ButtonCase {
    const char* name;
    std::vector<TerminalMouseReport> reports;
    int buttonsAfter;  // after a first reading took the presses seen in between
};

// The numbering changes on the way: terminal codes 0, 1 and 2 are left, middle and right, while
// the button bits are 1, 4 and 2. Adding 32 marks motion, so 35 is motion with no button held and
// must clear a button whose release got lost.
TEST(MouseTracker, ButtonBits) {
    const std::vector<ButtonCase> cases = {
        {"LeftHeld", {press(0, 1, 1)}, 1},
        {"RightHeld", {press(2, 1, 1)}, 2},
        {"MiddleHeld", {press(1, 1, 1)}, 4},
        {"LeftAndRight", {press(0, 1, 1), press(2, 1, 1)}, 3},
        {"LeftReleased", {press(0, 1, 1), release(0, 1, 1)}, 0},
        {"OneOfTwoReleased", {press(0, 1, 1), press(2, 1, 1), release(0, 1, 1)}, 2},
        {"DragWithLeft", {press(0, 1, 1), press(32, 2, 1)}, 1},
        {"MotionWithoutButtonsResyncs", {press(0, 1, 1), press(35, 2, 1)}, 0},
        {"WheelIsNoButton", {press(64, 1, 1)}, 0},
    };
    for (const auto& c : cases) {
        MouseTracker t;
        for (const auto& r : c.reports) t.apply(r);
        // Uses up the presses remembered since the start. Without it LeftReleased would still show
        // 1, as the next test demands of a first reading.
        t.reading();
        EXPECT_EQ(t.reading().buttons, c.buttonsAfter) << c.name;
    }
}

// Press and release both happen before the program looks. The click must still appear in one
// reading, and must not repeat in the next.
TEST(MouseTracker, ClickBetweenTwoReadingsIsSeenOnce) {
    MouseTracker t;
    t.apply(press(0, 11, 6));
    t.apply(release(0, 11, 6));
    EXPECT_EQ(t.reading().buttons, 1);
    EXPECT_EQ(t.reading().buttons, 0);
}

TEST(MouseTracker, PositionInPixelsOfEightPerCell) {
    MouseTracker t;
    EXPECT_FALSE(t.hasReported());
    t.apply(press(35, 11, 6));
    EXPECT_TRUE(t.hasReported());
    const auto r = t.reading();
    // Column 11 is the eleventh cell, so (11 - 1) * 8 = 80; row 6 gives (6 - 1) * 8 = 40.
    EXPECT_EQ(r.xPixels, 80);
    EXPECT_EQ(r.yPixels, 40);
    t.apply(press(35, 200, 90));  // beyond the screen: held at its last cell
    EXPECT_EQ(t.reading().xPixels, 79 * 8);
    EXPECT_EQ(t.reading().yPixels, 24 * 8);
}

TEST(MouseTracker, MotionCountsEightMickeysPerCell) {
    MouseTracker t;
    t.apply(press(35, 10, 10));
    EXPECT_EQ(t.takeMotion().dxMickeys, 0);  // the first report only sets the position
    t.apply(press(35, 13, 10));
    t.apply(press(35, 12, 8));
    const auto m = t.takeMotion();
    // Columns go from 10 to 13 and back to 12, a net 2 cells or 16 mickeys. Rows go from 10 to 8,
    // which is -16.
    EXPECT_EQ(m.dxMickeys, 16);
    EXPECT_EQ(m.dyMickeys, -16);
    const auto again = t.takeMotion();
    EXPECT_EQ(again.dxMickeys, 0);
    EXPECT_EQ(again.dyMickeys, 0);
}

TEST(MouseTracker, RangeAndMoveTo) {
    MouseTracker t;
    // The arguments are the lowest and highest x, then the lowest and highest y. Cell (1, 1) is
    // pixel (0, 0) and is held at (80, 16).
    t.setRange(80, 160, 16, 48);
    t.apply(press(35, 1, 1));
    EXPECT_EQ(t.reading().xPixels, 80);
    EXPECT_EQ(t.reading().yPixels, 16);
    // x is held at the upper limit 160. y = 30 lies inside the range and is kept as it is, not
    // rounded to a cell of 8.
    t.moveTo(400, 30);
    EXPECT_EQ(t.reading().xPixels, 160);
    EXPECT_EQ(t.reading().yPixels, 30);
}

}  // namespace
