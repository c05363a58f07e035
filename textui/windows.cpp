// Framed windows: the double-line frame, and the rectangle saved under it.
#include "textui/windows.h"

#include "textui/console.h"

namespace textui {

namespace {

constexpr std::uint8_t kHorizontal = 205, kVertical = 186;
constexpr std::uint8_t kTopLeft = 201, kBottomLeft = 200, kTopRight = 187, kBottomRight = 188;
constexpr std::size_t kMaxTitleLength = 80;
// The title is written only when the top row is longer than the title by more than this.
constexpr int kTitleMargin = 4;

}  // namespace

void drawFrame(TextKit& kit, int x1, int y1, int x2, int y2, std::string_view title) {
    const std::uint8_t attr = kit.textAttr;
    auto put = [&](int column, int row, std::uint8_t ch) { putCell(kit, column, row, {ch, attr}); };
    for (int column = x1; column <= x2; ++column) {
        put(column, y1, kHorizontal);
        put(column, y2, kHorizontal);
    }
    for (int row = y1; row <= y2; ++row) {
        put(x1, row, kVertical);
        put(x2, row, kVertical);
    }
    // The corners come last because both loops above also write to these four cells.
    put(x1, y1, kTopLeft);
    put(x1, y2, kBottomLeft);
    put(x2, y1, kTopRight);
    put(x2, y2, kBottomRight);

    title = title.substr(0, kMaxTitleLength);
    const int length = int(title.size());
    if (x2 - x1 > length + kTitleMargin) {
        // Centred in the top row: for x1 = 1, x2 = 40 and 10 characters, first is 1 + 29 / 2 = 15,
        // so the title covers columns 15 to 24.
        const int first = x1 + (x2 - x1 - length) / 2;
        for (int i = 0; i < length; ++i) put(first + i, y1, std::uint8_t(title[std::size_t(i)]));
    }

    // A frame without an interior leaves the window as it was.
    if (x2 - x1 >= 2 && y2 - y1 >= 2) {
        // The interior stays the current window after the return, so later output lands inside the
        // frame.
        setWindow(kit, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
        clearScreen(kit);
    }
}

void openWindow(TextKit& kit, int x1, int y1, int x2, int y2, std::string_view title,
                SavedRect& saved) {
    saved.top = y1;
    saved.left = x1;
    // Reversed corners give a size of zero, and the loops below then save nothing.
    saved.height = y2 >= y1 ? y2 - y1 + 1 : 0;
    saved.width = x2 >= x1 ? x2 - x1 + 1 : 0;
    saved.cells.clear();
    saved.cells.reserve(std::size_t(saved.height * saved.width));
    // The cells must be copied before drawFrame overwrites them, row by row, the order in which
    // closeWindow reads them back.
    for (int row = y1; row <= y2; ++row)
        for (int column = x1; column <= x2; ++column)
            saved.cells.push_back(getCell(kit, column, row));
    drawFrame(kit, x1, y1, x2, y2, title);
}

// Puts back the cells only; the text window set by drawFrame remains until the caller sets
// another. The rectangle is emptied afterwards, so closing it a second time draws nothing.
void closeWindow(TextKit& kit, SavedRect& saved) {
    std::size_t i = 0;
    for (int row = saved.top; row < saved.top + saved.height; ++row)
        for (int column = saved.left; column < saved.left + saved.width; ++column)
            if (i < saved.cells.size()) putCell(kit, column, row, saved.cells[i++]);
    discardWindow(saved);
}

void discardWindow(SavedRect& saved) {
    saved.cells.clear();
    // Clearing alone keeps the capacity; this asks for the memory to be released as well.
    saved.cells.shrink_to_fit();
    saved.height = 0;
    saved.width = 0;
}

}  // namespace textui
