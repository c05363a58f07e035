/*
 * Paints the symbols one after another on a private framebuffer, cleared between copies so that no
 * pixels of one image show up in the next.
 */
#include "graphics/symbols.h"

namespace graphics {

SymbolImages makeSymbols(const ColorMap& colors) {
    platform::Framebuffer scratch;
    Canvas c{scratch, colors};
    SymbolImages images;

    c.fb.line(2, 2, 8, 8, c(Color::Green));
    c.fb.line(8, 2, 2, 8, c(Color::Green));
    c.fb.setPixel(5, 5, c(Color::Black));
    // Both corners count, so 0 to 10 gives 11 x 11 pixels with the centre of the cross, (5, 5), in
    // the middle.
    images.cursor = c.fb.getImage(0, 0, 10, 10);
    c.fb.clear();

    c.fb.line(5, 1, 5, 9, c(Color::Green));
    c.fb.line(1, 5, 8, 5, c(Color::Green));
    images.sunMark = c.fb.getImage(0, 0, 10, 10);
    c.fb.clear();

    // The centre (12, 7) is the point that the drawing offset (x - 12, y - 7) puts at (x, y).
    c.fb.circle(12, 7, 4, c(Color::Green));
    c.fb.disc(12, 7, 4, c(Color::White));
    c.fb.line(12, 7, 0, 7, c(Color::Green));
    c.fb.line(12, 4, 1, 2, c(Color::Green));
    c.fb.line(12, 10, 1, 12, c(Color::Green));
    images.satellite = c.fb.getImage(0, 0, 16, 16);
    c.fb.clear();

    // On the LightBlue sky the exclusive-or shows this colour as Yellow.
    const std::uint8_t sun = c(Color::LightBlue) ^ c(Color::Yellow);
    c.fb.disc(7, 7, 5, sun);
    c.fb.line(1, 1, 14, 14, sun);
    c.fb.line(7, 0, 7, 15, sun);
    c.fb.line(1, 14, 14, 1, sun);
    c.fb.line(0, 7, 15, 7, sun);
    images.sunSymbol = c.fb.getImage(0, 0, 16, 16);
    return images;
}

}  // namespace graphics
