// The text console over the cell screen: a clipping text window (positions inside it count
// from 1), a cursor, writing at the cursor in the current attribute, clearing, and direct
// cell access. Its state lives in KitState.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_buffer.h"
#include "state/program_state.h"

namespace textui {

// Direct cell access: nothing scrolls and the cursor does not move.
void putCell(state::ProgramState& s, int column, int row, platform::Cell cell);
platform::Cell getCell(const state::ProgramState& s, int column, int row);

// Remembers the current attribute as the previous one, then sets background * 16 + foreground.
void setColors(state::ProgramState& s, int foreground, int background);
void restoreColor(state::ProgramState& s);
// Change only one half of the current attribute (the previous attribute is not touched).
void setTextColor(state::ProgramState& s, int foreground);
void setTextBackground(state::ProgramState& s, int background);
// A colour number through colorMap.
inline int mapped(const state::ProgramState& s, int slot) {
    return s.kit.colorMap[slot & 15];
}

// Text window in absolute screen cells; the cursor goes to its top left corner.
void setWindow(state::ProgramState& s, int x1, int y1, int x2, int y2);
void setFullWindow(state::ProgramState& s);
// Cursor positions relative to the window.
void gotoXY(state::ProgramState& s, int column, int row);
int whereX(const state::ProgramState& s);
int whereY(const state::ProgramState& s);

// Writes code page 437 text at the cursor in the current attribute; wraps at the window's
// right edge and scrolls the window at its bottom, like a PC console.
void writeText(state::ProgramState& s, std::string_view text);
void writeLine(state::ProgramState& s, std::string_view text = {});
// Writes text at a window position (gotoXY + writeText).
void writeAt(state::ProgramState& s, int column, int row, std::string_view text);
void clearScreen(state::ProgramState& s);       // the window, in the current attribute
void clearToEndOfLine(state::ProgramState& s);  // from the cursor to the window's right edge

}  // namespace textui
