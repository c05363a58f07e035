/*
 * Draws push buttons, tells which one a mouse position means and plays the press. The raised and
 * the pressed look share one drawing routine, which the pressed and released calls wrap in hiding
 * the pointer and a click. flashButton runs them in order and keeps the cursor cross off the face
 * while it changes.
 */
#include "graphics/buttons.h"

#include <algorithm>

namespace graphics {

namespace {

constexpr int kCharPixels = 8;
constexpr int kFaceMargin = 4;
constexpr int kHitMargin = 20;
constexpr int kLabelDx = 12, kLabelDy = 10;
constexpr std::size_t kFlashLabelMax = 20;
constexpr int kKeyPressShowMs = 300;
constexpr int kReleasePollMs = 10;

// Parentheses only switch the colour and take no space: "(Q)uit" draws 4 characters, 32 pixels,
// though buttonWidth counts 6 and gives 52.
void drawLabel(Canvas& canvas, int x, int y, std::string_view label) {
    std::uint8_t colour = canvas(Color::DarkGray);
    for (const char c : label) {
        if (c == '(') {
            colour = canvas(Color::Yellow);
        } else if (c == ')') {
            colour = canvas(Color::DarkGray);
        } else {
            canvas.fb.text(x, y, std::string_view(&c, 1), colour);
            x += kCharPixels;
        }
    }
}

// Pressed swaps the light and dark edges and moves the label one pixel right and down, which makes
// the face look sunk.
void drawFace(Canvas& canvas, int x, int y, std::string_view label, bool pressed) {
    const int w = buttonWidth(label);
    const std::uint8_t light = canvas(pressed ? Color::DarkGray : Color::White);
    const std::uint8_t dark = canvas(pressed ? Color::White : Color::DarkGray);
    canvas.fb.line(x, y, x + w, y, light);
    canvas.fb.line(x, y, x, y + kButtonHeight, light);
    canvas.fb.line(x, y + kButtonHeight, x + w, y + kButtonHeight, dark);
    canvas.fb.line(x + w, y + kButtonHeight, x + w, y, dark);
    canvas.fb.bar(x + 2, y + 2, x + w - 2, y + kButtonHeight - 2, canvas(Color::LightGray));
    const int shift = pressed ? 1 : 0;
    drawLabel(canvas, x + kLabelDx + shift, y + kLabelDy + shift, label);
}

// The edges count as inside here, unlike in buttonHit.
bool faceUnder(const ButtonPlace& b, int mouseX, int mouseY) {
    return mouseX >= b.x && mouseX <= b.x + buttonWidth(b.label) && mouseY >= b.y &&
           mouseY <= b.y + kButtonHeight;
}

}  // namespace

int buttonWidth(std::string_view label) {
    return int(label.size()) * kCharPixels + kFaceMargin;
}

void drawButton(Canvas& canvas, int x, int y, std::string_view label) {
    drawFace(canvas, x, y, label, false);
}

void drawButtonPressed(Canvas& canvas, WidgetDevices& devices, int x, int y,
                       std::string_view label) {
    devices.hidePointer();
    drawFace(canvas, x, y, label, true);
    devices.showPointer();
    devices.click();
}

void drawButtonReleased(Canvas& canvas, WidgetDevices& devices, int x, int y,
                        std::string_view label) {
    devices.hidePointer();
    drawFace(canvas, x, y, label, false);
    devices.showPointer();
    devices.click();
}

bool buttonHit(int x, int y, int mouseX, int mouseY, std::string_view label) {
    // Computed in long long so that a large x or label cannot overflow int. With x = 10 and 6
    // characters the limit is 78, so mouse x 11 to 77 hits.
    const long long right = (long long)x + (long long)label.size() * kCharPixels + kHitMargin;
    return x < mouseX && mouseX < right && y < mouseY &&
           (long long)mouseY < (long long)y + kButtonHeight;
}

// Two passes, so that a neighbour's margin cannot take a click on a face: with 6-character buttons
// at x = 10 and x = 70, mouse x 75 lies in both hit areas but means the second. The first pass
// asks for buttonHit too, so a face's left and top edge pixels do not count.
std::optional<std::size_t> buttonAt(std::span<const ButtonPlace> buttons, int mouseX, int mouseY) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (faceUnder(buttons[i], mouseX, mouseY) &&
            buttonHit(buttons[i].x, buttons[i].y, mouseX, mouseY, buttons[i].label))
            return i;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttonHit(buttons[i].x, buttons[i].y, mouseX, mouseY, buttons[i].label)) return i;
    return std::nullopt;
}

void flashButton(Canvas& canvas, GraphicsCursor& cursor, WidgetDevices& devices, int x, int y,
                 std::string_view label, std::string_view alternative, bool useAlternative) {
    const std::string_view shown = (useAlternative ? alternative : label).substr(0, kFlashLabelMax);
    // The cross is taken off before the face changes and put back after; exclusive-or over changed
    // pixels would leave traces instead of erasing it.
    toggleCursor(canvas, cursor);
    drawButtonPressed(canvas, devices, x, y, shown);
    toggleCursor(canvas, cursor);
    // No mouse button down means that a key caused the press, which needs a fixed pause to be
    // seen; otherwise the loop below lasts as long as the button is held.
    if (devices.mouse().buttons == 0) devices.waitMs(kKeyPressShowMs);
    while (devices.mouse().buttons != 0 && !devices.focusLost()) devices.waitMs(kReleasePollMs);
    toggleCursor(canvas, cursor);
    drawButtonReleased(canvas, devices, x, y, shown);
    toggleCursor(canvas, cursor);
}

}  // namespace graphics
