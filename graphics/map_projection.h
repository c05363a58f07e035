// Where longitudes, latitudes, azimuths and elevations fall on the 640 x 480 screen. Every
// input is normalised (longitudes and azimuths wrapped by 360 degrees) and clamped
// (latitudes and elevations) before it becomes a pixel number, so values read from
// WELT.MAP or umgebung.dat, up to the float maximum, give pixels near the picture.
#pragma once

#include <optional>

#include "files/world_map.h"
#include "platform/framebuffer.h"
#include "platform/whole_pixels.h"

namespace graphics {

using platform::PixelPoint;

// The map: longitude -180 at x 10, 0 at 310, +180 at 610; latitude 90 at y 5, -90 at 355.
// Nothing for a coordinate that is not a number.
std::optional<PixelPoint> projectMap(long double longitudeEastDeg, long double latitudeDeg);
// A point of WELT.MAP, whose longitude is kept negated.
std::optional<PixelPoint> projectMapPoint(const files::MapPoint& point);

// A pixel coordinate: x cut towards zero (for |x| below 2^31).
inline int wholePixel(long double x) {
    return int(platform::truncatedWhole(x));
}

// The point of the map under a pixel, the inverse of projectMap; formed so that a pixel
// on a whole degree (x 400 is 54 E) gives that degree exactly.
struct MapPosition {
    long double longitudeEastDeg = 0, latitudeDeg = 0;
};
MapPosition mapPositionAt(int x, int y);

// The sky: north at x 310, east 460, west 160, south at both ends; elevation 0 at y 320.
std::optional<PixelPoint> projectSky(long double azimuthDeg, long double elevationDeg);
// The skyline of umgebung.dat: azimuth -180 .. 180 from the left end, no 5-pixel offset in y.
std::optional<PixelPoint> projectSkyline(long double azimuthDeg, long double elevationDeg);
// The sun symbol's top left in the sky: the sky projection without its 10 and 5 pixel offsets.
std::optional<PixelPoint> sunSymbolPlace(long double azimuthDeg, long double elevationDeg);

}  // namespace graphics
