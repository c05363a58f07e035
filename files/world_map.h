// WELT.MAP: the vector world map of the graphics screen.
#pragma once

#include <vector>

#include "textui/text_kit.h"

namespace files {

// One point of a map outline; the longitude is kept negated (west positive) as the map
// drawing expects, the file itself is east positive.
struct MapPoint {
    float negatedLongitudeDeg = 0;
    float latitudeDeg = 0;
};

inline constexpr int kMaxMapObjects = 128;  // per list
inline constexpr int kMaxMapPoints = 350;   // per object

struct MapObject {
    std::vector<MapPoint> points;  // at most kMaxMapPoints
};

// Land areas (filled green), inland waters (filled light blue) and rivers (open lines).
struct WorldMap {
    std::vector<MapObject> landAreas;   // WOBJEKT
    std::vector<MapObject> waterAreas;  // LOBJEKT
    std::vector<MapObject> waterLines;  // ROBJEKT
};

// Reads welt.map into `map`, starting from an empty map; false (and an empty map) when the
// file is missing. A coordinate that is not a number throws FatalError, in the language of
// `english`; the kit's status line tells the progress.
bool readWorldMap(textui::TextKit& kit, WorldMap& map, bool english);
void freeWorldMap(WorldMap& map);

}  // namespace files
