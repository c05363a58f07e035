/*
 * Reads the skyline points line by line, taking two blank- or tab-separated numbers from the start
 * of a line and leaving out lines where either fails. An unreadable file gives an empty optional,
 * while a file without usable lines gives an empty vector.
 */
#include "files/horizon_profile.h"

#include <cmath>
#include <limits>
#include <string>

#include "files/key_line.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kFileName = "umgebung.dat";

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

// Moves `i` behind the word it reads, so a second call continues with the next one. At the end of
// the line the word is empty, which parseDecimal refuses.
std::optional<float> nextNumber(const std::string& line, std::size_t& i) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    const auto value = parseDecimal(std::string_view(line).substr(start, i - start));
    // Checked before the cast, since converting a value outside the float range is undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(*value);
}

}  // namespace

bool horizonProfileOpens() {
    return platform::TextReader::open(kFileName) != nullptr;
}

std::optional<std::vector<HorizonPoint>> readHorizonProfile() {
    const auto file = platform::TextReader::open(kFileName);
    if (!file) return std::nullopt;
    std::vector<HorizonPoint> points;
    std::string line;
    while (file->readLine(line)) {
        std::size_t i = 0;
        // The order matters: both calls advance the same `i`, azimuth first.
        const auto azimuthDeg = nextNumber(line, i);
        const auto elevationDeg = nextNumber(line, i);
        if (azimuthDeg && elevationDeg) points.push_back({*azimuthDeg, *elevationDeg});
    }
    return points;
}

}  // namespace files
