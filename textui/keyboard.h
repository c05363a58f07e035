// Keyboard, cursor shapes, tones, and the event wait.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "state/program_state.h"

namespace textui {

// Scan codes of the extended keys (second code after 0).
namespace scan {
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118,
                              CtrlHome = 119, CtrlPgUp = 132;
}  // namespace scan

inline constexpr std::uint8_t kEnter = 13, kCtrlEnter = 10, kEsc = 27, kBackspace = 8, kTab = 9;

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
