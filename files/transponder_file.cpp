/*
 * Reads a list of satellite transponders, one to a line: a catalogue number, then DOWN and UP with
 * their bands and perhaps INVERTING, in any order. loadTransponders passes the lines to
 * parseTransponders, which throws FatalError at the first bad one. The resulting list is searched
 * by transponderFor, and uplinkForMHz turns a downlink frequency into its uplink.
 */
#include "files/transponder_file.h"

#include <sstream>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kFileName = "transpon.dat";
constexpr std::size_t kLineColumns = 255;
constexpr long double kHighestMHz = 300000;  // 300 GHz

[[noreturn]] void lineError(bool english, int lineNumber, bool frequency) {
    const char* message = frequency ? (english ? " : wrong frequency!!!" : " : Frequenz falsch!!!")
                                    : (english ? " : wrong line!!!" : " : Zeile falsch!!!");
    throw FatalError(std::string(kFileName) + ": " + (english ? "line  " : "Zeile ") +
                     std::to_string(lineNumber) + message);
}

std::optional<long double> frequencyMHz(const std::string& text) {
    const auto value = parseDecimal(text);
    // The negated test rejects a NaN along with zero and negative values.
    if (!value || !(*value > 0) || *value > kHighestMHz) return std::nullopt;
    return value;
}

std::optional<Passband> passband(const std::string& text) {
    const std::size_t dash = text.find('-');
    const auto low = frequencyMHz(text.substr(0, dash));
    // A single frequency is a band of no width, with both ends equal.
    const auto high = dash == std::string::npos ? low : frequencyMHz(text.substr(dash + 1));
    if (!low || !high) return std::nullopt;
    // The ends may be written in either order; uplinkForMHz needs the lower one first.
    return Passband{std::min(*low, *high), std::max(*low, *high)};
}

}  // namespace

long double Transponder::uplinkForMHz(long double downlinkMHz) const {
    // With down 145.925-145.975 and up 432.125-432.175, a downlink of 145.935 is 0.010 above the
    // low end: the uplink is 432.135, or 432.165 when inverting. Frequencies outside the band are
    // not held to its ends.
    const long double offset = downlinkMHz - down.lowMHz;
    return inverting ? up.highMHz - offset : up.lowMHz + offset;
}

TransponderList parseTransponders(const std::vector<std::string>& lines, bool english) {
    TransponderList list;
    int lineNumber = 0;
    for (const std::string& raw : lines) {
        // Counted before blank and comment lines are skipped, so errors give the line's place in
        // the file.
        ++lineNumber;
        std::istringstream words(upperCaseAscii(raw));
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        Transponder t;
        const auto number = longIntegerValue(word);
        if (!number || *number <= 0) lineError(english, lineNumber, false);
        t.catalogNumber = *number;
        bool hasDown = false, hasUp = false;
        while (words >> word) {
            if (word == "INVERTING") {
                t.inverting = true;
                continue;
            }
            if (word != "DOWN" && word != "UP") lineError(english, lineNumber, false);
            std::string value;
            // DOWN or UP without a value counts as a wrong frequency, not a wrong line.
            if (!(words >> value)) lineError(english, lineNumber, true);
            const auto band = passband(value);
            if (!band) lineError(english, lineNumber, true);
            (word == "DOWN" ? t.down : t.up) = *band;
            (word == "DOWN" ? hasDown : hasUp) = true;
        }
        if (!hasDown || !hasUp) lineError(english, lineNumber, false);
        list.push_back(t);
    }
    return list;
}

TransponderList loadTransponders(bool english) {
    const auto file = platform::TextReader::open(kFileName);
    // The file is optional: without it the list is empty.
    if (!file) return {};
    std::vector<std::string> lines;
    for (std::string line; file->readLine(line, kLineColumns);) lines.push_back(line);
    return parseTransponders(lines, english);
}

const Transponder* transponderFor(const TransponderList& list, std::int32_t catalogNumber) {
    // With duplicate numbers the first line wins.
    for (const Transponder& t : list)
        if (t.catalogNumber == catalogNumber) return &t;
    return nullptr;
}

}  // namespace files
