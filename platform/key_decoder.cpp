/*
 * Bytes read from a terminal collect in one pending buffer and leave it as DOS key codes and mouse
 * reports. Each pass looks at the front byte: Esc goes to a matcher that tries the known sequences
 * first, then the general forms of mouse reports, Alt keys and unknown sequences. High bytes go
 * through UTF-8 or ISO 8859-1 to code page 437, and the rest are plain keys. A step that cannot
 * decide yet leaves the buffer untouched until more bytes arrive or the timeout forces a decision,
 * so the caller must also call expire() when deadlineMs() is reached.
 */
#include "platform/key_decoder.h"

#include <array>

#include "platform/cp437.h"
#include "platform/dos_keys.h"

namespace platform {

namespace {

// What terminals send for the Backspace key.
constexpr std::uint8_t kDelete = 127;

// clang-format off
constexpr DosKey ext(std::uint8_t scan) { return DosKey::extended(scan); }
// Counts upward from the scan code of F1, so fkey(10) is scan::F1 + 9. The tables use it for F1 to
// F10 only; F11 and F12 have constants of their own.
constexpr DosKey fkey(int n) { return DosKey::extended(std::uint8_t(scan::F1 + n - 1)); }

// The sequences of xterm, tmux/screen, rxvt and the Linux console, known whatever TERM says.
constexpr std::array kCommon = std::to_array<KeySequence>({
    // Cursor keys, normal and application mode.
    {"\x1b[A", ext(scan::Up)}, {"\x1b[B", ext(scan::Down)}, {"\x1b[D", ext(scan::Left)}, {"\x1b[C", ext(scan::Right)},
    {"\x1bOA", ext(scan::Up)}, {"\x1bOB", ext(scan::Down)}, {"\x1bOD", ext(scan::Left)}, {"\x1bOC", ext(scan::Right)},
    // Editing keys: xterm, vt220/tmux/Linux console, rxvt.
    {"\x1b[H", ext(scan::Home)}, {"\x1bOH", ext(scan::Home)}, {"\x1b[1~", ext(scan::Home)}, {"\x1b[7~", ext(scan::Home)},
    {"\x1b[F", ext(scan::End)}, {"\x1bOF", ext(scan::End)}, {"\x1b[4~", ext(scan::End)}, {"\x1b[8~", ext(scan::End)},
    {"\x1b[2~", ext(scan::Ins)}, {"\x1b[3~", ext(scan::Del)}, {"\x1b[5~", ext(scan::PgUp)}, {"\x1b[6~", ext(scan::PgDn)},
    // Ctrl with cursor and editing keys: xterm modifier form and rxvt.
    {"\x1b[1;5D", ext(scan::CtrlLeft)}, {"\x1b[1;5C", ext(scan::CtrlRight)},
    {"\x1bOd", ext(scan::CtrlLeft)}, {"\x1bOc", ext(scan::CtrlRight)},
    {"\x1b[1;5A", ext(scan::CtrlUp)}, {"\x1b[1;5B", ext(scan::CtrlDown)},
    {"\x1b[1;5H", ext(scan::CtrlHome)}, {"\x1b[1;5F", ext(scan::CtrlEnd)},
    {"\x1b[7^", ext(scan::CtrlHome)}, {"\x1b[8^", ext(scan::CtrlEnd)},
    {"\x1b[5;5~", ext(scan::CtrlPgUp)}, {"\x1b[6;5~", ext(scan::CtrlPgDn)},
    {"\x1b[5^", ext(scan::CtrlPgUp)}, {"\x1b[6^", ext(scan::CtrlPgDn)},
    // Function keys: xterm, vt220/rxvt, Linux console.
    {"\x1bOP", fkey(1)}, {"\x1bOQ", fkey(2)}, {"\x1bOR", fkey(3)}, {"\x1bOS", fkey(4)},
    {"\x1b[11~", fkey(1)}, {"\x1b[12~", fkey(2)}, {"\x1b[13~", fkey(3)}, {"\x1b[14~", fkey(4)},
    {"\x1b[[A", fkey(1)}, {"\x1b[[B", fkey(2)}, {"\x1b[[C", fkey(3)}, {"\x1b[[D", fkey(4)},
    {"\x1b[[E", fkey(5)}, {"\x1b[15~", fkey(5)}, {"\x1b[17~", fkey(6)}, {"\x1b[18~", fkey(7)},
    {"\x1b[19~", fkey(8)}, {"\x1b[20~", fkey(9)}, {"\x1b[21~", fkey(10)},
    {"\x1b[23~", ext(scan::F11)}, {"\x1b[24~", ext(scan::F12)},
    {"\x1b[Z", ext(scan::ShiftTab)}, {"\x1bOM", DosKey::plain(13)},
    // Ctrl+Enter from terminals that report modified keys (xterm modifyOtherKeys, kitty).
    {"\x1b[27;5;13~", DosKey::plain(kCtrlEnter)}, {"\x1b[13;5u", DosKey::plain(kCtrlEnter)},
});

// The decoder does not consult this table itself: the strings for these capabilities take effect
// only once they are passed to addSequence().
constexpr std::array kTerminfo = std::to_array<TerminfoKey>({
    {"kcuu1", ext(scan::Up)}, {"kcud1", ext(scan::Down)}, {"kcub1", ext(scan::Left)}, {"kcuf1", ext(scan::Right)},
    {"khome", ext(scan::Home)}, {"kend", ext(scan::End)}, {"kpp", ext(scan::PgUp)}, {"knp", ext(scan::PgDn)},
    {"kich1", ext(scan::Ins)}, {"kdch1", ext(scan::Del)},
    {"kLFT5", ext(scan::CtrlLeft)}, {"kRIT5", ext(scan::CtrlRight)}, {"kUP5", ext(scan::CtrlUp)},
    {"kDN5", ext(scan::CtrlDown)}, {"kHOM5", ext(scan::CtrlHome)}, {"kEND5", ext(scan::CtrlEnd)},
    {"kPRV5", ext(scan::CtrlPgUp)}, {"kNXT5", ext(scan::CtrlPgDn)},
    {"kf1", fkey(1)}, {"kf2", fkey(2)}, {"kf3", fkey(3)}, {"kf4", fkey(4)}, {"kf5", fkey(5)},
    {"kf6", fkey(6)}, {"kf7", fkey(7)}, {"kf8", fkey(8)}, {"kf9", fkey(9)}, {"kf10", fkey(10)},
    {"kf11", ext(scan::F11)}, {"kf12", ext(scan::F12)}, {"kcbt", ext(scan::ShiftTab)}, {"kent", DosKey::plain(13)},
});
// clang-format on

void emit(DecodedInput& out, DosKey key) {
    out.keyCodes.push_back(key.character);
    // The 0 just pushed announces an extended key, so the scan code must follow it directly; a
    // reader would otherwise take the next key's byte for it.
    if (key.character == 0) out.keyCodes.push_back(key.scanCode);
}

// A decoded character to its code page 437 byte; false when the page has no such character.
bool emitCharacter(DecodedInput& out, char32_t codePoint) {
    // Real ASCII bytes never come this way, so a value below 0x80 can only be an overlong UTF-8
    // form: C0 9B would give 0x1B and is dropped instead of acting as Esc.
    if (codePoint < 0x80 || codePoint == 0xFFFD) return false;
    const std::uint8_t c = cp437FromUnicode(codePoint);
    // A typed question mark is ASCII and was turned away above, so '?' here can only mean that no
    // match was found.
    if (c == '?') return false;
    out.keyCodes.push_back(c);
    return true;
}

// The three CSI byte classes do not overlap. Parameters include digits, ';' and '<', so a scan
// over them also covers the body of an SGR mouse report.
bool isCsiParameter(std::uint8_t b) {
    return b >= 0x30 && b <= 0x3F;
}
bool isCsiIntermediate(std::uint8_t b) {
    return b >= 0x20 && b <= 0x2F;
}
bool isCsiFinal(std::uint8_t b) {
    return b >= 0x40 && b <= 0x7E;
}

constexpr std::size_t kX10ReportLength = 6;  // "\e[M" and three bytes

// The PC's scan code of Alt with a letter, a digit, "-" or "="; 0 for other characters.
std::uint8_t altScanCode(std::uint8_t c) {
    // PC scan codes run on without gaps along each letter row, so the position in the row is added
    // to the row's first code: 'S' is at 1 in the second row and gives 0x1E + 1 = 0x1F.
    static constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static constexpr std::uint8_t kRowFirstScan[] = {0x10, 0x1E, 0x2C};
    const std::uint8_t upper = asciiUpper(c);
    for (std::size_t row = 0; row < 3; ++row)
        if (const auto at = kRows[row].find(char(upper)); at != std::string_view::npos)
            return std::uint8_t(kRowFirstScan[row] + at);
    if (c >= '1' && c <= '9') return std::uint8_t(0x78 + (c - '1'));
    if (c == '0') return 0x81;
    if (c == '-') return 0x82;
    if (c == '=') return 0x83;
    return 0;
}

}  // namespace

std::span<const TerminfoKey> terminfoKeys() {
    return kTerminfo;
}

KeyDecoder::KeyDecoder(bool utf8Input) : utf8Input_(utf8Input) {
    for (const auto& s : kCommon) addSequence(s.bytes, s.key);
}

// A bare Esc is refused because it would match the front of every escape sequence and split it up.
// The bytes are copied, so the caller's view need not outlive the call.
void KeyDecoder::addSequence(std::string_view bytes, DosKey key) {
    if (bytes.size() < 2 || std::uint8_t(bytes[0]) != kEsc) return;
    for (auto& [b, k] : sequences_) {
        if (b == bytes) {
            k = key;
            return;
        }
    }
    sequences_.emplace_back(std::string(bytes), key);
}

// Old bytes are settled before new ones are appended. With Esc at 0 ms and 'x' at 50 ms the result
// is Esc and then x; joined in one buffer they would become Alt+X.
DecodedInput KeyDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
    DecodedInput out = expire(nowMs);
    // An empty feed must not renew lastByteMs_, or frequent polling would keep putting off the
    // timeout.
    if (bytes.empty()) return out;
    pending_.append(bytes);
    lastByteMs_ = nowMs;
    decodePending(out, false);
    return out;
}

