// The sixteen colours of the text screen by name: the slots of the kit's colorMap, and the
// attribute's colour numbers (foreground 0..15, background 0..7).
#pragma once

namespace textui::color {

inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
                     LightGrey = 7, DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
                     LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;

}  // namespace textui::color
