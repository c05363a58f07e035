// The scrolling list of events on the graphics screen: up to 50 lines of 28 characters,
// four of them visible, with its scroll bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"

namespace graphics {

inline constexpr int kMessageWidth = 28;
inline constexpr int kMaxMessages = 50;
inline constexpr int kVisibleMessages = 4;

struct MessageList {
    std::vector<std::string> entries;  // each exactly kMessageWidth characters
    int first = 1;                     // first visible entry, counted from 1

    int count() const { return int(entries.size()); }
};

// A new list holds three empty lines, so the first message shows at the bottom.
MessageList newMessageList();

// Stores the text cut or padded to 28 characters as the newest line (dropping the oldest of
// 50) and makes the newest four lines visible.
void appendMessage(MessageList& list, std::string_view text);
// appendMessage, then drawMessageList.
void addMessage(Canvas& canvas, GraphicsCursor& cursor, MessageList& list, std::string_view text);
void drawMessageList(Canvas& canvas, GraphicsCursor& cursor, const MessageList& list);

// One line toward the start or the end; false when the list is already there.
bool scrollMessagesUp(MessageList& list);
bool scrollMessagesDown(MessageList& list);

// The list's scroll bar.
inline constexpr int kMessageScrollX1 = 600, kMessageScrollY1 = 364;
inline constexpr int kMessageScrollX2 = 610, kMessageScrollY2 = 401;

}  // namespace graphics
