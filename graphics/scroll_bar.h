// The vertical scroll bar beside the message list: two arrow boxes and a position mark.
#pragma once

#include "graphics/canvas.h"

namespace graphics {

enum class ScrollPart { None = 0, Up = 1, Down = 2 };

void drawScrollFrame(Canvas& canvas, int x1, int y1, int x2, int y2);
// The mark at y1 + 10 + trunc(position / count * (y2 - y1 - 22)); an empty list keeps it at
// the top.
void drawScrollThumb(Canvas& canvas, int count, int position, int x1, int y1, int x2, int y2);
ScrollPart scrollHit(int x1, int y1, int x2, int y2, int mouseX, int mouseY);

}  // namespace graphics
