/*
 * Checks frames, their titles, and windows that save what they cover. Drawing a frame also changes
 * the console state: the text window shrinks to the interior, so later writes are relative to it.
 * Opening a window fills a SavedRect, which the caller keeps and hands back either to restore the
 * cells or to drop them.
 */
#include "textui/windows.h"

#include <string>

#include "kit_fixture.h"
#include "textui/console.h"

using WindowsTest = KitTest;

TEST_F(WindowsTest, FrameUsesDoubleLinesAndTheCurrentAttribute) {
    textui::setColors(s.kit, 15, 1);
    textui::drawFrame(s.kit, 10, 7, 20, 10, "");
    EXPECT_EQ(text(10, 7, 11), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(text(10, 8, 11), "\xBA         \xBA");
    EXPECT_EQ(text(10, 10, 11), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(cell(10, 7).attr, 0x1F);
    EXPECT_EQ(cell(15, 9).attr, 0x1F);  // the interior is cleared in the same attribute
}

TEST_F(WindowsTest, TitleIsCentredOnlyWhenTheTopRowIsLongEnough) {
    struct Case {
        int x1, x2;
        std::size_t titleLength;
        int expectedFirstColumn;  // 0 = no title written
    };
    // A title is written only if x2 - x1 > length + 4, and starts at x1 + (x2 - x1 - length) / 2.
    // For 10, 70 and 13 that is 10 + 47 / 2 = 33, the same column as for length 14.
    const Case cases[] = {
        {1, 80, 30, 25},                     // 1 + (79 - 30) / 2
        {1, 80, 74, 3},                      // 79 > 78: written
        {1, 80, 75, 0},                      // 79 is not greater than 79
        {1, 80, 76, 0},   {10, 70, 14, 33},  // 10 + (60 - 14) / 2
        {10, 70, 13, 33},                    // integer halving
    };
    for (const Case& c : cases) {
        platform::HeadlessPlatform hp;
        KitHolder st{hp};
        const std::string title(c.titleLength, 'T');
        textui::drawFrame(st.kit, c.x1, 1, c.x2, 5, title);
        const std::string top = hp.rowText(1);
        // No frame character is a 'T', so the first one found is the start of the title.
        const auto first = top.find('T');
        if (c.expectedFirstColumn == 0) {
            EXPECT_EQ(first, std::string::npos) << "length " << c.titleLength;
        } else {
            // find counts from 0, screen columns from 1.
            EXPECT_EQ(int(first) + 1, c.expectedFirstColumn) << "length " << c.titleLength;
            EXPECT_EQ(top.substr(first, c.titleLength), title);
        }
    }
}

TEST_F(WindowsTest, LongTitlesAreCutToEightyCharacters) {
    // Cut to 80 characters, a title never fits, so nothing of it is written.
    textui::drawFrame(s.kit, 1, 1, 80, 3, std::string(200, 'T'));
    EXPECT_EQ(row(1).find('T'), std::string::npos);
}

TEST_F(WindowsTest, TheWindowBecomesTheInterior) {
    textui::drawFrame(s.kit, 10, 7, 70, 21, " Title ");
    EXPECT_EQ(s.kit.window.x1, 11);
    EXPECT_EQ(s.kit.window.y1, 8);
    EXPECT_EQ(s.kit.window.x2, 69);
    EXPECT_EQ(s.kit.window.y2, 20);
    // Position (1, 1) now means the first interior cell, not the frame's corner.
    textui::writeAt(s.kit, 1, 1, "x");
    EXPECT_EQ(cell(11, 8).ch, 'x');
}

TEST_F(WindowsTest, AFrameThreeColumnsWideHasAOneColumnInterior) {
    textui::drawFrame(s.kit, 5, 5, 7, 9, "");
    EXPECT_EQ(s.kit.window.x1, 6);
    EXPECT_EQ(s.kit.window.x2, 6);
    textui::writeText(s.kit, "ab");  // wraps into the next row of the one column
    EXPECT_EQ(cell(6, 6).ch, 'a');
    EXPECT_EQ(cell(6, 7).ch, 'b');
    // The right border must survive: the wrap happens before anything is written in column 7.
    EXPECT_EQ(cell(7, 6).ch, 0xBA);
}

TEST_F(WindowsTest, ClosingAWindowRestoresTheCellsItCovered) {
    // Neighbouring cells differ in character, and each row has its own attribute, so cells
    // restored one place off would not compare equal.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            p.screen().at(c, r) = {std::uint8_t('A' + (c + r) % 26), std::uint8_t(r)};
    const auto before = p.screen().cells;
    textui::SavedRect outer, inner;
    textui::openWindow(s.kit, 5, 3, 60, 20, " outer ", outer);
    // Both borders are included: columns 5..60 are 56 and rows 3..20 are 18.
    EXPECT_EQ(outer.cells.size(), std::size_t(56 * 18));
    textui::openWindow(s.kit, 20, 10, 40, 15, "", inner);
    textui::writeText(s.kit, "inside");
    // Last opened, first closed: the inner rectangle holds cells of the outer window, which would
    // reappear if it were restored last.
    textui::closeWindow(s.kit, inner);
    textui::closeWindow(s.kit, outer);
    EXPECT_EQ(p.screen().cells, before);
    EXPECT_TRUE(outer.cells.empty());
}

TEST_F(WindowsTest, DiscardingAWindowLeavesTheScreenAsItIs) {
    textui::SavedRect saved;
    textui::openWindow(s.kit, 1, 1, 10, 5, "", saved);
    textui::discardWindow(saved);
    EXPECT_TRUE(saved.cells.empty());
    // The frame's corner is still there, as discardWindow gets only the saved cells and no kit to
    // draw on.
    EXPECT_EQ(cell(1, 1).ch, 0xC9);
}
