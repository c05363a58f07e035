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
void scrollWindowUp(TextKit& kit) {
    const auto& w = kit.window;
    auto& screen = kit.display.screen();
    for (int row = w.y1; row < w.y2; ++row)
        for (int column = w.x1; column <= w.x2; ++column)
            screen.at(column, row) = screen.at(column, row + 1);
    for (int column = w.x1; column <= w.x2; ++column)
        screen.at(column, w.y2) = platform::Cell{' ', kit.textAttr};
}

void lineFeed(TextKit& kit) {
    auto& screen = kit.display.screen();
    if (screen.cursorRow >= kit.window.y2) {
        screen.cursorRow = kit.window.y2;
        scrollWindowUp(kit);
    } else {
        ++screen.cursorRow;
    }
}

// Keeps the cursor inside the window (it may have been moved by a window change).
void clampCursor(TextKit& kit) {
    const auto& w = kit.window;
    auto& screen = kit.display.screen();
    screen.cursorColumn = std::clamp(screen.cursorColumn, w.x1, w.x2);
    screen.cursorRow = std::clamp(screen.cursorRow, w.y1, w.y2);
}

}  // namespace

void putCell(TextKit& kit, int column, int row, platform::Cell cell) {
    if (onScreen(column, row)) kit.display.screen().at(column, row) = cell;
}

void putCells(TextKit& kit, int column, int row, std::string_view text, std::uint8_t attr) {
    if (row < 1 || row > kScreenRows || column > kScreenColumns) return;
    // The part of the text left of the screen is skipped, the part right of it cut off.
    const long long skipped = column < 1 ? 1LL - column : 0;
    if (skipped >= static_cast<long long>(text.size())) return;
    text.remove_prefix(std::size_t(skipped));
    const int first = column + int(skipped);
    text = text.substr(0, std::size_t(kScreenColumns - first + 1));
    platform::Cell* cell = &kit.display.screen().at(first, row);
    for (const char c : text) *cell++ = platform::Cell{std::uint8_t(c), attr};
}

platform::Cell getCell(const TextKit& kit, int column, int row) {
    if (!onScreen(column, row)) return platform::Cell{};
    return kit.display.screen().at(column, row);
}

void setColors(TextKit& kit, int foreground, int background) {
    kit.previousAttr = kit.textAttr;
    kit.textAttr = std::uint8_t(((background & 7) << 4) | (foreground & 15));
}

void restoreColor(TextKit& kit) {
    kit.textAttr = kit.previousAttr;
}

void setTextColor(TextKit& kit, int foreground) {
    kit.textAttr = std::uint8_t((kit.textAttr & 0xF0) | (foreground & 15));
}

void setTextBackground(TextKit& kit, int background) {
    kit.textAttr = std::uint8_t((kit.textAttr & 0x0F) | ((background & 7) << 4));
}

void setWindow(TextKit& kit, int x1, int y1, int x2, int y2) {
    // A window that does not fit the screen is ignored, as on the PC console.
    if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
    kit.window = TextWindow{x1, y1, x2, y2};
    kit.display.screen().cursorColumn = x1;
    kit.display.screen().cursorRow = y1;
}

void setFullWindow(TextKit& kit) {
    setWindow(kit, 1, 1, kScreenColumns, kScreenRows);
}

void gotoXY(TextKit& kit, int column, int row) {
    const auto& w = kit.window;
    const int absoluteColumn = w.x1 + column - 1;
    const int absoluteRow = w.y1 + row - 1;
    // Positions outside the window are ignored.
    if (column < 1 || row < 1 || absoluteColumn > w.x2 || absoluteRow > w.y2) return;
    kit.display.screen().cursorColumn = absoluteColumn;
    kit.display.screen().cursorRow = absoluteRow;
}

int whereX(const TextKit& kit) {
    return kit.display.screen().cursorColumn - kit.window.x1 + 1;
}

int whereY(const TextKit& kit) {
    return kit.display.screen().cursorRow - kit.window.y1 + 1;
}

// The cursor is kept in locals while the characters go out (a cell store could otherwise
// be any int, so the compiler would reload and store it for every character).
void writeText(TextKit& kit, std::string_view text) {
    clampCursor(kit);
    auto& screen = kit.display.screen();
    const auto& w = kit.window;
    int column = screen.cursorColumn;
    int row = screen.cursorRow;
    const auto newLine = [&] {
        screen.cursorColumn = column;
        screen.cursorRow = row;
        lineFeed(kit);
        row = screen.cursorRow;
    };
    for (const char c : text) {
        const auto ch = std::uint8_t(c);
        switch (ch) {
            case kCarriageReturn:
                column = w.x1;
                break;
            case kLineFeed:
                newLine();
                break;
            case kBackspace:
                if (column > w.x1) --column;
                break;
            case kBell:
                break;
            default:
                screen.at(column, row) = platform::Cell{ch, kit.textAttr};
                if (++column > w.x2) {
                    column = w.x1;
                    newLine();
                }
        }
    }
    screen.cursorColumn = column;
    screen.cursorRow = row;
}

void writeLine(TextKit& kit, std::string_view text) {
    writeText(kit, text);
    writeText(kit, "\r\n");
}

void writeAt(TextKit& kit, int column, int row, std::string_view text) {
    gotoXY(kit, column, row);
    writeText(kit, text);
}

void clearScreen(TextKit& kit) {
    const auto& w = kit.window;
    auto& screen = kit.display.screen();
    for (int row = w.y1; row <= w.y2; ++row)
        for (int column = w.x1; column <= w.x2; ++column)
            screen.at(column, row) = platform::Cell{' ', kit.textAttr};
    screen.cursorColumn = w.x1;
    screen.cursorRow = w.y1;
}

void clearToEndOfLine(TextKit& kit) {
    clampCursor(kit);
    auto& screen = kit.display.screen();
    for (int column = screen.cursorColumn; column <= kit.window.x2; ++column)
        screen.at(column, screen.cursorRow) = platform::Cell{' ', kit.textAttr};
}

}  // namespace textui
