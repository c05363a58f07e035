// How the terminal draws each code page 437 character: the character itself where the
// locale can show it, else a line-drawing character of the terminal's alternate set, else an
// ASCII look-alike.
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/terminal_state.h"

namespace platform {

namespace {

// True when the locale can write the character in one cell.
bool localeShows(char32_t codePoint) {
    const auto wc = wchar_t(codePoint);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, wc, &state) != std::size_t(-1) && ::wcwidth(wc) == 1;
}

// The line-drawing character of the terminal's alternate set that stands for a code page
// 437 box character, or 0. ACS_ names are only valid once curses has started. The arrows are
// not taken from it: many terminals (tmux among them) have none there, and curses then
// shows the VT100 codes "-" and "." for up and down, which leaves a rising satellite
// looking like a setting one; the look-alikes "^" and "v" stay apart everywhere.
// clang-format off
chtype alternateCharacterFor(std::uint8_t c) {
    switch (c) {
        case 196: case 205: return ACS_HLINE;
        case 179: case 186: return ACS_VLINE;
        case 218: case 201: case 213: case 214: return ACS_ULCORNER;
        case 191: case 187: case 184: case 183: return ACS_URCORNER;
        case 192: case 200: case 212: case 211: return ACS_LLCORNER;
        case 217: case 188: case 190: case 189: return ACS_LRCORNER;
        case 195: case 204: case 198: case 199: return ACS_LTEE;
        case 180: case 185: case 181: case 182: return ACS_RTEE;
        case 194: case 203: case 209: case 210: return ACS_TTEE;
        case 193: case 202: case 207: case 208: return ACS_BTEE;
        case 197: case 206: case 215: case 216: return ACS_PLUS;
        case 176: case 177: case 178: return ACS_CKBOARD;
        case 219: return ACS_BLOCK;
        case 248: return ACS_DEGREE;
        case 241: return ACS_PLMINUS;
        case 249: case 250: return ACS_BULLET;
        default: return 0;
    }
}
// clang-format on

}  // namespace

// clang-format off
char asciiLookAlike(std::uint8_t c) {
    if (c >= 32 && c < 127) return char(c);
    switch (c) {
        case 132: case 131: case 133: case 134: case 160: return 'a';  // ä â à å á
        case 148: case 147: case 149: case 162: return 'o';
        case 129: case 150: case 151: case 163: return 'u';
        case 142: case 143: return 'A';
        case 153: return 'O';
        case 154: return 'U';
        case 225: return 's';  // ß
        case 130: case 136: case 137: case 138: return 'e';
        case 144: return 'E';
        case 135: return 'c';
        case 128: return 'C';
        case 139: case 140: case 141: case 161: return 'i';
        case 164: return 'n';
        case 165: return 'N';
        case 196: case 194: case 193: return '-';
        case 205: case 203: case 202: case 209: case 207: return '=';
        case 179: case 186: case 180: case 185: case 195: case 204: case 181: case 182:
        case 198: case 199: return '|';
        case 176: case 177: case 178: case 219: case 220: case 221: case 222: case 223:
            return '#';
        case 24: case 30: return '^';
        case 25: case 31: return 'v';
        case 26: case 16: return '>';
        case 27: case 17: return '<';
        case 248: return 'o';  // degree
        case 241: return '+';
        case 246: return '/';
        case 249: case 250: case 7: return '.';
        case 0: case 255: return ' ';
        default:
            if (c >= 176 && c <= 223) return '+';  // the remaining corners and crossings
            return '?';
    }
}
// clang-format on

void TerminalPlatform::State::setUpGlyphs(bool utf8) {
    for (int c = 0; c < 256; ++c) {
        const char32_t cp = kCp437ToUnicode[std::size_t(c)];
        const auto i = std::size_t(c);
        if ((utf8 || cp >= 0x80) && localeShows(cp)) {
            useWide[i] = true;
            wideGlyph[i] = wchar_t(cp);
        } else if (const chtype acs = alternateCharacterFor(std::uint8_t(c))) {
            narrowGlyph[i] = acs;
        } else {
            narrowGlyph[i] = chtype(std::uint8_t(asciiLookAlike(std::uint8_t(c))));
        }
    }
}

}  // namespace platform
