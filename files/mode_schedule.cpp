#include "files/mode_schedule.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kFileName = "satmode.dat";
constexpr std::size_t kFieldWidth = 3;  // phase and mode name, three characters each

// A header names the satellite by its 11-character name (a blank there matches any
// character) or by its catalogue number, written from column 1 and not followed by a digit.
bool isHeaderOf(const std::string& line, const orbit::ElementSet& e) {
    bool nameMatches = !e.name.empty();
    for (std::size_t i = 0; i < e.name.size() && nameMatches; ++i)
        if (e.name[i] != ' ' && (i >= line.size() || line[i] != e.name[i])) nameMatches = false;
    if (nameMatches) return true;
    const std::string number = std::to_string(e.catalogNumber);
    if (line.compare(0, number.size(), number) != 0) return false;
    return line.size() == number.size() || line[number.size()] < '0' || line[number.size()] > '9';
}

[[noreturn]] void wrongMode(bool english, int lineNumber) {
    throw FatalError(std::string(kFileName) + ": " + (english ? "line  " : "Zeile ") +
                     std::to_string(lineNumber) +
                     (english ? " : wrong mode!!!" : " : Mode falsch!!!"));
}

// The entries after a header at `header`; the satellite keeps them only when the block
// reaches its END line. False when the block runs to the end of the file.
bool readBlock(bool english, const std::vector<std::string>& lines, std::size_t header,
               orbit::ElementSet& e) {
    int count = 0;
    std::array<std::uint8_t, orbit::kMaxModes> phases{};
    std::array<std::string, orbit::kMaxModes> names{};
    for (std::size_t i = header + 1; i < lines.size(); ++i) {
        // Only the first entry line is taken in upper case.
        const std::string line = i == header + 1 ? upperCaseAscii(lines[i]) : lines[i];
        if (line.find("END") != std::string::npos) {
            e.hasModes = true;
            e.modeCount = count;
            e.modeStartPhase = phases;
            e.modeName = names;
            return true;
        }
        if (count >= orbit::kMaxModes) continue;
        std::size_t at = std::min(line.find_first_not_of(' '), line.size());
        const auto phase = integerValue(line.substr(at, kFieldWidth));
        if (!phase) wrongMode(english, int(i + 1));
        at = std::min(at + kFieldWidth, line.size());
        at = std::min(line.find_first_not_of(' ', at), line.size());
        std::string name = line.substr(at, kFieldWidth);
        name.resize(kFieldWidth, ' ');
        phases[std::size_t(count)] = std::uint8_t(std::uint16_t(*phase) & 0xFF);
        names[std::size_t(count)] = name;
        ++count;
    }
    return false;
}

}  // namespace

void loadModeSchedules(orbit::SatelliteCatalog& catalog, bool english) {
    const auto file = platform::TextReader::open(kFileName);
    if (!file) return;
    // The file is small: read once, then scanned from the top for every satellite.
    std::vector<std::string> lines;
    for (std::string line; file->readLine(line);) lines.push_back(line);
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        orbit::ElementSet& e = catalog[slot];
        for (std::size_t i = 0; i < lines.size() && !e.hasModes; ++i)
            if (isHeaderOf(upperCaseAscii(lines[i]), e) && !readBlock(english, lines, i, e)) break;
    }
}

std::string modeFor(const orbit::ElementSet& e, int phase) {
    if (!e.hasModes || e.modeCount <= 0) return "---";
    const int count = std::min(e.modeCount, orbit::kMaxModes);
    // Below the first start the mode of the last entry still runs from the previous orbit.
    std::string mode = e.modeName[std::size_t(count - 1)];
    for (int i = 0; i < count; ++i)
        if (e.modeStartPhase[std::size_t(i)] <= phase) mode = e.modeName[std::size_t(i)];
    return mode;
}

}  // namespace files
