// Turns the bytes a terminal sends into keys of the DOS model (a character, or 0 followed by
// the scan code) and mouse reports. Pure code: it is fed bytes with their arrival time in
// milliseconds and never reads a device, so escape sequences can be tested directly.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mouse_decoder.h"

namespace platform {

// A key as DOS delivers it: an ordinary character, or (character 0) an extended key.
struct DosKey {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
    static constexpr DosKey plain(std::uint8_t c) { return {c, 0}; }
    static constexpr DosKey extended(std::uint8_t scan) { return {0, scan}; }
    friend bool operator==(const DosKey&, const DosKey&) = default;
};

struct KeySequence {
    std::string_view bytes;
    DosKey key;
};

// A key named by its terminfo capability ("kcuu1", "kHOM5", ...).
struct TerminfoKey {
    const char* capability;
    DosKey key;
};

// The terminfo capabilities whose strings for the current TERM are added to the common ones.
std::span<const TerminfoKey> terminfoKeys();

// What one step of decoding produced, in arrival order within each list.
struct DecodedInput {
    std::vector<std::uint8_t> keyCodes;  // DOS codes: an extended key is 0, scan code
    std::vector<TerminalMouseReport> mouse;
};

class KeyDecoder {
  public:
    // A lone Esc is taken as the Esc key when no further byte follows within this time.
    static constexpr std::int64_t kEscapeTimeoutMs = 40;

    // utf8Input: bytes from 0x80 up are UTF-8; otherwise they are ISO 8859-1 characters.
    explicit KeyDecoder(bool utf8Input = true);

    // Adds a sequence (e.g. from terminfo); only sequences starting with Esc are taken, so
    // ordinary characters keep their meaning. A later sequence for the same bytes wins.
    void addSequence(std::string_view bytes, DosKey key);

    DecodedInput feed(std::string_view bytes, std::int64_t nowMs);
    // Resolves an incomplete sequence once the timeout has passed since its last byte.
    DecodedInput expire(std::int64_t nowMs);
    // When expire() must be called next; nothing when no sequence is incomplete.
    std::optional<std::int64_t> deadlineMs() const;

  private:
    void decodePending(DecodedInput& out, bool timedOut);
    // Consumes what it can from the front of pending_ starting with Esc; false when it must
    // wait for more bytes.
    bool decodeEscape(DecodedInput& out, bool timedOut);
    bool decodeUtf8(DecodedInput& out, bool timedOut);

    std::vector<std::pair<std::string, DosKey>> sequences_;
    std::string pending_;
    std::int64_t lastByteMs_ = 0;
    bool utf8Input_;
};

}  // namespace platform
