// The window's key events in the DOS model: the table of keys with their modifiers, and the
// text events that carry the characters.
#include "platform/window_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Codes = std::vector<std::uint8_t>;

// An expected list with two bytes is an extended DOS key: a 0, then the key's code. An empty list
// means that the key event itself gives nothing; a character, if there is one, comes with the text
// event.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    std::uint16_t modifiers;
    Codes expected;
};

// Function keys are numbered in a run for each modifier: F1 to F10 are 59 to 68, and with Shift
// they start at 84. F11 and F12 lie apart, at 133 and 134. Ctrl with a letter gives its place in
// the alphabet, so S is 19, and Shift does not change that. Num Lock matters for the keypad's
// digits, which then type, but not for the arrow keys or Enter.
TEST(WindowKeys, KeyEventsGiveDosCodes) {
    const KeyCase cases[] = {
        {"Enter", SDLK_RETURN, KMOD_NONE, {13}},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, {13}},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, {10}},
        {"Ctrl+J is Ctrl+Enter too", SDLK_j, KMOD_RCTRL, {10}},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, {27}},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
        {"Ctrl+Backspace", SDLK_BACKSPACE, KMOD_LCTRL, {127}},
        {"Tab", SDLK_TAB, KMOD_NONE, {9}},
        {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, {0, 15}},
        {"Up", SDLK_UP, KMOD_NONE, {0, 72}},
        {"Down", SDLK_DOWN, KMOD_NUM, {0, 80}},
        {"Left", SDLK_LEFT, KMOD_NONE, {0, 75}},
        {"Right", SDLK_RIGHT, KMOD_NONE, {0, 77}},
        {"Home", SDLK_HOME, KMOD_NONE, {0, 71}},
        {"End", SDLK_END, KMOD_NONE, {0, 79}},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, {0, 73}},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
        {"Ins", SDLK_INSERT, KMOD_NONE, {0, 82}},
        {"Del", SDLK_DELETE, KMOD_NONE, {0, 83}},
        {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, {0, 115}},
        {"Ctrl+Right", SDLK_RIGHT, KMOD_LCTRL, {0, 116}},
        {"Ctrl+End", SDLK_END, KMOD_LCTRL, {0, 117}},
        {"Ctrl+PgDn", SDLK_PAGEDOWN, KMOD_LCTRL, {0, 118}},
        {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, {0, 119}},
        {"Ctrl+PgUp", SDLK_PAGEUP, KMOD_LCTRL, {0, 132}},
        {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, {0, 141}},
        {"Ctrl+Down", SDLK_DOWN, KMOD_LCTRL, {0, 145}},
        {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, {0, 72}},
        {"keypad 3 without Num Lock", SDLK_KP_3, KMOD_NONE, {0, 81}},
        {"keypad . without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
        {"keypad 8 with Num Lock types", SDLK_KP_8, KMOD_NUM, {}},
        {"F1", SDLK_F1, KMOD_NONE, {0, 59}},
        {"F10", SDLK_F10, KMOD_NONE, {0, 68}},
        {"Shift+F1", SDLK_F1, KMOD_LSHIFT, {0, 84}},
        {"Ctrl+F10", SDLK_F10, KMOD_LCTRL, {0, 103}},
        {"Alt+F4", SDLK_F4, KMOD_LALT, {0, 107}},
        {"F11", SDLK_F11, KMOD_NONE, {0, 133}},
        {"F12", SDLK_F12, KMOD_NONE, {0, 134}},
        {"Shift+F12", SDLK_F12, KMOD_RSHIFT, {0, 136}},
        {"Ctrl+A", SDLK_a, KMOD_LCTRL, {1}},
        {"Ctrl+S", SDLK_s, KMOD_LCTRL, {19}},
        {"Ctrl+Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, {26}},
        {"Ctrl+[", SDLK_LEFTBRACKET, KMOD_LCTRL, {27}},
        {"Ctrl+2 is Ctrl+@", SDLK_2, KMOD_LCTRL, {0, 3}},
        {"Alt+Q", SDLK_q, KMOD_LALT, {0, 16}},
        {"Alt+X", SDLK_x, KMOD_LALT, {0, 45}},
        {"Alt+M", SDLK_m, KMOD_LALT, {0, 50}},
        {"Alt+1", SDLK_1, KMOD_LALT, {0, 120}},
        {"Alt+0", SDLK_0, KMOD_LALT, {0, 129}},
        {"a types", SDLK_a, KMOD_NONE, {}},
        {"Shift+a types", SDLK_a, KMOD_LSHIFT, {}},
        {"AltGr+q types (the right Alt)", SDLK_q, KMOD_RALT, {}},
        {"Space types", SDLK_SPACE, KMOD_NONE, {}},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, {}},
    };
    for (const auto& c : cases) {
        // A new translator for each row, because keyDown leaves behind whether the next text is
        // dropped.
        WindowKeyTranslator translator;
        EXPECT_EQ(translator.keyDown(c.key, c.modifiers), c.expected) << c.name;
    }
}

struct TextCase {
    const char* utf8;
    Codes expected;
};

// Text arrives as UTF-8 and leaves as one byte per character: C3 A4 is U+00E4, which is 132 in the
// page. A character without a place is left out and its neighbours stay, so a€b gives a and b. A
// sequence cut off in the middle gives nothing.
TEST(WindowKeys, TextBecomesCodePage437) {
    const TextCase cases[] = {
        {"a", {'a'}},
        {"Z", {'Z'}},
        {" ", {' '}},
        {"?", {'?'}},
        {"\xC3\xA4", {132}},   // ä
        {"\xC3\x96", {153}},   // Ö
        {"\xC3\x9F", {225}},   // ß
        {"\xC2\xB0", {248}},   // °
        {"\xE2\x82\xAC", {}},  // € has no place in the page
        {"a\xE2\x82\xAC"
         "b",
         {'a', 'b'}},
        {"\xC3", {}},  // cut off
        {"\x7F", {}},  // a control character is no text
    };
    for (const auto& c : cases) {
        // No key event comes first here, and text without one is let through.
        WindowKeyTranslator translator;
        EXPECT_EQ(translator.text(c.utf8), c.expected) << c.utf8;
    }
}

// The calls share one translator on purpose: each keyDown decides what happens to the text after
// it, so their order matters.
TEST(WindowKeys, TextOfAKeyWithItsOwnCodeIsDropped) {
    WindowKeyTranslator translator;
    // Ctrl+S gives 19; the "s" some systems send after it must not follow.
    EXPECT_EQ(translator.keyDown(SDLK_s, KMOD_LCTRL), Codes{19});
    EXPECT_EQ(translator.text("s"), Codes{});
    // The next ordinary key types again.
    EXPECT_EQ(translator.keyDown(SDLK_s, KMOD_NONE), Codes{});
    EXPECT_EQ(translator.text("s"), Codes{'s'});
    // Ctrl with a key DOS has no code for types nothing either.
    EXPECT_EQ(translator.keyDown(SDLK_PERIOD, KMOD_LCTRL), Codes{});
    // Ctrl+period and AltGr+q both return an empty list from keyDown, yet only the second may
    // type. The list alone therefore does not tell whether text will follow; the translator has to
    // remember the modifier.
    EXPECT_EQ(translator.text("."), Codes{});
    // AltGr types its character.
    EXPECT_EQ(translator.keyDown(SDLK_q, KMOD_RALT), Codes{});
    EXPECT_EQ(translator.text("@"), Codes{'@'});
}

}  // namespace
}  // namespace platform
