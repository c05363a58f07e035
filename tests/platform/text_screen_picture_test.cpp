// The text screen as the window draws it: glyphs of the 8 x 16 font in the attribute's
// colours, and the three cursor shapes.
#include "platform/text_screen_picture.h"

#include <gtest/gtest.h>

#include "platform/font_8x16.h"

namespace platform {
namespace {

constexpr int kCellWidth = 8, kCellHeight = 16;

std::uint8_t pixelOf(const IndexedPicture& p, int column, int row, int x, int y) {
    return p.pixels[std::size_t(((row - 1) * kCellHeight + y) * p.width +
                                (column - 1) * kCellWidth + x)];
}

ScreenBuffer blankScreen() {
    ScreenBuffer s;
    for (auto& c : s.cells) c = Cell{' ', 0x07};
    s.cursorShape = CursorShape::Hidden;
    return s;
}

TEST(TextScreenPicture, CellsInTheirColours) {
    ScreenBuffer screen = blankScreen();
    screen.at(3, 2) = Cell{'A', 0x1E};    // yellow on blue
    screen.at(80, 25) = Cell{'A', 0x9E};  // the blink bit does not make the background bright
    IndexedPicture picture;
    drawTextScreen(screen, picture);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 400);
    // The VGA's "A": its apex in the fourth column of the glyph's third row, its bar across
    // the eighth row from the first column to the seventh.
    EXPECT_EQ(pixelOf(picture, 3, 2, 3, 2), 14);
    EXPECT_EQ(pixelOf(picture, 3, 2, 2, 2), 1);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(pixelOf(picture, 3, 2, x, 7), 14) << x;
    EXPECT_EQ(pixelOf(picture, 3, 2, 7, 7), 1);
    EXPECT_EQ(pixelOf(picture, 3, 2, 0, 15), 1);
    EXPECT_EQ(pixelOf(picture, 80, 25, 3, 2), 14);
    EXPECT_EQ(pixelOf(picture, 80, 25, 0, 0), 1);
    // A blank cell is its background only; the screen's first cell is light grey on black.
    EXPECT_EQ(pixelOf(picture, 1, 1, 4, 8), 0);
}

TEST(TextScreenPicture, CursorShapes) {
    struct Case {
        CursorShape shape;
        int firstLitRow;  // -1: none
        int lastLitRow;
    };
    const Case cases[] = {
        {CursorShape::Normal, 13, 14}, {CursorShape::Block, 0, 15}, {CursorShape::Hidden, -1, -1}};
    for (const auto& c : cases) {
        ScreenBuffer screen = blankScreen();
        screen.at(5, 3) = Cell{' ', 0x4F};  // white on red
        screen.cursorColumn = 5;
        screen.cursorRow = 3;
        screen.cursorShape = c.shape;
        IndexedPicture picture;
        drawTextScreen(screen, picture);
        for (int y = 0; y < kCellHeight; ++y) {
            const bool lit = y >= c.firstLitRow && y <= c.lastLitRow;
            for (int x = 0; x < kCellWidth; ++x)
                ASSERT_EQ(pixelOf(picture, 5, 3, x, y), lit ? 15 : 4)
                    << "shape " << int(c.shape) << " row " << y;
        }
    }
}

TEST(TextScreenPicture, RedrawingOnlyTheChangesGivesTheWholePicture) {
    ScreenBuffer first = blankScreen();
    first.at(10, 5) = Cell{'X', 0x1F};
    first.cursorColumn = 10;
    first.cursorRow = 5;
    first.cursorShape = CursorShape::Normal;
    struct Change {
        const char* name;
        void (*apply)(ScreenBuffer&);
        std::uint32_t rows;  // the rows drawn
    };
    const Change changes[] = {
        {"nothing", [](ScreenBuffer&) {}, 1u << 4},
        {"a cell",
         [](ScreenBuffer& s) {
             s.at(1, 25) = Cell{'Y', 0x2E};
         },
         1u << 24 | 1u << 4},
        {"an attribute", [](ScreenBuffer& s) { s.at(10, 5).attr = 0x4E; }, 1u << 4},
        {"the cursor moves",
         [](ScreenBuffer& s) {
             s.cursorColumn = 3;
             s.cursorRow = 20;
         },
         1u << 4 | 1u << 19},
        {"the cursor hides", [](ScreenBuffer& s) { s.cursorShape = CursorShape::Hidden; }, 1u << 4},
        {"the cursor grows", [](ScreenBuffer& s) { s.cursorShape = CursorShape::Block; }, 1u << 4},
    };
    for (const auto& change : changes) {
        IndexedPicture picture;
        drawTextScreen(first, picture);
        ScreenBuffer second = first;
        change.apply(second);
        EXPECT_EQ(drawTextScreen(second, picture, &first), change.rows) << change.name;
        IndexedPicture whole;
        drawTextScreen(second, whole);
        EXPECT_TRUE(picture.pixels == whole.pixels) << change.name;
    }
}

TEST(TextScreenPicture, FontHasEveryCharacterOfTheProgram) {
    // Blank only where the PC's character is blank: 0, the space and 255.
    for (int c = 0; c < 256; ++c) {
        bool inked = false;
        for (int y = 0; y < kTextFontHeightPixels; ++y)
            inked = inked || kFont8x16[std::size_t(c * kTextFontHeightPixels + y)] != 0;
        EXPECT_EQ(inked, c != 0 && c != 32 && c != 255) << c;
    }
    // The German letters and the degree sign are distinct glyphs, not stand-ins.
    const int german[] = {132, 148, 129, 142, 153, 154, 225, 248, 'a', 'o', 'u', 'A', 'O', 'U'};
    for (int a : german)
        for (int b : german) {
            if (a >= b) continue;
            bool same = true;
            for (int y = 0; y < kTextFontHeightPixels; ++y)
                same = same && kFont8x16[std::size_t(a * kTextFontHeightPixels + y)] ==
                                   kFont8x16[std::size_t(b * kTextFontHeightPixels + y)];
            EXPECT_FALSE(same) << a << " and " << b;
        }
}

}  // namespace
}  // namespace platform
