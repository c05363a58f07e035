/*
 * Keeps the event lines and draws a four-line window of them. Appending moves the window to the
 * newest lines, while the scroll functions only shift list.first, so their caller has to redraw.
 */
#include "graphics/message_list.h"

#include "graphics/scroll_bar.h"

namespace graphics {

namespace {
constexpr int kTextLeft = 375, kTextRight = 594;
// Lines start at y 365, 374, 383 and 392; the last bar ends at 401, level with the scroll bar.
constexpr int kFirstLineY = 365, kLineStep = 9;
}  // namespace

MessageList newMessageList() {
    MessageList list;
    list.entries.assign(3, std::string(kMessageWidth, ' '));
    list.first = 1;
    return list;
}

void appendMessage(MessageList& list, std::string_view text) {
    std::string line(text.substr(0, kMessageWidth));
    line.resize(kMessageWidth, ' ');
    // Dropped before the new line goes in, so appending does not take the list past 50.
    if (list.count() >= kMaxMessages) list.entries.erase(list.entries.begin());
    list.entries.push_back(std::move(line));
    // With 50 entries this gives 47, showing 47 to 50.
    list.first = std::max(1, list.count() - 3);
}

void addMessage(Canvas& canvas, GraphicsCursor& cursor, MessageList& list, std::string_view text) {
    appendMessage(list, text);
    drawMessageList(canvas, cursor, list);
}

void drawMessageList(Canvas& canvas, GraphicsCursor& cursor, const MessageList& list) {
    toggleCursor(canvas, cursor);
    for (int k = 0; k < kVisibleMessages; ++k) {
        const int y = kFirstLineY + kLineStep * k;
        canvas.fb.bar(kTextLeft, y, kTextRight, y + kLineStep, canvas(Color::LightGray));
        const int entry = list.first + k;
        if (entry >= 1 && entry <= list.count())
            canvas.fb.text(kTextLeft, y, list.entries[std::size_t(entry - 1)],
                           canvas(Color::Black));
    }
    // The position is the last visible entry: 50 of 50 puts the mark at the end of its travel.
    drawScrollThumb(canvas, list.count(), list.first + 3, kMessageScrollX1, kMessageScrollY1,
                    kMessageScrollX2, kMessageScrollY2);
    toggleCursor(canvas, cursor);
}

bool scrollMessagesUp(MessageList& list) {
    if (list.first <= 1) return false;
    --list.first;
    return true;
}

bool scrollMessagesDown(MessageList& list) {
    if (list.first >= list.count() - 3) return false;
    ++list.first;
    return true;
}

}  // namespace graphics
