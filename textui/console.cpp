// The text console: a clipping, scrolling window over the cell screen with a cursor.
#include "textui/console.h"

#include <algorithm>

namespace textui {

namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

constexpr std::uint8_t kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13, kBell = 7;

bool onScreen(int column, int row) {
    return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

// Moves the window's rows up by one and blanks its last row in the current attribute.
void scrollWindowUp(state::ProgramState& s) {
    const auto& w = s.kit.window;
    auto& screen = s.devices.display.screen();
    for (int row = w.y1; row < w.y2; ++row)
        for (int column = w.x1; column <= w.x2; ++column)
            screen.at(column, row) = screen.at(column, row + 1);
    for (int column = w.x1; column <= w.x2; ++column)
        screen.at(column, w.y2) = platform::Cell{' ', s.kit.textAttr};
}

void lineFeed(state::ProgramState& s) {
    auto& screen = s.devices.display.screen();
    if (screen.cursorRow >= s.kit.window.y2) {
        screen.cursorRow = s.kit.window.y2;
        scrollWindowUp(s);
    } else {
        ++screen.cursorRow;
    }
}

// Keeps the cursor inside the window (it may have been moved by a window change).
void clampCursor(state::ProgramState& s) {
    const auto& w = s.kit.window;
    auto& screen = s.devices.display.screen();
    screen.cursorColumn = std::clamp(screen.cursorColumn, w.x1, w.x2);
    screen.cursorRow = std::clamp(screen.cursorRow, w.y1, w.y2);
}

}  // namespace

void putCell(state::ProgramState& s, int column, int row, platform::Cell cell) {
    if (onScreen(column, row)) s.devices.display.screen().at(column, row) = cell;
}

platform::Cell getCell(const state::ProgramState& s, int column, int row) {
    if (!onScreen(column, row)) return platform::Cell{};
    return s.devices.display.screen().at(column, row);
}

void setColors(state::ProgramState& s, int foreground, int background) {
    s.kit.previousAttr = s.kit.textAttr;
    s.kit.textAttr = std::uint8_t(((background & 7) << 4) | (foreground & 15));
}

void restoreColor(state::ProgramState& s) {
    s.kit.textAttr = s.kit.previousAttr;
}

void setTextColor(state::ProgramState& s, int foreground) {
    s.kit.textAttr = std::uint8_t((s.kit.textAttr & 0xF0) | (foreground & 15));
}

void setTextBackground(state::ProgramState& s, int background) {
    s.kit.textAttr = std::uint8_t((s.kit.textAttr & 0x0F) | ((background & 7) << 4));
}

void setWindow(state::ProgramState& s, int x1, int y1, int x2, int y2) {
    // A window that does not fit the screen is ignored, as on the PC console.
    if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
    s.kit.window = state::TextWindow{x1, y1, x2, y2};
    s.devices.display.screen().cursorColumn = x1;
    s.devices.display.screen().cursorRow = y1;
}

void setFullWindow(state::ProgramState& s) {
    setWindow(s, 1, 1, kScreenColumns, kScreenRows);
}

void gotoXY(state::ProgramState& s, int column, int row) {
    const auto& w = s.kit.window;
    const int absoluteColumn = w.x1 + column - 1;
    const int absoluteRow = w.y1 + row - 1;
    // Positions outside the window are ignored.
    if (column < 1 || row < 1 || absoluteColumn > w.x2 || absoluteRow > w.y2) return;
    s.devices.display.screen().cursorColumn = absoluteColumn;
    s.devices.display.screen().cursorRow = absoluteRow;
}

int whereX(const state::ProgramState& s) {
    return s.devices.display.screen().cursorColumn - s.kit.window.x1 + 1;
}

int whereY(const state::ProgramState& s) {
    return s.devices.display.screen().cursorRow - s.kit.window.y1 + 1;
}

void writeText(state::ProgramState& s, std::string_view text) {
    clampCursor(s);
    auto& screen = s.devices.display.screen();
    const auto& w = s.kit.window;
    for (const char c : text) {
        const auto ch = std::uint8_t(c);
        switch (ch) {
            case kCarriageReturn:
                screen.cursorColumn = w.x1;
                break;
            case kLineFeed:
                lineFeed(s);
                break;
            case kBackspace:
                if (screen.cursorColumn > w.x1) --screen.cursorColumn;
                break;
            case kBell:
                break;
            default:
                screen.at(screen.cursorColumn, screen.cursorRow) =
                    platform::Cell{ch, s.kit.textAttr};
                if (++screen.cursorColumn > w.x2) {
                    screen.cursorColumn = w.x1;
                    lineFeed(s);
                }
        }
    }
}

void writeLine(state::ProgramState& s, std::string_view text) {
    writeText(s, text);
    writeText(s, "\r\n");
}

void writeAt(state::ProgramState& s, int column, int row, std::string_view text) {
    gotoXY(s, column, row);
    writeText(s, text);
}

void clearScreen(state::ProgramState& s) {
    const auto& w = s.kit.window;
    auto& screen = s.devices.display.screen();
    for (int row = w.y1; row <= w.y2; ++row)
        for (int column = w.x1; column <= w.x2; ++column)
            screen.at(column, row) = platform::Cell{' ', s.kit.textAttr};
    screen.cursorColumn = w.x1;
    screen.cursorRow = w.y1;
}

void clearToEndOfLine(state::ProgramState& s) {
    clampCursor(s);
    auto& screen = s.devices.display.screen();
    for (int column = screen.cursorColumn; column <= s.kit.window.x2; ++column)
        screen.at(column, screen.cursorRow) = platform::Cell{' ', s.kit.textAttr};
}

}  // namespace textui
