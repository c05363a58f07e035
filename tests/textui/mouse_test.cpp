/*
 * Checks how the kit detects a mouse, converts between pixels and cells counted from 1, and
 * behaves when there is none. Presence exists twice, in the platform and as a flag in the kit, and
 * the tests set the two separately to see how they are brought together. Pointer calls are checked
 * through a platform that logs them.
 */
#include "textui/mouse.h"

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "platform/cp437.h"

using namespace platform::literals;
using MouseTest = KitTest;

TEST_F(MouseTest, WithoutAMouseTwoGermanLinesAreWritten) {
    // English is switched on to show that the notice stays German whatever the language setting.
    s.settings.english = true;
    textui::detectMouse(s.kit);
    EXPECT_FALSE(s.kit.mousePresent);
    EXPECT_EQ(text(1, 1, 31), "kein Maustreiber installiert!!!");
    EXPECT_EQ(text(1, 2, 34), std::string("Bedienung erfolgt über Tastatur..."_cp));
    EXPECT_EQ(p.screen().cursorRow, 3);
}

TEST_F(MouseTest, WithAMouseNothingIsWritten) {
    p.setMousePresent(true);
    textui::detectMouse(s.kit);
    EXPECT_TRUE(s.kit.mousePresent);
    EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(MouseTest, CellsArePixelsDividedByEight) {
    p.setMousePresent(true);
    s.kit.mousePresent = true;
    textui::mouseMoveToCell(s.kit, 10, 5);
    int buttons = -1, x = 0, y = 0;
    textui::mouseState(s.kit, buttons, x, y);
    // Cell to pixel is (cell - 1) * 8: column 10 gives 72 and row 5 gives 32, the first pixel of
    // the cell.
    EXPECT_EQ(x, 72);
    EXPECT_EQ(y, 32);
    // Pixels 79 and 39 are the last ones of their cells: 79 / 8 + 1 = 10 and 39 / 8 + 1 = 5, so
    // the division must round down.
    p.pushMouse({1, 79, 39});
    textui::mouseStateCells(s.kit, buttons, x, y);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 5);
}

TEST_F(MouseTest, WithoutAMouseNoButtonIsReported) {
    p.pushMouse({1, 8, 8});
    int buttons = -1, column = 3, row = 4;
    textui::mouseStateCells(s.kit, buttons, column, row);
    // The button count is overwritten with 0, but column and row keep the values the caller passed
    // in.
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 4);
}

TEST_F(MouseTest, AMouseThatFirstReportsLaterIsUsed) {
    textui::detectMouse(s.kit);
    EXPECT_FALSE(textui::mouseAvailable(s.kit));
    p.setMousePresent(true);  // a terminal knows its mouse once it is used
    p.pushMouse({2, 16, 16});
    int buttons = 0, column = 0, row = 0;
    textui::mouseStateCells(s.kit, buttons, column, row);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(column, 3);
    // Reading the state also updates the kit's flag, with no second detectMouse.
    EXPECT_TRUE(s.kit.mousePresent);
}

// A mouse that records what the kit asks of its pointer.
class RecordingMouse : public platform::HeadlessPlatform {
  public:
    void mouseShow() override { calls.push_back("show"); }
    void mouseHide() override { calls.push_back("hide"); }
    void mouseRange(int xMin, int xMax, int yMin, int yMax) override {
        calls.push_back("range " + std::to_string(xMin) + " " + std::to_string(xMax) + " " +
                        std::to_string(yMin) + " " + std::to_string(yMax));
    }
    std::vector<std::string> calls;
};

TEST(MousePointer, RangesInCellsArePixelRangesAndNothingReachesAMissingMouse) {
    for (const bool present : {true, false}) {
        RecordingMouse mouse;
        mouse.setMousePresent(present);
        KitHolder st{mouse};
        textui::detectMouse(st.kit);
        textui::mouseRangeCells(st.kit, 1, 80, 2, 25);
        textui::mouseRange(st.kit, 0, 639, 0, 479);
        textui::mouseHide(st.kit);
        textui::mouseShow(st.kit);
        // Cells 1..80 and 2..25 become pixels 0..632 and 8..192, the first pixel of each limiting
        // cell, while mouseRange passes its pixels on unchanged.
        const std::vector<std::string> expected =
            present
                ? std::vector<std::string>{"range 0 632 8 192", "range 0 639 0 479", "hide", "show"}
                : std::vector<std::string>{};
        EXPECT_EQ(mouse.calls, expected) << present;
    }
}
