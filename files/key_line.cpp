/*
 * Turns lines of text into fixed 80-column buffers and takes keys and typed values from them.
 * KeyLineFile::next supplies a buffer, parseKeyLine finds the key and the index behind it,
 * valueText or fieldText collects the text from such an index, and a converter such as
 * integerValue or realValue checks it. A text that does not fit the wanted type comes back as an
 * empty optional, which leaves the reaction to the caller. Only KeyLineFile keeps state between
 * lines: the line count and the line as written.
 */
#include "files/key_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/cp437.h"
#include "platform/file_system.h"

namespace files {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Digits with an optional sign, and nothing else, after optional leading blanks.
std::optional<long long> parseWholeNumber(std::string_view text) {
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return std::nullopt;
    long long value = 0;
    constexpr long long kLimit = 1LL << 40;  // far beyond any field; keeps the sum exact
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so `value` stays far below overflow however long the text is;
        // the callers then apply their own narrower range.
        if (value > kLimit) return std::nullopt;
    }
    return negative ? -value : value;
}

std::string commaAsPoint(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

}  // namespace

std::string upperCaseAscii(std::string_view text) {
    std::string out(text);
    // The cast to an unsigned byte keeps characters above 127 from becoming negative numbers.
    for (char& c : out) c = char(platform::asciiUpper(std::uint8_t(c)));
    return out;
}

std::string configLineBuffer(std::string_view raw, bool upperCase) {
    std::string buffer(raw.substr(0, kConfigLineColumns));
    buffer.resize(kConfigLineColumns, ' ');
    return upperCase ? upperCaseAscii(buffer) : buffer;
}

// At the end of the file the count, `buffer` and asWritten() keep the values of the last line
// read. Upper-casing works byte by byte, so an index found in `buffer` fits asWritten() too.
bool KeyLineFile::next(std::string& buffer) {
    std::string raw;
    if (!file_.readLine(raw, kConfigLineColumns)) return false;
    ++lineNumber_;
    buffer = configLineBuffer(raw);
    asWritten_ = configLineBuffer(raw, false);
    return true;
}

std::optional<std::vector<std::string>> commandWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        std::string word;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            word = std::string(text.substr(i + 1, close - i - 1));
            i = close + 1;
            // A closing quote must end the word: "a b"c is refused, as is a quote inside an
            // unquoted word.
            if (i < text.size() && text[i] != ' ') return std::nullopt;
        } else {
            while (i < text.size() && text[i] != ' ') {
                if (text[i] == '"') return std::nullopt;
                word += text[i++];
            }
        }
        words.push_back(word);
    }
    // An empty quoted word is allowed as an argument but not as the first word, which names the
    // program.
    if (words.empty() || words.front().empty()) return std::nullopt;
    return words;
}

bool isBlankOrComment(std::string_view buffer) {
    const std::size_t lastColumn = std::min(buffer.size(), kConfigLineColumns - 1);
    const std::size_t i = skipBlanks(buffer.substr(0, lastColumn), 0);
    // The first test must come first: on a blank line `i` equals `lastColumn`, which may lie
    // behind the end of a short buffer.
    return i >= lastColumn || buffer[i] == '#';
}

std::optional<KeyLine> parseKeyLine(std::string_view buffer) {
    if (isBlankOrComment(buffer)) return std::nullopt;
    const std::size_t start = skipBlanks(buffer, 0);
    std::size_t end = start;
    while (end < buffer.size() && buffer[end] != ' ' && buffer[end] != '=') ++end;
    // The key is empty when the line begins with "="; `afterKey` then points at that sign, as it
    // does in "KEY=5;", where it is 3.
    return KeyLine{std::string(buffer.substr(start, end - start)), end};
}

std::string firstWord(std::string_view buffer) {
    const auto line = parseKeyLine(buffer);
    return line ? line->key : std::string();
}

std::string fieldText(std::string_view buffer, std::size_t from, char terminator,
                      std::size_t* next) {
    // Column 80 is never collected, even when no terminator is found.
    const std::size_t limit = std::min(buffer.size(), kConfigLineColumns - 1);
    std::size_t end = std::min(from, limit);
    while (end < limit && buffer[end] != terminator) ++end;
    // A terminator standing in column 80 itself is still stepped over, although the search stops
    // before it.
    if (next) *next = end < buffer.size() && buffer[end] == terminator ? end + 1 : end;
    return std::string(buffer.substr(std::min(from, end), end - std::min(from, end)));
}

// For "KEY = 12;" with `from` 3 the text is "12" and `next` becomes 9. Blanks before the
// terminator stay in the text, and the number converters refuse them; so a number without its ";"
// in a padded buffer fails as well.
std::string valueText(std::string_view buffer, std::size_t from, char terminator,
                      std::size_t* next) {
    std::size_t i = from;
    while (i < buffer.size() && (buffer[i] == ' ' || buffer[i] == '=')) ++i;
    return fieldText(buffer, i, terminator, next);
}