DecodedInput KeyDecoder::expire(std::int64_t nowMs) {
    DecodedInput out;
    // With timedOut set every branch consumes at least one byte, so this call leaves pending_
    // empty.
    if (!pending_.empty() && nowMs - lastByteMs_ >= kEscapeTimeoutMs) decodePending(out, true);
    return out;
}

std::optional<std::int64_t> KeyDecoder::deadlineMs() const {
    if (pending_.empty()) return std::nullopt;
    return lastByteMs_ + kEscapeTimeoutMs;
}

// Stops early only when a decoder returns false, which means wait: the incomplete bytes then stay
// at the front for the next call.
void KeyDecoder::decodePending(DecodedInput& out, bool timedOut) {
    while (!pending_.empty()) {
        const auto b = std::uint8_t(pending_[0]);
        if (b == kEsc) {
            if (!decodeEscape(out, timedOut)) return;
        } else if (b >= 0x80 && utf8Input_) {
            if (!decodeUtf8(out, timedOut)) return;
        } else {
            // NUL becomes an extended key because a bare 0 in keyCodes would be read as the start
            // of one.
            pending_.erase(0, 1);
            if (b >= 0x80)
                emitCharacter(out, char32_t(b));  // ISO 8859-1 is the first 256 code points
            else if (b == kDelete)
                out.keyCodes.push_back(kBackspace);
            else if (b == 0)
                emit(out, ext(scan::CtrlAt));
            else
                out.keyCodes.push_back(b);
        }
    }
}

