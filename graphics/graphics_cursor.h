// The mouse cursor the program draws itself: an 11 x 11 cross put with exclusive-or, so
// drawing it twice at the same place restores the picture.
#pragma once

#include "graphics/canvas.h"
#include "platform/framebuffer.h"

namespace graphics {

inline constexpr int kCursorHalf = 5;

struct GraphicsCursor {
    platform::PixelImage image;
    int x = 10, y = 10;            // the mouse position
    int drawnX = 10, drawnY = 10;  // where the cross was drawn last
};

// Draws the cross at the mouse position and records it as the drawn one; called in pairs.
void toggleCursor(Canvas& canvas, GraphicsCursor& cursor);
// Erases the cross at its drawn place and draws it at (x, y), when that differs.
void moveCursor(Canvas& canvas, GraphicsCursor& cursor, int x, int y);

}  // namespace graphics
