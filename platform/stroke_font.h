// The small stroked font of the graphics mode: glyphs as polylines in font units, for ASCII,
// the German letters and the degree sign (code page 437 bytes).
#pragma once

#include <cstdint>
#include <span>

namespace platform {

struct StrokePoint {
    std::int8_t x = 0;  // font units from the glyph's left edge
    std::int8_t y = 0;  // font units down from the top of the capitals
};

// Marks the start of a new stroke in the point list.
inline constexpr StrokePoint kStrokePenUp{-128, -128};

struct StrokeGlyph {
    std::uint8_t code = 0;     // code page 437 byte
    std::uint8_t advance = 0;  // font units
    std::uint16_t first = 0;   // index into strokePoints()
    std::uint16_t count = 0;
};

// Capitals are this many font units high (top to baseline).
inline constexpr int kStrokeCapUnits = 21;

std::span<const StrokePoint> strokePoints();
std::span<const StrokeGlyph> strokeGlyphs();  // sorted by code

}  // namespace platform