namespace {

// Every whole number up to this one is exact in long double.
constexpr unsigned long long kExactWholeLimit =
    std::numeric_limits<long double>::digits >= 64
        ? std::numeric_limits<unsigned long long>::max()
        : (1ULL << std::numeric_limits<long double>::digits) - 1;
// Powers of ten long double holds exactly: 10^k = 2^k 5^k needs 5^k within the limit.
constexpr int kExactPowers = [] {
    int k = 0;
    // Dividing the limit by 5 keeps the product from overflowing. With a 64-bit mantissa this
    // gives 27, because 5^28 exceeds the limit; with 53 bits it gives 22.
    for (unsigned long long five = 1; five <= kExactWholeLimit / 5; five *= 5) ++k;
    return k;
}();
constexpr auto kPowersOfTen = [] {
    std::array<long double, kExactPowers + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

}  // namespace

// Both factors exact: the one rounding of the product or quotient is the correctly rounded
// value, the same as the library's conversion of the decimal text gives, without its cost.
std::optional<long double> exactDecimalValue(unsigned long long digits, int powerOfTen) {
    // The bounds on the power also keep the index inside kPowersOfTen.
    if (digits > kExactWholeLimit || powerOfTen < -kExactPowers || powerOfTen > kExactPowers)
        return std::nullopt;
    const auto whole = static_cast<long double>(digits);
    // Negative powers divide, because 10^-k has no exact binary form and multiplying by it would
    // round twice.
    return powerOfTen < 0 ? whole / kPowersOfTen[std::size_t(-powerOfTen)]
                          : whole * kPowersOfTen[std::size_t(powerOfTen)];
}

namespace {

// Digits with at most one point and no exponent, as a whole number and a power of ten.
std::optional<long double> exactDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    unsigned long long digits = 0;
    int digitCount = 0, fractionDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        const auto digit = static_cast<unsigned long long>(c - '0');
        // Rearranged from digits * 10 + digit > limit, so that the test itself cannot overflow.
        if (digits > (kExactWholeLimit - digit) / 10) return std::nullopt;
        digits = digits * 10 + digit;
        ++digitCount;
        if (point) ++fractionDigits;
    }
    if (digitCount == 0) return std::nullopt;
    const auto value = exactDecimalValue(digits, -fractionDigits);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace

std::optional<long double> parseDecimal(std::string_view text) {
    std::size_t i = skipBlanks(text, 0);
    // Most numbers of the station's files take the exact way; the rest are checked in full.
    if (const auto exact = exactDecimal(text.substr(i))) return exact;
    // Reached by texts with an exponent, with too many digits or with a syntax error. The scan
    // settles the whole syntax before the conversion, since from_chars alone would also take "inf"
    // and "nan" and stop quietly at trailing text.
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // from_chars ignores the locale; it takes no "+" sign.
    std::size_t first = start;
    if (text[first] == '+') ++first;
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + i, value);
    // A value outside the range of long double is reported by from_chars as an error and ends here
    // as no value.
    if (error != std::errc() || end != text.data() + i || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long double> realValue(std::string_view text) {
    return parseDecimal(commaAsPoint(text));
}

std::optional<float> singleValue(std::string_view text) {
    const auto value = realValue(text);
    // The range test precedes the cast, which would be undefined for a larger value. Digits beyond
    // float precision are rounded, not refused.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(*value);
}

std::optional<std::int16_t> integerValue(std::string_view text) {
    const auto value = parseWholeNumber(commaAsPoint(text));
    // The range is tested on the wide value, before narrowing could change it: "-32768" passes,
    // "32768" gives nothing.
    if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(*value);
}

std::optional<std::int32_t> longIntegerValue(std::string_view text) {
    const auto value = parseWholeNumber(commaAsPoint(text));
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(*value);
}

std::optional<bool> yesNoValue(std::string_view text) {
    const auto value = integerValue(text);
    if (!value) return std::nullopt;
    // Going through the unsigned type makes the low byte well defined for negative numbers: -1 has
    // the low byte 255 and is on, while 256 has the low byte 0 and is off.
    return (std::uint16_t(*value) & 0xFF) != 0;
}

std::optional<std::string> textValue(std::string_view text, std::size_t width) {
    constexpr std::size_t kMaxTextValue = 30;
    if (text.empty()) return std::nullopt;
    // The shortest of the three lengths wins. A text of blanks counts as a value, and a `width` of
    // 0 gives an empty string, not an empty optional.
    return std::string(text.substr(0, std::min({text.size(), kMaxTextValue, width})));
}

}  // namespace files
