/*
 * Shows, erases and moves the cursor cross, remembering where it was last drawn.
 */
#include "graphics/graphics_cursor.h"

namespace graphics {

void toggleCursor(Canvas& canvas, GraphicsCursor& cursor) {
    canvas.fb.putImage(cursor.x - kCursorHalf, cursor.y - kCursorHalf, cursor.image,
                       platform::PutRule::Xor);
    cursor.drawnX = cursor.x;
    cursor.drawnY = cursor.y;
}

// Expects the cross to be visible: the first put erases it at the drawn place, and would draw a
// stray one otherwise.
void moveCursor(Canvas& canvas, GraphicsCursor& cursor, int x, int y) {
    if (x == cursor.drawnX && y == cursor.drawnY) return;
    canvas.fb.putImage(cursor.drawnX - kCursorHalf, cursor.drawnY - kCursorHalf, cursor.image,
                       platform::PutRule::Xor);
    cursor.x = x;
    cursor.y = y;
    toggleCursor(canvas, cursor);
}

}  // namespace graphics
