// The menu bar on row 22: texts, toggled texts, hot letters and the highlight.
#include "screens/menu/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// Checks the menu bar cell by cell: the character and colour of each item, its toggled text, its
// highlight and the mouse column that leads to it. The texts are first set into the state for the
// chosen language, then changed by toggling and drawn from there, so setMenuTexts comes before any
// drawing.
constexpr int kMenuRow = 22;
// Text attributes: the high digit is the background, the low one the letter, so 0x74 is red (4) on
// light grey (7).
constexpr std::uint8_t kBlueOnGrey = 0x71, kRedOnGrey = 0x74, kBlackOnMagenta = 0x50;

class MenuBarTest : public TrackingTest {};

TEST_F(MenuBarTest, ItemsStartEvery13ColumnsFromColumn3) {
    for (const auto& [item, column] :
         {std::pair{1, 3}, {2, 16}, {3, 29}, {4, 42}, {5, 55}, {6, 68}})
        EXPECT_EQ(screens::menuItemColumn(item), column);
}

TEST_F(MenuBarTest, EnglishBarWithRedHotLetters) {
    screens::setMenuTexts(s);
    screens::drawMenuBar(s);
    EXPECT_EQ(row(kMenuRow),
              "   Prediction   Information   Worldmap     Two Sites     Locator   change Setup ");
    EXPECT_EQ(attr(3, kMenuRow), kBlueOnGrey);
    // A start column plus the text's leading blanks: Locator starts at 55 and has three, giving
    // 58.
    for (const int hotColumn : {4, 17, 31, 44, 58, 68})
        EXPECT_EQ(attr(hotColumn, kMenuRow), kRedOnGrey) << hotColumn;
    EXPECT_EQ(attr(5, kMenuRow), kBlueOnGrey);
}

TEST_F(MenuBarTest, GermanTextsAndToggledForms) {
    // Set before the texts are, because they are chosen by language at that moment.
    s.settings.english = false;
    screens::setMenuTexts(s);
    screens::setMenuItemToggled(s, 1, true);
    screens::setMenuItemToggled(s, 4, true);
    screens::drawMenuBar(s);
    EXPECT_EQ(text(3, kMenuRow, 12), " Stop Vorh. ");
    EXPECT_EQ(text(16, kMenuRow, 13), " Information ");
    EXPECT_EQ(text(29, kMenuRow, 12), "  Weltkarte ");
    EXPECT_EQ(text(42, kMenuRow, 13), "eig. Standort");
    EXPECT_EQ(text(68, kMenuRow, 13), " Einstellung ");
    // The hot letter moves with the text: "  zwei Orte  " would have it at column 44.
    EXPECT_EQ(attr(42, kMenuRow), kRedOnGrey) << "hot letter e at the item's first column";

    screens::setMenuItemToggled(s, 4, false);
    // The array counts from 0, so item 4 is at index 3.
    EXPECT_EQ(s.tracking.menuTexts[3], "  zwei Orte  ");
}

TEST_F(MenuBarTest, EnglishToggledTexts) {
    EXPECT_EQ(screens::menuItemText(true, 1, true), " Stop Pred. ");
    EXPECT_EQ(screens::menuItemText(true, 4, true), "  own Site   ");
    EXPECT_EQ(screens::menuItemText(true, 3, true), "  Worldmap   ") << "only items 1 and 4 toggle";
}

TEST_F(MenuBarTest, HighlightedItemInCursorColoursWithBlackHotLetter) {
    screens::setMenuTexts(s);
    // No drawMenuBar before it: highlighting draws the rest of the bar as well.
    screens::highlightMenuItem(s, 3);
    for (int column = 29; column <= 41; ++column) {
        // Column 31 holds the W of Worldmap, whose colour is checked below.
        if (column == 31) continue;
        EXPECT_EQ(attr(column, kMenuRow), screens_test::kCursor) << column;
    }
    EXPECT_EQ(attr(31, kMenuRow), kBlackOnMagenta);
    EXPECT_EQ(attr(3, kMenuRow), kBlueOnGrey) << "the others as in the bar";

    screens::highlightMenuItem(s, 4);
    EXPECT_EQ(attr(29, kMenuRow), kBlueOnGrey) << "the old highlight is gone";
    // The drawing colour must be put back, or later text would appear in menu colours.
    EXPECT_EQ(s.kit.textAttr, screens_test::kNormal);
}

TEST_F(MenuBarTest, MonochromeForm) {
    s.settings.mono = true;
    screens::setMenuTexts(s);
    screens::highlightMenuItem(s, 1);
    EXPECT_EQ(attr(5, kMenuRow), 0x70) << "highlight black on light grey";
    EXPECT_EQ(attr(4, kMenuRow), 0x7F) << "its hot letter white";
    EXPECT_EQ(attr(18, kMenuRow), 0x07) << "items light grey on black";
    EXPECT_EQ(attr(17, kMenuRow), 0x0F) << "hot letters white";
}

TEST_F(MenuBarTest, HotLetterIsTheFirstNonBlank) {
    // The index counts from 0 within the text, unlike screen columns.
    EXPECT_EQ(screens::hotLetterIndex("   Locator  "), 3u);
    EXPECT_EQ(screens::hotLetterIndex("change Setup "), 0u);
}

TEST_F(MenuBarTest, MouseColumnToItem) {
    // Both sides of an item border are tested, such as 15 and 16. Columns 1 and 2, left of the
    // first item, still belong to item 1.
    for (const auto& [column, item] : {std::pair{1, 1},
                                       {2, 1},
                                       {3, 1},
                                       {15, 1},
                                       {16, 2},
                                       {28, 2},
                                       {29, 3},
                                       {67, 5},
                                       {68, 6},
                                       {80, 6}})
        EXPECT_EQ(screens::menuItemAtColumn(column), item) << column;
}

}  // namespace
