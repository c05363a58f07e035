// The images drawn with exclusive-or over the graphics views: the mouse cross, the sub-solar
// mark, the satellite and the sun of the horizon view.
#pragma once

#include "graphics/canvas.h"
#include "platform/framebuffer.h"

namespace graphics {

struct SymbolImages {
    platform::PixelImage cursor;     // 11 x 11, drawn at (x - 5, y - 5)
    platform::PixelImage sunMark;    // 11 x 11, drawn at (x - 5, y - 5)
    platform::PixelImage satellite;  // 17 x 17, drawn at (x - 12, y - 7)
    platform::PixelImage sunSymbol;  // 17 x 17, drawn with its top left at the sun's place
};

// Draws each image in the canvas's colours at the top left of an empty screen and copies it.
SymbolImages makeSymbols(const ColorMap& colors);

}  // namespace graphics
