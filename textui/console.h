// The text console over the cell screen: a clipping text window (positions inside it count
// from 1), a cursor, writing at the cursor in the current attribute, clearing, and direct
// cell access. Its state lives in KitState.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_buffer.h"
#include "textui/text_kit.h"

namespace textui {

// Direct cell access: nothing scrolls and the cursor does not move.
void putCell(TextKit& kit, int column, int row, platform::Cell cell);
// The characters of a text in one attribute from a cell on to the right; cells off the
// screen are left out.
void putCells(TextKit& kit, int column, int row, std::string_view text, std::uint8_t attr);
platform::Cell getCell(const TextKit& kit, int column, int row);

// Remembers the current attribute as the previous one, then sets background * 16 + foreground.
void setColors(TextKit& kit, int foreground, int background);
void restoreColor(TextKit& kit);
// Change only one half of the current attribute (the previous attribute is not touched).
void setTextColor(TextKit& kit, int foreground);
void setTextBackground(TextKit& kit, int background);
// A colour number through colorMap.
inline int mapped(const TextKit& kit, int slot) {
    return kit.colorMap[slot & 15];
}

// Text window in absolute screen cells; the cursor goes to its top left corner.
void setWindow(TextKit& kit, int x1, int y1, int x2, int y2);
void setFullWindow(TextKit& kit);
// Cursor positions relative to the window.
void gotoXY(TextKit& kit, int column, int row);
int whereX(const TextKit& kit);
int whereY(const TextKit& kit);

// Writes code page 437 text at the cursor in the current attribute; wraps at the window's
// right edge and scrolls the window at its bottom, like a PC console.
void writeText(TextKit& kit, std::string_view text);
void writeLine(TextKit& kit, std::string_view text = {});
// Writes text at a window position (gotoXY + writeText).
void writeAt(TextKit& kit, int column, int row, std::string_view text);
void clearScreen(TextKit& kit);       // the window, in the current attribute
void clearToEndOfLine(TextKit& kit);  // from the cursor to the window's right edge

}  // namespace textui
