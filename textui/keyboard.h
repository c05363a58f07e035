// Keyboard, cursor shapes, tones, and the event wait.
#pragma once

#include <cstdint>

#include "platform/dos_keys.h"
#include "platform/screen_buffer.h"
#include "state/program_state.h"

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

void setCursorShape(state::ProgramState& s, int shape);  // 0 normal, 1 block, 2 hidden
void flushKeyboard(state::ProgramState& s);
bool keyPressed(state::ProgramState& s);       // plain keyboard test
std::uint8_t readKey(state::ProgramState& s);  // plain blocking read, DOS model

struct Event {
    std::uint8_t key = 0;
    int buttons = 0;
    int x = 0, y = 0;  // cell (text mode) or pixels (while graphicsActive)
};
// `key` is left unchanged when only the left or middle button ended the wait.
void waitEvent(state::ProgramState& s, Event& event);

// The mouse-as-keys layer: a key or a mouse button turned into a key.
bool keyOrButtonWaiting(state::ProgramState& s);
std::uint8_t readKeyOrMouse(state::ProgramState& s);
// The next key for the field editor and the text editor, with extended keys translated.
std::uint8_t readEditKey(state::ProgramState& s);

void beep(state::ProgramState& s, int frequencyHz, int milliseconds);
void signalK(state::ProgramState& s);
void signalSK(state::ProgramState& s);

}  // namespace textui
