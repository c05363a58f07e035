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

// Ctrl+C as typed. Everywhere but the tracking list and the text editor it is read as Esc,
// the way a terminal user expects to leave a screen; those two ask for it as it is.
inline constexpr std::uint8_t kCtrlC = 3;
enum class CtrlC { AsEsc, AsKey };

// Shapes of setCursorShape.
inline constexpr int kCursorNormal = 0, kCursorBlock = 1, kCursorHidden = 2;

void setCursorShape(TextKit& kit, int shape);  // 0 normal, 1 block, 2 hidden
void flushKeyboard(TextKit& kit);
bool keyPressed(TextKit& kit);  // plain keyboard test
// Plain blocking read, DOS model.
std::uint8_t readKey(TextKit& kit, CtrlC ctrlC = CtrlC::AsEsc);

struct Event {
    std::uint8_t key = 0;
    int buttons = 0;
    int x = 0, y = 0;  // cell (text mode) or pixels (while graphicsActive)
};
// `key` is left unchanged when only the left or middle button ended the wait.
void waitEvent(TextKit& kit, Event& event);

// The mouse-as-keys layer: a key or a mouse button turned into a key.
bool keyOrButtonWaiting(TextKit& kit);
std::uint8_t readKeyOrMouse(TextKit& kit, CtrlC ctrlC = CtrlC::AsEsc);
// The next key for the field editor and the text editor, with extended keys translated (PgDn
// becomes the editor's Ctrl+C whichever way a typed Ctrl+C is read).
std::uint8_t readEditKey(TextKit& kit, CtrlC ctrlC = CtrlC::AsEsc);

void beep(TextKit& kit, int frequencyHz, int milliseconds);
void signalK(TextKit& kit);
void signalSK(TextKit& kit);

}  // namespace textui
