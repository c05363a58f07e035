// Limits: a list keeps its first 128 objects and an object its first 350 points; further
// objects and points are read (and their numbers checked) but not kept. A coordinate line
// before the first object keyword belongs to no object and is likewise checked and dropped.
// A line of blanks only counts as an empty line.
#include "files/world_map.h"

#include <cmath>
#include <limits>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "textui/boxes.h"

namespace files {

using namespace platform::literals;

namespace {

constexpr const char* kFileName = "welt.map";

std::optional<float> mapNumber(const std::string& text) {
    const auto value = parseDecimal(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(*value);
}

// The next run of non-blank characters from `i`; `i` moves behind it.
std::string nextWord(const std::string& line, std::size_t& i) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    return line.substr(start, i - start);
}

[[noreturn]] void badNumber(bool en, int lineNumber, bool longitude) {
    const std::string message =
        longitude ? (en ? " : bad longitude!!!" : std::string(" : Länge falsch!!!"_cp))
                  : (en ? " : bad latitude!!!" : " : Breite falsch!!!");
    throw FatalError(std::string(kFileName) + " : " + (en ? "line  " : "Zeile ") +
                     std::to_string(lineNumber) + message);
}

}  // namespace

bool readWorldMap(textui::TextKit& kit, WorldMap& map, bool english) {
    if (!kit.graphicsActive)
        textui::showStatus(kit, english ? "reading world map" : "Weltkarte lesen");
    freeWorldMap(map);
    // In this format a tab is no separator: a coordinate line with one is a bad number.
    const auto file = platform::TextReader::open(kFileName, platform::TextReader::Tabs::Kept);
    if (!file) return false;

    MapObject* current = nullptr;
    int lineNumber = 0;
    std::string raw;
    while (file->readLine(raw, kConfigLineColumns)) {
        ++lineNumber;
        const std::string buffer = configLineBuffer(raw, false);
        if (buffer[0] == '#' || buffer.find_first_not_of(' ') == std::string::npos) continue;
        const std::string line = upperCaseAscii(buffer);
        std::vector<MapObject>* list = nullptr;
        if (line.find("WOBJEKT") != std::string::npos)
            list = &map.landAreas;
        else if (line.find("LOBJEKT") != std::string::npos)
            list = &map.waterAreas;
        else if (line.find("ROBJEKT") != std::string::npos)
            list = &map.waterLines;
        else if (line.find("END") != std::string::npos)
            break;
        if (list) {
            current = nullptr;
            if (list->size() < std::size_t(kMaxMapObjects)) {
                list->emplace_back();
                current = &list->back();
            }
            continue;
        }
        std::size_t i = 0;
        const auto longitudeDeg = mapNumber(nextWord(line, i));
        if (!longitudeDeg) badNumber(english, lineNumber, true);
        const auto latitudeDeg = mapNumber(nextWord(line, i));
        if (!latitudeDeg) badNumber(english, lineNumber, false);
        if (current && current->points.size() < std::size_t(kMaxMapPoints))
            current->points.push_back({-*longitudeDeg, *latitudeDeg});
    }
    return true;
}

void freeWorldMap(WorldMap& map) {
    map = WorldMap{};
}

}  // namespace files
