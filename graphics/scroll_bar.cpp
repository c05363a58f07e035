/*
 * Draws a vertical scroll bar and tells which arrow box the mouse is in. It keeps no state: the
 * caller passes the same corners to each function.
 */
#include "graphics/scroll_bar.h"

namespace graphics {

namespace {
constexpr int kArrowBox = 10;
constexpr char kUpArrow = 24, kDownArrow = 25;  // code page 437
}  // namespace

void drawScrollFrame(Canvas& canvas, int x1, int y1, int x2, int y2) {
    auto& fb = canvas.fb;
    fb.bar(x1, y1, x2, y1 + kArrowBox, canvas(Color::DarkGray));
    fb.bar(x1, y2, x2, y2 - kArrowBox, canvas(Color::DarkGray));
    fb.line(x1, y1, x1, y2, canvas(Color::DarkGray));
    fb.line(x1 - 2, y1, x1 - 2, y2, canvas(Color::DarkGray));
    fb.line(x1 - 1, y1, x1 - 1, y2, canvas(Color::White));
    // The view is given its length of 1 because a single char has no terminating zero.
    fb.text(x1 + 3, y1 + 2, std::string_view(&kUpArrow, 1), canvas(Color::LightGray));
    fb.text(x1 + 3, y2 - 9, std::string_view(&kDownArrow, 1), canvas(Color::LightGray));
}

void drawScrollThumb(Canvas& canvas, int count, int position, int x1, int y1, int x2, int y2) {
    // For the message list, 401 - 364 - 22 leaves 15 pixels; position 25 of 50 gives offset 7 and
    // the mark at y 381.
    const int travel = y2 - y1 - 22;
    const int offset = count > 0 ? int((long double)position / count * travel) : 0;
    const int y = y1 + kArrowBox + offset;
    auto& fb = canvas.fb;
    // Clearing the channel between the boxes removes the old mark, so the frame need not be
    // redrawn.
    fb.bar(x1 + 1, y1 + 11, x2, y2 - 11, canvas(Color::LightGray));
    fb.line(x1 + 1, y, x2, y, canvas(Color::White));
    fb.line(x1, y - 1, x2, y - 1, canvas(Color::DarkGray));
    fb.line(x1, y + 1, x2, y + 1, canvas(Color::DarkGray));
}

// Edges do not count: in the message list's bar, Up covers y 365 to 373 and Down 392 to 400.
ScrollPart scrollHit(int x1, int y1, int x2, int y2, int mouseX, int mouseY) {
    const bool across = x1 < mouseX && mouseX < x2;
    if (across && y1 < mouseY && mouseY < y1 + kArrowBox) return ScrollPart::Up;
    if (across && y2 - kArrowBox < mouseY && mouseY < y2) return ScrollPart::Down;
    return ScrollPart::None;
}

}  // namespace graphics
