// Fixed-point number texts in the manner of Pascal's Str(x:w:d).
#include "textui/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "orbit/rounding.h"

namespace textui {

namespace {

// Digits printed beyond the wanted decimals: more than a long double's 64-bit mantissa
// carries, so the rounding below sees the value's exact decimal digits up to that depth.
constexpr int kGuardDigits = 30;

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
// listings show: the magnitude times 10^decimals rounded to a whole number, or nothing where
// only the exact expansion can tell. Nothing is allocated beyond the text appended, and no
// rounding-mode switch is made.
constexpr int kMaxFastDecimals = 6;
constexpr long double kPowersOfTen[kMaxFastDecimals + 1] = {1, 10, 100, 1e3L, 1e4L, 1e5L, 1e6L};
constexpr double kPowersOfTenDouble[kMaxFastDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
constexpr long double kMaxFastScaled = 1e15L;
constexpr long double kTieMargin = 1e-6L;
// Below this the double's two roundings (of the value and of the product) err by less than
// 2^-21 together, well inside the tie margin.
constexpr double kMaxDoubleScaled = 0x1p31;

bool roundedScaled(long double value, int decimals, unsigned long long& whole) {
    if (decimals > kMaxFastDecimals) return false;
    // Most fields: in double precision, where the rounding is quickest. A product outside the
    // margin of a tie lies on the side of it that the exact value lies on.
    const double near = std::fabs(double(value)) * kPowersOfTenDouble[decimals];
    if (near < kMaxDoubleScaled) {
        const auto below = static_cast<long long>(near);  // cut, and so the floor
        const double fraction = near - double(below);
        if (std::fabs(fraction - 0.5) >= double(kTieMargin)) {
            whole = static_cast<unsigned long long>(below) + (fraction > 0.5 ? 1U : 0U);
            return true;
        }
    }
    // In extended precision the product is rounded once, and rounding never crosses a
    // representable value, so a product not exactly on a tie lies on the same side of it as
    // the exact one; products on a tie are left to the exact expansion.
    const long double scaled = std::fabs(value) * kPowersOfTen[decimals];
    if (!(scaled < kMaxFastScaled)) return false;  // also NaN and infinities
    const long double below = orbit::floorOf(scaled);
    const long double fraction = scaled - below;
    if (std::fabs(fraction - 0.5L) < kTieMargin) return false;
    whole =
        static_cast<unsigned long long>(orbit::wholeToInteger(below)) + (fraction > 0.5L ? 1U : 0U);
    return true;
}

// Sign, 15 digits, the point and the decimals' leading zeros fit, and the blanks of the
// usual field widths before them, so the text is appended at once.
constexpr int kFastTextSize = 64;

bool appendFastFixed(std::string& text, long double value, int width, int decimals) {
    unsigned long long whole = 0;
    if (!roundedScaled(value, decimals, whole)) return false;
    // A negative value keeps its sign also when it rounds to zero (-0.04 as 4:1 is "-0.0"),
    // as Pascal's and C's fixed-point forms give it; a zero of either sign has none.
    const bool negative = value < 0;

    char buffer[kFastTextSize];
    char* const end = buffer + kFastTextSize;
    char* first = end;
    for (int i = 0; i < decimals; ++i) {
        *--first = char('0' + whole % 10);
        whole /= 10;
    }
    if (decimals > 0) *--first = '.';
    do {
        *--first = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative) *--first = '-';
    const auto length = int(end - first);
    if (length < width) {
        const int blanks = width - length;
        if (blanks <= int(first - buffer)) {
            first -= blanks;
            std::fill(first, first + blanks, ' ');
        } else {
            text.append(std::size_t(blanks), ' ');
        }
    }
    text.append(first, std::size_t(end - first));
    return true;
}

}  // namespace

std::string exactFixed(long double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (std::isnan(value)) return rightAligned("NAN", width);
    if (std::isinf(value)) return rightAligned(value < 0 ? "-INF" : "INF", width);
    std::string digits = roundedMagnitude(std::fabs(value), decimals);
    if (value < 0) digits = "-" + digits;
    return rightAligned(digits, width);
}

void appendFixed(std::string& text, long double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!appendFastFixed(text, value, width, decimals)) text += exactFixed(value, width, decimals);
}

std::string fixed(long double value, int width, int decimals) {
    std::string text;
    appendFixed(text, value, width, decimals);
    return text;
}

std::string integerText(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

std::string twoDigits(int value) {
    std::string text = value >= 0 && value < 10 ? std::string("0") : std::string();
    return text.append(std::to_string(value));
}

void appendRightAligned(std::string& text, std::string_view field, int width) {
    if (int(field.size()) < width) text.append(std::size_t(width - int(field.size())), ' ');
    text += field;
}

std::string rightAligned(std::string_view text, int width) {
    std::string aligned;
    appendRightAligned(aligned, text, width);
    return aligned;
}

std::string padRight(std::string text, int width) {
    if (width < 0) width = 0;
    text.resize(std::size_t(width), ' ');
    return text;
}

}  // namespace textui
