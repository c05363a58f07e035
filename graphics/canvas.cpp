/*
 * Remaps eight colour slots to black, grey or white in place; the values come from the enum, not
 * the map, so a second call changes nothing.
 */
#include "graphics/canvas.h"

namespace graphics {

void applyMonoScheme(ColorMap& colors) {
    auto set = [&colors](Color slot, Color value) {
        colors[std::size_t(slot)] = std::uint8_t(value);
    };
    set(Color::Green, Color::DarkGray);
    set(Color::Cyan, Color::DarkGray);
    set(Color::LightGreen, Color::DarkGray);
    set(Color::LightBlue, Color::LightGray);
    set(Color::Yellow, Color::White);
    set(Color::Red, Color::White);
    set(Color::LightRed, Color::White);
    set(Color::Blue, Color::Black);
}

}  // namespace graphics
