#include "geo/locator.h"

#include <cmath>

namespace geo {

namespace {

// The character at `index`, or `fallback` when the text is shorter.
char charAt(const std::string& text, std::size_t index, char fallback) {
    return index < text.size() ? text[index] : fallback;
}

// Trunc of a value that may lie far outside any locator (unchecked input): the result is
// held to a range that still gives a character, so no conversion overflows.
int truncated(long double value) {
    constexpr long double kLimit = 1000.0L;
    if (!(value > -kLimit)) return -int(kLimit);
    if (!(value < kLimit)) return int(kLimit);
    return int(value);
}

char offsetChar(char base, int offset) {
    return char((unsigned char)(base) + offset);
}

}  // namespace

bool locatorValid(const std::string& text) {
    if (text.size() != 6) return false;
    auto within = [&](std::size_t i, char low, char high) {
        return text[i] >= low && text[i] <= high;
    };
    return within(0, 'A', 'R') && within(1, 'A', 'R') && within(2, '0', '9') &&
           within(3, '0', '9') && within(4, 'A', 'X') && within(5, 'A', 'X');
}

void locatorToLonLat(const std::string& locator, long double& longitudeDeg,
                     long double& latitudeDeg) {
    const auto code = [&](std::size_t i, char base) {
        return (long double)(charAt(locator, i, base) - base);
    };
    longitudeDeg = 20 * code(0, 'A') + 2 * code(2, '0') + code(4, 'A') / 12 - 180;
    latitudeDeg = 10 * code(1, 'A') + code(3, '0') + code(5, 'A') / 24 - 90;
}

std::string lonLatToLocator(long double longitudeDeg, long double latitudeDeg) {
    if (longitudeDeg > 180) longitudeDeg -= 360;
    const long double x = longitudeDeg + 180;
    const long double y = latitudeDeg + 90;
    const int a = truncated(x / 20);
    const int b = truncated(y / 10);
    const int e = truncated(x - 20.0L * a) >> 1;
    const int f = truncated(y - 10.0L * b);
    const int g = truncated(std::trunc((x - 20.0L * a - 2.0L * e) * 12));
    const int h = truncated(std::trunc((y - 10.0L * b - f) * 24));
    return {offsetChar('A', a), offsetChar('A', b), offsetChar('0', e),
            offsetChar('0', f), offsetChar('A', g), offsetChar('A', h)};
}

}  // namespace geo
