/*
 * Paints the text screen into an indexed picture, one byte per pixel holding a colour number from
 * the cell's attribute. It first settles whether the previous screen can be relied on, then
 * repaints the cells that differ, and last lays the cursor over the result. The cursor is part of
 * the pixels, so the cell it leaves must be repainted to erase it even when its character is the
 * same.
 */
#include "platform/text_screen_picture.h"

#include <algorithm>

#include "platform/font_8x16.h"

namespace platform {

namespace {

// The normal cursor is the glyph's two bottom scan lines above the last, as on the VGA.
constexpr int kNormalCursorFirstRow = 13, kNormalCursorLastRow = 14;

}  // namespace

namespace {

// Positions off the screen are pulled to the nearest edge (0 counts as 1, 81 as 80), which keeps
// the cell lookup and the pixel offsets of the cursor in range.
int clampedColumn(const ScreenBuffer& s) {
    return std::clamp(s.cursorColumn, 1, kScreenColumns);
}
int clampedRow(const ScreenBuffer& s) {
    return std::clamp(s.cursorRow, 1, kScreenRows);
}
bool cursorAt(const ScreenBuffer& s, int column, int row) {
    return s.cursorShape != CursorShape::Hidden && clampedColumn(s) == column &&
           clampedRow(s) == row;
}

}  // namespace

std::uint32_t drawTextScreen(const ScreenBuffer& screen, IndexedPicture& picture,
                             const ScreenBuffer* before) {
    const auto size = std::size_t(kTextPictureWidth * kTextPictureHeight);
    // A picture of another size cannot hold the pixels of the previous screen, so the comparison
    // is given up and all cells are drawn.
    if (picture.pixels.size() != size) before = nullptr;
    picture.width = kTextPictureWidth;
    picture.height = kTextPictureHeight;
    picture.pixels.resize(size);
    const bool cursorChanged = before && (before->cursorColumn != screen.cursorColumn ||
                                          before->cursorRow != screen.cursorRow ||
                                          before->cursorShape != screen.cursorShape);
    std::uint32_t rowsDrawn = 0;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell cell = screen.at(column, row);
            if (before && cell == before->at(column, row) &&
                !(cursorChanged &&
                  (cursorAt(*before, column, row) || cursorAt(screen, column, row))))
                continue;
            rowsDrawn |= 1u << (row - 1);
            const auto foreground = std::uint8_t(cell.attr & 0x0F);
            // Bit 7 is left out of the background: 0x1F and 0x9F both give foreground 15 on
            // background 1.
            const auto background = std::uint8_t((cell.attr >> 4) & 0x07);
            const std::uint8_t* glyph = &kFont8x16[std::size_t(cell.ch) * kTextFontHeightPixels];
            const int left = (column - 1) * kTextFontWidthPixels;
            const int top = (row - 1) * kTextFontHeightPixels;
            for (int y = 0; y < kTextFontHeightPixels; ++y) {
                // Column 3 of row 2 has left 16 and top 16, so its first pixel is at 16 * 640 + 16
                // = 10256.
                std::uint8_t* out =
                    &picture.pixels[std::size_t((top + y) * kTextPictureWidth + left)];
                for (int x = 0; x < kTextFontWidthPixels; ++x)
                    out[x] = (glyph[y] & (0x80 >> x)) ? foreground : background;
            }
        }
    if (screen.cursorShape == CursorShape::Hidden) return rowsDrawn;
    const int column = clampedColumn(screen);
    const int row = clampedRow(screen);
    // Drawn again each time: an unchanged cell under it was not redrawn, so it still shows.
    rowsDrawn |= 1u << (row - 1);
    // The cursor has the colour of the character under it, so a block covers the glyph completely.
    const auto colour = std::uint8_t(screen.at(column, row).attr & 0x0F);
    const bool block = screen.cursorShape == CursorShape::Block;
    const int first = block ? 0 : kNormalCursorFirstRow;
    const int last = block ? kTextFontHeightPixels - 1 : kNormalCursorLastRow;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < kTextFontWidthPixels; ++x)
            picture.pixels[std::size_t(((row - 1) * kTextFontHeightPixels + y) * kTextPictureWidth +
                                       (column - 1) * kTextFontWidthPixels + x)] = colour;
    return rowsDrawn;
}

}  // namespace platform
