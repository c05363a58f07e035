/*
 * Translates SDL key presses and typed text into the bytes a DOS program reads. A key press goes
 * through the fixed keys, the navigation table, the function keys and then the Ctrl or Alt
 * combinations; the first match supplies the codes. Text is decoded from UTF-8 to code page 437.
 * The two paths share one flag: a key press decides whether the text event after it is dropped, so
 * events must be passed in the order they arrive, or a key could count twice or be lost.
 */
#include "platform/window_keys.h"

#include <array>
#include <optional>

#include "platform/cp437.h"
#include "platform/dos_keys.h"

namespace platform {

namespace {

// DOS scan codes of Shift, Ctrl and Alt with F1..F10, and of F11/F12 with each of them.
constexpr std::uint8_t kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104;
constexpr std::uint8_t kShiftF11 = 135, kCtrlF11 = 137, kAltF11 = 139;
// Alt with the digits 1..9, 0 and with the letters (by the key's place on the PC keyboard).
constexpr std::uint8_t kAlt1 = 120;
constexpr std::array<std::uint8_t, 26> kAltLetterScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n..z
};
constexpr std::uint8_t kCtrlBackspace = 127;

// One row serves both the dedicated key and its keypad twin, so the two give the same codes.
struct NavigationKey {
    SDL_Keycode key;
    SDL_Keycode keypadKey;  // the same key on the keypad with Num Lock off
    std::uint8_t scan;
    std::uint8_t ctrlScan;  // with Ctrl; the plain code where DOS has no Ctrl form here
};

constexpr std::array kNavigation = std::to_array<NavigationKey>({
    {SDLK_UP, SDLK_KP_8, scan::Up, scan::CtrlUp},
    {SDLK_DOWN, SDLK_KP_2, scan::Down, scan::CtrlDown},
    {SDLK_LEFT, SDLK_KP_4, scan::Left, scan::CtrlLeft},
    {SDLK_RIGHT, SDLK_KP_6, scan::Right, scan::CtrlRight},
    {SDLK_HOME, SDLK_KP_7, scan::Home, scan::CtrlHome},
    {SDLK_END, SDLK_KP_1, scan::End, scan::CtrlEnd},
    {SDLK_PAGEUP, SDLK_KP_9, scan::PgUp, scan::CtrlPgUp},
    {SDLK_PAGEDOWN, SDLK_KP_3, scan::PgDn, scan::CtrlPgDn},
    {SDLK_INSERT, SDLK_KP_0, scan::Ins, scan::Ins},
    {SDLK_DELETE, SDLK_KP_PERIOD, scan::Del, scan::Del},
});

// The leading 0 tells the reader that a scan code follows, so both bytes must stay together and in
// this order.
std::vector<std::uint8_t> extended(std::uint8_t scanCode) {
    return {0, scanCode};
}

// Ctrl with a character key: the control code DOS gives, if any.
std::optional<std::vector<std::uint8_t>> controlCode(SDL_Keycode key) {
    // SDL's letter key codes are consecutive, so Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives
    // 26.
    if (key >= SDLK_a && key <= SDLK_z)
        return std::vector<std::uint8_t>{std::uint8_t(key - SDLK_a + 1)};
    switch (key) {
        case SDLK_LEFTBRACKET:
            return std::vector<std::uint8_t>{27};
        case SDLK_BACKSLASH:
            return std::vector<std::uint8_t>{28};
        case SDLK_RIGHTBRACKET:
            return std::vector<std::uint8_t>{29};
        case SDLK_6:
            return std::vector<std::uint8_t>{30};
        case SDLK_MINUS:
            return std::vector<std::uint8_t>{31};
        // The one combination here that yields a two-byte scan code instead of a single control
        // byte.
        case SDLK_2:
            return extended(scan::CtrlAt);
        default:
            return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> altCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return extended(kAltLetterScan[std::size_t(key - SDLK_a)]);
    if (key >= SDLK_1 && key <= SDLK_9) return extended(std::uint8_t(kAlt1 + (key - SDLK_1)));
    // 0 follows 9 on the keyboard's digit row, so it takes the code after Alt+9: 120 + 9 = 129.
    if (key == SDLK_0) return extended(std::uint8_t(kAlt1 + 9));
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> functionKey(SDL_Keycode key, bool shift, bool ctrl,
                                                     bool alt) {
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        const auto n = std::uint8_t(key - SDLK_F1);
        // With several modifiers held, Alt wins over Ctrl and Ctrl over Shift. The ten codes of a
        // group are consecutive: Ctrl+F3 is 94 + 2 = 96.
        const std::uint8_t base = alt ? kAltF1 : ctrl ? kCtrlF1 : shift ? kShiftF1 : scan::F1;
        return extended(std::uint8_t(base + n));
    }
    if (key == SDLK_F11 || key == SDLK_F12) {
        const auto n = std::uint8_t(key == SDLK_F12 ? 1 : 0);
        const std::uint8_t base = alt ? kAltF11 : ctrl ? kCtrlF11 : shift ? kShiftF11 : scan::F11;
        return extended(std::uint8_t(base + n));
    }
    return std::nullopt;
}

// Returns nothing when the key has no codes of its own, which leaves it to the text event unless
// Ctrl or the left Alt is held.
std::optional<std::vector<std::uint8_t>> translate(SDL_Keycode key, std::uint16_t modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    // Only the left Alt: the right one is AltGr on most layouts and types characters.
    const bool alt = (modifiers & KMOD_LALT) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return std::vector<std::uint8_t>{ctrl ? kCtrlEnter : kEnter};
        case SDLK_ESCAPE:
            return std::vector<std::uint8_t>{kEsc};
        case SDLK_BACKSPACE:
            return std::vector<std::uint8_t>{ctrl ? kCtrlBackspace : kBackspace};
        case SDLK_TAB:
            if (shift) return extended(scan::ShiftTab);
            return std::vector<std::uint8_t>{kTab};
        default:
            break;
    }
    for (const auto& n : kNavigation) {
        // With Num Lock on, the keypad key falls through here, and its digit can then come from
        // the text event. Shift and Alt make no difference to the navigation keys.
        if (key == n.key || (key == n.keypadKey && !numLock))
            return extended(ctrl ? n.ctrlScan : n.scan);
    }
    if (auto f = functionKey(key, shift, ctrl, alt)) return f;
    // Ctrl and the left Alt together match neither line, so such a combination gives no codes.
    if (ctrl && !alt) return controlCode(key);
    if (alt && !ctrl) return altCode(key);
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> WindowKeyTranslator::keyDown(SDL_Keycode key, std::uint16_t modifiers) {
    auto codes = translate(key, modifiers);
    // With Ctrl or Alt held a key never types its character, even when DOS has no code for it.
    const bool held = (modifiers & (KMOD_CTRL | KMOD_LALT)) != 0;
    // Set anew on each key press, so a flag left by a key that sent no text, such as F1, cannot
    // swallow the character of the next key.
    dropText_ = codes.has_value() || held;
    return codes.value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> WindowKeyTranslator::text(std::string_view utf8) {
    std::vector<std::uint8_t> codes;
    // Only one text event is dropped for a key press; the flag is cleared here.
    if (dropText_) {
        dropText_ = false;
        return codes;
    }
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = std::uint8_t(utf8[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                                           : 4;
        // Takes the payload bits of the lead byte; each continuation byte then adds six. For C3 A9
        // that is 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        bool valid = i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto b = std::uint8_t(utf8[i + k]);
            valid = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // After a broken or cut-off sequence only one byte is skipped, so a good character right
        // behind it is still found.
        i += valid ? length : 1;
        // Control characters are not taken from text; Enter, Tab, Esc and the like already gave
        // their codes in keyDown.
        if (!valid || cp < 0x20 || cp == 0x7F) continue;
        const std::uint8_t c = cp437FromUnicode(cp);
        // A '?' result stands for a character without a code page 437 equivalent, unless '?'
        // itself was typed.
        if (c != '?' || cp == '?') codes.push_back(c);
    }
    return codes;
}

}  // namespace platform
