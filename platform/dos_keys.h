// The keyboard in the DOS model: plain key codes, and the scan codes that follow a 0 for
// the extended keys. The key decoder produces them; the program reads them.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint8_t kEnter = 13, kCtrlEnter = 10, kEsc = 27, kBackspace = 8, kTab = 9;

namespace scan {
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68, F11 = 133, F12 = 134;
inline constexpr std::uint8_t ShiftTab = 15;
// Ctrl+@ (byte 0) is an extended key in DOS, so a bare 0 never starts a false scan code.
inline constexpr std::uint8_t CtrlAt = 3;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118,
                              CtrlHome = 119, CtrlPgUp = 132, CtrlUp = 141, CtrlDown = 145;
}  // namespace scan

}  // namespace platform
