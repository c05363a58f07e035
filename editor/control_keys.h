// The editor's command keys: control codes as the text kit's readEditKey delivers them.
#pragma once

#include <cstdint>

namespace editor {

// Ctrl plus a capital letter: ctrl('K') is 11.
constexpr std::uint8_t ctrl(char letter) {
    return std::uint8_t(letter - '@');
}

inline constexpr std::uint8_t kBackspaceKey = 8, kTabKey = 9, kEnterKey = 13, kEscapeKey = 27;
inline constexpr std::uint8_t kExtendedKey = 0;  // followed by a scan code

// The second key of a prefix command in either case or as a control character, as a capital.
constexpr std::uint8_t prefixLetter(std::uint8_t key) {
    if (key >= 1 && key < 32) return std::uint8_t(key + '@');
    if (key >= 'a' && key <= 'z') return std::uint8_t(key - 'a' + 'A');
    return key;
}

}  // namespace editor
