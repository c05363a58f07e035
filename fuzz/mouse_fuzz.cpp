// Mouse reports in SGR and X10 form, and the pointer built from them: parsed reports have
// their cells from 1, and the pointer never leaves its range.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/mouse_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::MouseTracker tracker;
    const int xMax = 8 * (data[0] % 80 + 1), yMax = 8 * (data[0] % 25 + 1);
    tracker.setRange(0, xMax, 0, yMax);
    const auto take = [&](const std::optional<platform::TerminalMouseReport>& report) {
        if (!report) return;
        tracker.apply(*report);
        const platform::MouseReading reading = tracker.reading();
        FUZZ_CHECK(reading.xPixels >= 0 && reading.xPixels <= xMax,
                   std::to_string(reading.xPixels));
        FUZZ_CHECK(reading.yPixels >= 0 && reading.yPixels <= yMax,
                   std::to_string(reading.yPixels));
        tracker.takeMotion();
    };
    // The text split at 'M' and 'm' as a stream of SGR reports would be.
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != 'M' && text[k] != 'm') continue;
        take(platform::parseSgrMouse(text.substr(start, k - start), text[k]));
        start = k + 1;
    }
    for (std::size_t k = 0; k + 3 <= text.size(); k += 3)
        take(platform::parseX10Mouse(text.substr(k, 3)));
    return 0;
}
