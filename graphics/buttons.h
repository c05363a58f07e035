// Push buttons: a raised face with a label whose hot letter, written in parentheses, shows
// in Yellow; the hit test, and the press shown to the user.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/widget_devices.h"

namespace graphics {

inline constexpr int kButtonHeight = 30;

// n * 8 + 4 for a label of n characters, the parentheses counted.
int buttonWidth(std::string_view label);

void drawButton(Canvas& canvas, int x, int y, std::string_view label);
void drawButtonPressed(Canvas& canvas, WidgetDevices& devices, int x, int y,
                       std::string_view label);
void drawButtonReleased(Canvas& canvas, WidgetDevices& devices, int x, int y,
                        std::string_view label);

// The hit area: x < mouse x < x + n * 8 + 20, y < mouse y < y + 30, 16 pixels wider than
// the face.
bool buttonHit(int x, int y, int mouseX, int mouseY, std::string_view label);

struct ButtonPlace {
    int x = 0, y = 0;
    std::string_view label;
};

// The button a click at the mouse position means. Hit areas overlap the next button's face
// (Quit and "*", Prediction and "+"): a button whose face lies under the pointer wins, then
// the first button whose hit area holds it.
std::optional<std::size_t> buttonAt(std::span<const ButtonPlace> buttons, int mouseX, int mouseY);

// Shows a press: pressed face, a pause for a key press, the wait for the release (polled with
// waits; a lost focus counts as the release), released face. The cursor is kept off the face
// meanwhile; labels are cut to 20 characters.
void flashButton(Canvas& canvas, GraphicsCursor& cursor, WidgetDevices& devices, int x, int y,
                 std::string_view label, std::string_view alternative, bool useAlternative);

}  // namespace graphics
