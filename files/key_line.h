// The line syntax shared by SATELLIT.INI, ROTOR.INI and the batch file: 80-column upper-cased
// lines, "#" comments, a key up to a blank or "=", a value closed by ";", and the converters
// that turn a value text into a real, an integer, a yes/no switch or a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextReader;
}

namespace files {

inline constexpr std::size_t kConfigLineColumns = 80;

// The line as the readers see it: cut to 80 characters, padded with blanks to 80, and,
// when `upperCase`, with the ASCII letters a..z in capitals.
std::string configLineBuffer(std::string_view raw, bool upperCase = true);
std::string upperCaseAscii(std::string_view text);

// Reads a key-line file line by line into 80-column upper-case buffers and counts every
// physical line read (blank, comment and block lines too) for the error line.
class KeyLineFile {
  public:
    explicit KeyLineFile(platform::TextReader& file) : file_(file) {}
    bool next(std::string& buffer);  // false at the end of the file
    int lineNumber() const { return lineNumber_; }
    // The line last read as written: the same columns, letters in their own case.
    const std::string& asWritten() const { return asWritten_; }

  private:
    platform::TextReader& file_;
    int lineNumber_ = 0;
    std::string asWritten_;
};

// A command line split into the program and its arguments: words between blanks, a word in
// double quotes may hold blanks; nothing when a quote is not closed or no word is given.
std::optional<std::vector<std::string>> commandWords(std::string_view text);

// True when columns 1..79 hold only blanks, or the first non-blank character is "#".
bool isBlankOrComment(std::string_view buffer);

// A key line: the key runs from the first non-blank character to the next blank or "=";
// `afterKey` is the index just behind it. Nothing for blank and comment lines.
struct KeyLine {
    std::string key;
    std::size_t afterKey = 0;
};
std::optional<KeyLine> parseKeyLine(std::string_view buffer);

// The first word of a line taken like a key (blocks use it for their entries).
std::string firstWord(std::string_view buffer);

// Skips blanks and "=" from `from`, then collects up to, not including, `terminator` or
// column 80. `next` receives the index just behind the terminator (or the buffer's end).
std::string valueText(std::string_view buffer, std::size_t from, char terminator = ';',
                      std::size_t* next = nullptr);
// Collects from `from` (nothing skipped) up to, not including, `terminator` or column 80.
std::string fieldText(std::string_view buffer, std::size_t from, char terminator,
                      std::size_t* next = nullptr);

// Decimal number: optional blanks, optional sign, digits with an optional fraction (one side
// of the point may be empty), optional exponent; nothing may follow. Only finite results.
std::optional<long double> parseDecimal(std::string_view text);
// digits x 10^powerOfTen correctly rounded, when the digits and the power are both exact in
// long double (so that one rounding gives it); empty otherwise.
std::optional<long double> exactDecimalValue(unsigned long long digits, int powerOfTen);
// A real value: "," taken as "." first.
std::optional<long double> realValue(std::string_view text);
// A single real value: as realValue, and it must fit a float.
std::optional<float> singleValue(std::string_view text);
// A 16-bit signed integer value ("," turned into "." makes it invalid).
std::optional<std::int16_t> integerValue(std::string_view text);
// A 32-bit signed integer, for catalogue numbers.
std::optional<std::int32_t> longIntegerValue(std::string_view text);
// Yes/no: an integer whose low 8 bits decide; 0 is off.
std::optional<bool> yesNoValue(std::string_view text);
// Text: at most 30 characters, inner and trailing blanks kept, then cut to `width`;
// nothing when empty.
std::optional<std::string> textValue(std::string_view text, std::size_t width);

}  // namespace files
