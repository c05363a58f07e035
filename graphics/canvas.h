// What the graphics views draw on: the framebuffer and the named colours, taken through the
// colour map so that the monochrome scheme changes them all at once.
#pragma once

#include <array>
#include <cstdint>

#include "platform/framebuffer.h"

namespace graphics {

enum class Color : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

using ColorMap = std::array<std::uint8_t, 16>;

// The monochrome scheme of the graphics screen: Green, Cyan and LightGreen become DarkGray,
// LightBlue LightGray, Yellow, Red and LightRed White, Blue Black.
void applyMonoScheme(ColorMap& colors);

struct Canvas {
    platform::Framebuffer& fb;
    ColorMap colors{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

    std::uint8_t operator()(Color c) const { return colors[std::size_t(c)]; }
};

}  // namespace graphics
