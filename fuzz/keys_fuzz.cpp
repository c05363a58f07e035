// The terminal's bytes into DOS keys: fed in pieces at moving times, every extended key
// comes with its scan code, nothing is made from nothing, and after the timeout no
// sequence is left waiting.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::KeyDecoder decoder(data[0] & 1);
    if (data[0] & 2) decoder.addSequence("\x1b[99~", platform::DosKey::extended(0x3b));
    std::int64_t nowMs = 0;
    std::size_t codes = 0, i = 1;
    const auto check = [&](const platform::DecodedInput& out) {
        for (std::size_t k = 0; k < out.keyCodes.size(); ++k)
            if (out.keyCodes[k] == 0) {
                FUZZ_CHECK(k + 1 < out.keyCodes.size(), "a scan code after 0");
                ++k;
            }
        codes += out.keyCodes.size() + out.mouse.size();
    };
    while (i < size) {
        // Each piece's length and the time before it come from the input itself.
        const std::size_t length = std::min<std::size_t>(size - i, data[i] % 16 + 1);
        nowMs += data[i] % 64;
        check(
            decoder.feed(std::string_view(reinterpret_cast<const char*>(data) + i, length), nowMs));
        i += length;
        if (const auto deadline = decoder.deadlineMs(); deadline && *deadline <= nowMs)
            check(decoder.expire(nowMs));
    }
    check(decoder.expire(nowMs + 1000));
    FUZZ_CHECK(!decoder.deadlineMs(), "nothing left waiting");
    FUZZ_CHECK(codes <= 2 * size, std::to_string(codes));
    return 0;
}
