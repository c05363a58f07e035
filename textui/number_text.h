// Numbers in fixed-point form right-aligned in a field (w:d); a number that needs more
// room takes it.
#pragma once

#include <string>
#include <string_view>

namespace textui {

std::string fixed(long double value, int width, int decimals);
void appendFixed(std::string& text, long double value, int width, int decimals);  // += fixed(...)
// The same text made from the value's full decimal expansion: slow, for every value; fixed
// takes a shorter road for the common magnitudes and must give exactly this.
std::string exactFixed(long double value, int width, int decimals);
std::string integerText(long long value, int width = 0);  // right-aligned, blanks on the left
std::string twoDigits(int value);                         // leading "0" below 10
std::string padRight(std::string text, int width);        // cut or padded with blanks
// Blanks on the left up to the width; a longer text is kept whole.
std::string rightAligned(std::string_view text, int width);
void appendRightAligned(std::string& text, std::string_view field, int width);

}  // namespace textui
