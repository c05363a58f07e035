// The 8 x 16 bitmap font of the window's text screen: one glyph per code page 437 byte.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kTextFontWidthPixels = 8;
inline constexpr int kTextFontHeightPixels = 16;

// Glyph c occupies bytes 16c .. 16c + 15, top row first; bit 7 is the leftmost pixel.
extern const std::array<std::uint8_t, 256 * 16> kFont8x16;

}  // namespace platform
