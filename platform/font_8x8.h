// The 8 x 8 bitmap font of the graphics mode: one glyph per code page 437 byte.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kFontCellPixels = 8;

// Glyph c occupies bytes 8c .. 8c + 7, top row first; bit 7 is the leftmost pixel.
extern const std::array<std::uint8_t, 256 * 8> kFont8x8;

}  // namespace platform
