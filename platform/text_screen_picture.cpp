#include "platform/text_screen_picture.h"

#include <algorithm>

#include "platform/font_8x16.h"

namespace platform {

namespace {

// The normal cursor is the glyph's two bottom scan lines above the last, as on the VGA.
constexpr int kNormalCursorFirstRow = 13, kNormalCursorLastRow = 14;

}  // namespace

void drawTextScreen(const ScreenBuffer& screen, IndexedPicture& picture) {
    picture.width = kTextPictureWidth;
    picture.height = kTextPictureHeight;
    picture.pixels.resize(std::size_t(kTextPictureWidth * kTextPictureHeight));
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell cell = screen.at(column, row);
            const auto foreground = std::uint8_t(cell.attr & 0x0F);
            const auto background = std::uint8_t((cell.attr >> 4) & 0x07);
            const std::uint8_t* glyph = &kFont8x16[std::size_t(cell.ch) * kTextFontHeightPixels];
            const int left = (column - 1) * kTextFontWidthPixels;
            const int top = (row - 1) * kTextFontHeightPixels;
            for (int y = 0; y < kTextFontHeightPixels; ++y) {
                std::uint8_t* out =
                    &picture.pixels[std::size_t((top + y) * kTextPictureWidth + left)];
                for (int x = 0; x < kTextFontWidthPixels; ++x)
                    out[x] = (glyph[y] & (0x80 >> x)) ? foreground : background;
            }
        }
    if (screen.cursorShape == CursorShape::Hidden) return;
    const int column = std::clamp(screen.cursorColumn, 1, kScreenColumns);
    const int row = std::clamp(screen.cursorRow, 1, kScreenRows);
    const auto colour = std::uint8_t(screen.at(column, row).attr & 0x0F);
    const bool block = screen.cursorShape == CursorShape::Block;
    const int first = block ? 0 : kNormalCursorFirstRow;
    const int last = block ? kTextFontHeightPixels - 1 : kNormalCursorLastRow;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < kTextFontWidthPixels; ++x)
            picture.pixels[std::size_t(((row - 1) * kTextFontHeightPixels + y) * kTextPictureWidth +
                                       (column - 1) * kTextFontWidthPixels + x)] = colour;
}

}  // namespace platform