bool KeyDecoder::decodeEscape(DecodedInput& out, bool timedOut) {
    // This is a view into pending_, so it must not be read again after consume() has erased bytes.
    const std::string_view buf = pending_;
    bool waitsForLonger = false;
    const std::pair<std::string, DosKey>* longestPrefix = nullptr;
    for (const auto& s : sequences_) {
        const std::string_view seq = s.first;
        if (seq.size() > buf.size() && seq.substr(0, buf.size()) == buf) waitsForLonger = true;
        if (seq.size() <= buf.size() && buf.substr(0, seq.size()) == seq &&
            (!longestPrefix || seq.size() > longestPrefix->first.size()))
            longestPrefix = &s;
    }
    auto consume = [this](std::size_t n) { pending_.erase(0, n); };
    auto aloneEsc = [&] {  // Esc itself, then what follows as ordinary input (Alt+key)
        out.keyCodes.push_back(kEsc);
        consume(1);
    };

    // Waiting comes before a match that is already complete, since a longer sequence may still be
    // arriving. After the timeout the longest complete match is taken.
    if (waitsForLonger && !timedOut) return false;
    if (longestPrefix) {
        emit(out, longestPrefix->second);
        consume(longestPrefix->first.size());
        return true;
    }
    if (buf.size() == 1) {
        if (!timedOut) return false;
        aloneEsc();
        return true;
    }
    if (buf[1] == '[') {
        std::size_t i = 2;
        while (i < buf.size() && isCsiParameter(std::uint8_t(buf[i]))) ++i;
        while (i < buf.size() && isCsiIntermediate(std::uint8_t(buf[i]))) ++i;
        if (i == buf.size()) {  // the sequence is not complete yet
            if (!timedOut) return false;
            if (buf.size() <= 2)
                aloneEsc();
            else
                consume(buf.size());  // a torn sequence is dropped, not typed
            return true;
        }
        const auto finalByte = std::uint8_t(buf[i]);
        // Only Esc is taken off here, and the rest is decoded afresh: Esc [ followed by a whole
        // cursor-up sequence gives Esc, '[' and Up.
        if (!isCsiFinal(finalByte)) {
            aloneEsc();
            return true;
        }
        // An 'M' straight after the bracket marks the X10 form. Its three data bytes can have any
        // value, so they are counted, not scanned for a final byte.
        if (i == 2 && finalByte == 'M') {
            if (buf.size() < kX10ReportLength) {
                if (!timedOut) return false;
                consume(buf.size());
                return true;
            }
            // The six bytes are consumed even when the report is rejected, so they are never typed
            // as keys.
            if (auto r = parseX10Mouse(buf.substr(3, 3))) out.mouse.push_back(*r);
            consume(kX10ReportLength);
            return true;
        }
        // For "\e[<0;11;6M" the final byte is at i = 9, and the six characters from index 3 give
        // "0;11;6".
        if (buf.size() > 2 && buf[2] == '<') {
            if (auto r = parseSgrMouse(buf.substr(3, i - 3), char(finalByte)))
                out.mouse.push_back(*r);
        }
        consume(i + 1);  // an unknown sequence is dropped as a whole
        return true;
    }
    if (buf[1] == 'O') {
        // Alt+O and the start of a function key sequence are the same two bytes, so only the
        // timeout can tell them apart.
        if (buf.size() < 3) {
            if (!timedOut) return false;
            emit(out, ext(altScanCode('O')));  // nothing followed: Alt+O
            consume(2);
            return true;
        }
        consume(3);
        return true;
    }
    // Esc and a character in one burst is how terminals send Alt with that key: it becomes
    // the PC's extended Alt key, so that it is never taken as Esc followed by a letter.
    if (const std::uint8_t altScan = altScanCode(std::uint8_t(buf[1])); altScan != 0) {
        emit(out, ext(altScan));
        consume(2);
        return true;
    }
    // The second byte stays in the buffer, so Esc Esc [ A gives the Esc key and then Up.
    aloneEsc();
    return true;
}

bool KeyDecoder::decodeUtf8(DecodedInput& out, bool timedOut) {
    const auto lead = std::uint8_t(pending_[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        pending_.erase(0, 1);  // a stray continuation byte
        return true;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= pending_.size()) {
            if (!timedOut) return false;
            pending_.erase(0, k);  // the character never completed
            return true;
        }
        const auto b = std::uint8_t(pending_[k]);
        // E2 followed by 'A' loses only the E2; the 'A' is decoded on the next pass.
        if ((b & 0xC0) != 0x80) {
            pending_.erase(0, k);  // broken: drop it, keep the byte that broke it
            return true;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    pending_.erase(0, length);
    // A character that code page 437 lacks yields no key, but its bytes are already consumed, so
    // decoding goes on.
    emitCharacter(out, cp);
    return true;
}

}  // namespace platform
