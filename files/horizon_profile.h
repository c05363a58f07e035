// umgebung.dat: the skyline around the station for the horizon view.
#pragma once

#include <optional>
#include <vector>

namespace files {

struct HorizonPoint {
    float azimuthDeg = 0;  // -180 (south through west) .. 0 (north) .. +180 (south via east)
    float elevationDeg = 0;
};

// The points of umgebung.dat in file order, or nothing when the file cannot be opened.
// A line that does not start with two numbers is skipped; text after them is ignored.
std::optional<std::vector<HorizonPoint>> readHorizonProfile();
// Whether umgebung.dat can be opened now.
bool horizonProfileOpens();

}  // namespace files
