// The 80 x 25 text screen as video memory: cells of a code page 437 character and an
// attribute, and the cursor. Columns and rows count from 1, as everywhere in the program.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kPixelsPerCell = 8;

// One character cell: a code page 437 character and an attribute byte
// (low 4 bits foreground colour, bits 4..6 background colour).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Normal, Block, Hidden };

struct ScreenBuffer {
    std::array<Cell, kScreenColumns * kScreenRows> cells{};
    int cursorColumn = 1;
    int cursorRow = 1;
    CursorShape cursorShape = CursorShape::Normal;

    Cell& at(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
    const Cell& at(int column, int row) const {
        return cells[(row - 1) * kScreenColumns + (column - 1)];
    }
};

}  // namespace platform
