/*
 * Checks the text output layer: direct cell access, colours, the window, wrapped writing and
 * clearing. The direct calls use screen coordinates and leave the cursor alone, while the cursor
 * calls and the writing work inside the current window and count from its top left corner. Colours
 * and window are state kept in the kit, so each call depends on what was set before it.
 */
#include "textui/console.h"

#include "kit_fixture.h"

using ConsoleTest = KitTest;

TEST_F(ConsoleTest, CellsAreWrittenAndReadDirectlyWithoutMovingTheCursor) {
    textui::gotoXY(s.kit, 5, 6);
    textui::putCell(s.kit, 80, 25, {'X', 0x1E});
    EXPECT_EQ(textui::getCell(s.kit, 80, 25), (platform::Cell{'X', 0x1E}));
    EXPECT_EQ(textui::whereX(s.kit), 5);
    EXPECT_EQ(textui::whereY(s.kit), 6);
    EXPECT_EQ(cell(1, 1), (platform::Cell{' ', 0x07}));  // nothing scrolled
    textui::putCell(s.kit, 81, 1, {'Y', 0x07});          // off the screen: ignored
    textui::putCell(s.kit, 0, 26, {'Y', 0x07});
    EXPECT_EQ(row(1).find('Y'), std::string::npos);
}

TEST_F(ConsoleTest, CellsOfATextAreWrittenInOneAttributeAndClippedAtTheScreenEdges) {
    textui::gotoXY(s.kit, 5, 6);
    textui::putCells(s.kit, 78, 2, "ABCD", 0x1E);
    // substr(76) begins at column 77. A, B and C take columns 78 to 80 and D is dropped.
    EXPECT_EQ(row(2).substr(76), " ABC");
    EXPECT_EQ(cell(78, 2), (platform::Cell{'A', 0x1E}));
    EXPECT_EQ(cell(80, 2), (platform::Cell{'C', 0x1E}));
    EXPECT_EQ(row(3).substr(0, 1), " ");  // nothing wraps
    textui::putCells(s.kit, -1, 4, "xyzw", 0x07);
    // x and y would fall on columns -1 and 0, so z is the first character on the screen.
    EXPECT_EQ(row(4).substr(0, 3), "zw ");
    textui::putCells(s.kit, 1, 26, "Q", 0x07);
    textui::putCells(s.kit, 1, 0, "Q", 0x07);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r).find('Q'), std::string::npos);
    EXPECT_EQ(textui::whereX(s.kit), 5);
    EXPECT_EQ(textui::whereY(s.kit), 6);
}

TEST_F(ConsoleTest, SetColorsRemembersThePreviousAttributeForRestoreColor) {
    textui::setColors(s.kit, 14, 4);
    EXPECT_EQ(s.kit.textAttr, 0x4E);
    textui::setColors(s.kit, 0, 7);
    EXPECT_EQ(s.kit.textAttr, 0x70);
    // Goes back one step, from 0x70 to the 0x4E set before it.
    textui::restoreColor(s.kit);
    EXPECT_EQ(s.kit.textAttr, 0x4E);
    // Changes the foreground half only: 0x4E becomes 0x49, and the background call then makes it
    // 0x19.
    textui::setTextColor(s.kit, 9);
    EXPECT_EQ(s.kit.textAttr, 0x49);
    textui::setTextBackground(s.kit, 1);
    EXPECT_EQ(s.kit.textAttr, 0x19);
}

TEST_F(ConsoleTest, CursorPositionsAreRelativeToTheWindowAndStoredInTheScreenBuffer) {
    textui::setWindow(s.kit, 11, 6, 30, 10);
    EXPECT_EQ(p.screen().cursorColumn, 11);
    EXPECT_EQ(p.screen().cursorRow, 6);
    textui::gotoXY(s.kit, 3, 2);
    // Window column 3 is screen column 11 + 3 - 1 = 13, and row 2 is 6 + 2 - 1 = 7.
    EXPECT_EQ(p.screen().cursorColumn, 13);
    EXPECT_EQ(p.screen().cursorRow, 7);
    EXPECT_EQ(textui::whereX(s.kit), 3);
    EXPECT_EQ(textui::whereY(s.kit), 2);
    // The window is 30 - 11 + 1 = 20 columns wide, so 21 is the first column outside.
    textui::gotoXY(s.kit, 21, 1);  // outside the window: ignored
    EXPECT_EQ(textui::whereX(s.kit), 3);
    textui::setWindow(s.kit, 10, 10, 5, 5);  // not a window: ignored
    EXPECT_EQ(s.kit.window.x1, 11);
}

TEST_F(ConsoleTest, WriteTextWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
    textui::putCell(s.kit, 1, 1, {'#', 0x07});
    textui::setWindow(s.kit, 5, 1, 9, 2);
    textui::setColors(s.kit, 1, 7);
    // Five columns by two rows hold ten characters. The wrap comes right after the j, so fghij
    // moves up at once and kl finds an empty row.
    textui::writeText(s.kit, "abcdefghij");  // fills both rows; the last wrap scrolls
    textui::writeText(s.kit, "kl");
    EXPECT_EQ(text(1, 1, 10), "#   fghij ");
    EXPECT_EQ(text(1, 2, 10), "    kl    ");
    EXPECT_EQ(cell(9, 2).attr, 0x71);  // the blank row comes in the current attribute
    EXPECT_EQ(textui::whereX(s.kit), 3);
    EXPECT_EQ(textui::whereY(s.kit), 2);
}

TEST_F(ConsoleTest, WriteLineEndsTheLineAndKeepsTheWindowsLeftEdge) {
    textui::setWindow(s.kit, 3, 3, 20, 5);
    textui::writeLine(s.kit, "one");
    textui::writeText(s.kit, "two");
    EXPECT_EQ(text(3, 3, 4), "one ");
    EXPECT_EQ(text(3, 4, 4), "two ");
}

TEST_F(ConsoleTest, ClearingUsesTheCurrentAttributeAndStaysInsideTheWindow) {
    for (auto& c : p.screen().cells) c = {'.', 0x07};
    textui::setWindow(s.kit, 2, 2, 4, 3);
    textui::setColors(s.kit, 15, 1);
    textui::clearScreen(s.kit);
    EXPECT_EQ(text(1, 2, 5), ".   .");
    EXPECT_EQ(text(1, 3, 5), ".   .");
    EXPECT_EQ(text(1, 4, 5), ".....");
    EXPECT_EQ(cell(3, 3).attr, 0x1F);

    textui::setFullWindow(s.kit);
    // Only columns 78 to 80 are cleared; the dots before the cursor and in the next row must stay.
    textui::gotoXY(s.kit, 78, 10);
    textui::setColors(s.kit, 0, 7);
    textui::clearToEndOfLine(s.kit);
    EXPECT_EQ(text(76, 10, 5), "..   ");
    EXPECT_EQ(cell(80, 10).attr, 0x70);
    EXPECT_EQ(text(76, 11, 5), ".....");
    EXPECT_EQ(textui::whereX(s.kit), 78);  // the cursor stays
}
