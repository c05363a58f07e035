// A line typed at the cursor, echoed as it is typed.
#include "textui/line_input.h"

#include "textui/console.h"
#include "textui/keyboard.h"

namespace textui {

namespace {

// Printable code page 437 characters: ASCII from the blank on, and the upper half
// (umlauts, ß, the degree sign).
bool printable(std::uint8_t key) {
    return (key >= 32 && key < 127) || key >= 128;
}

}  // namespace

std::optional<std::string> readLine(TextKit& kit, int maxChars, const std::string& initial) {
    std::string text = initial.substr(0, std::size_t(maxChars > 0 ? maxChars : 0));
    writeText(kit, text);
    for (;;) {
        const std::uint8_t key = readKey(kit);
        if (key == kEnter) return text;
        if (key == kEsc) return std::nullopt;
        if (key == 0) {
            readKey(kit);  // extended keys do not edit the line
        } else if (key == kBackspace) {
            if (!text.empty() && whereX(kit) > 1) {
                text.pop_back();
                writeText(kit, "\b \b");
            }
        } else if (printable(key) && int(text.size()) < maxChars) {
            text += char(key);
            writeText(kit, std::string(1, char(key)));
        }
    }
}

}  // namespace textui
