// Fixed-point number texts in the manner of Pascal's Str(x:w:d).
#include "textui/number_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace textui {

namespace {

// Digits printed beyond the wanted decimals: more than a long double's 64-bit mantissa
// carries, so the rounding below sees the value's exact decimal digits up to that depth.
constexpr int kGuardDigits = 30;

std::string rightAligned(std::string text, int width) {
    if (int(text.size()) >= width) return text;
    return std::string(std::size_t(width - int(text.size())), ' ') + text;
}

// The magnitude rounded half away from zero to `decimals` places, as digits with a point.
std::string roundedMagnitude(long double magnitude, int decimals) {
    char small[128];
    const int length =
        std::snprintf(small, sizeof small, "%.*Lf", decimals + kGuardDigits, magnitude);
    std::string exact;
    if (length < int(sizeof small)) {
        exact = small;
    } else {  // very large values
        std::vector<char> buffer(std::size_t(length) + 1);
        std::snprintf(buffer.data(), buffer.size(), "%.*Lf", decimals + kGuardDigits, magnitude);
        exact = buffer.data();
    }
    const std::size_t point = exact.find('.');
    const std::size_t cut = point + 1 + std::size_t(decimals);
    const bool roundUp = exact[cut] >= '5';
    std::string kept = exact.substr(0, decimals > 0 ? cut : point);
    if (roundUp) {
        std::size_t i = kept.size();
        for (;;) {
            if (i == 0) {
                kept = "1" + kept;
                break;
            }
            --i;
            if (kept[i] == '.') continue;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }
    return kept;
}

// The same digits without printing the exact expansion, for the magnitudes the screens and
// listings show: the scaled value is decided by whole-number rounding unless it lies so near a
// tie that the multiplication's own rounding could matter; then nothing is returned.
constexpr int kMaxFastDecimals = 6;
constexpr long double kMaxFastScaled = 1e15L;
constexpr long double kTieMargin = 1e-6L;

bool fastRoundedMagnitude(long double magnitude, int decimals, std::string& out) {
    if (decimals > kMaxFastDecimals) return false;
    long double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long double scaled = magnitude * scale;
    if (!(scaled < kMaxFastScaled)) return false;
    const long double below = std::floor(scaled);
    const long double fraction = scaled - below;
    if (std::fabs(fraction - 0.5L) < kTieMargin) return false;
    const auto whole = static_cast<unsigned long long>(below) + (fraction > 0.5L ? 1 : 0);
    std::string digits = std::to_string(whole);
    if (decimals == 0) {
        out = digits;
        return true;
    }
    if (int(digits.size()) <= decimals)
        digits.insert(0, std::size_t(decimals + 1 - int(digits.size())), '0');
    digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    out = digits;
    return true;
}

}  // namespace

std::string fixed(long double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (std::isnan(value)) return rightAligned("NAN", width);
    if (std::isinf(value)) return rightAligned(value < 0 ? "-INF" : "INF", width);
    std::string digits;
    if (!fastRoundedMagnitude(std::fabs(value), decimals, digits))
        digits = roundedMagnitude(std::fabs(value), decimals);
    // A value that rounds to zero is shown without a sign.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) digits = "-" + digits;
    return rightAligned(digits, width);
}

std::string integerText(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

std::string twoDigits(int value) {
    std::string text = value >= 0 && value < 10 ? std::string("0") : std::string();
    return text.append(std::to_string(value));
}

std::string padRight(std::string text, int width) {
    if (width < 0) width = 0;
    text.resize(std::size_t(width), ' ');
    return text;
}

}  // namespace textui
