// The characters that make up words for the word commands and the whole-word search:
// A-Z, a-z, 0-9 and the German letters of code page 437.
#pragma once

#include <cstdint>

namespace editor {

constexpr bool isWordCharacter(std::uint8_t c) {
    constexpr std::uint8_t kUmlauts[] = {132, 148, 129, 142, 153, 154, 225};  // äöüÄÖÜß
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    for (const std::uint8_t u : kUmlauts)
        if (c == u) return true;
    return false;
}

}  // namespace editor
