// Turns the window's keyboard events into keys of the DOS model: a character, or 0 followed
// by the scan code. Pure code over SDL's key codes and modifier bits, so the table is tested
// without a display.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// SDL reports a printable key twice: as a key going down and, with the layout applied, as
// text. Keys that DOS sees as control codes or scan codes come from the key event (and the
// text that may follow it is dropped); the characters come from the text.
class WindowKeyTranslator {
  public:
    std::vector<std::uint8_t> keyDown(SDL_Keycode key, std::uint16_t modifiers);
    // UTF-8 as typed; characters that code page 437 lacks are dropped.
    std::vector<std::uint8_t> text(std::string_view utf8);

  private:
    bool dropText_ = false;  // the last key event gave its own codes
};

}  // namespace platform
