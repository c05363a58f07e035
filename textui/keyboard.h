// Keyboard, cursor shapes, tones, and the event wait.
#pragma once

#include <cstdint>

#include "platform/dos_keys.h"
#include "platform/screen_buffer.h"
#include "textui/text_kit.h"

namespace textui {

// The DOS key codes, as textui::kEnter and textui::scan::Up.
namespace scan = platform::scan;
using platform::kBackspace;
using platform::kCtrlEnter;
using platform::kEnter;
using platform::kEsc;
using platform::kTab;

// Shapes of setCursorShape.
inline constexpr int kCursorNormal = 0, kCursorBlock = 1, kCursorHidden = 2;

void setCursorShape(TextKit& kit, int shape);  // 0 normal, 1 block, 2 hidden
void flushKeyboard(TextKit& kit);
bool keyPressed(TextKit& kit);       // plain keyboard test
std::uint8_t readKey(TextKit& kit);  // plain blocking read, DOS model

struct Event {
    std::uint8_t key = 0;
    int buttons = 0;
    int x = 0, y = 0;  // cell (text mode) or pixels (while graphicsActive)
};
// `key` is left unchanged when only the left or middle button ended the wait.
void waitEvent(TextKit& kit, Event& event);

// The mouse-as-keys layer: a key or a mouse button turned into a key.
bool keyOrButtonWaiting(TextKit& kit);
std::uint8_t readKeyOrMouse(TextKit& kit);
// The next key for the field editor and the text editor, with extended keys translated.
std::uint8_t readEditKey(TextKit& kit);

void beep(TextKit& kit, int frequencyHz, int milliseconds);
void signalK(TextKit& kit);
void signalSK(TextKit& kit);

}  // namespace textui
