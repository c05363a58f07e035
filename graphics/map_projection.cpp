/*
 * Converts positions on the globe and in the sky to screen pixels, and map pixels back to degrees.
 * Each forward projection refuses non-finite input, brings the angles into range, scales them,
 * cuts to whole pixels and adds any offset. No state is kept between calls.
 */
#include "graphics/map_projection.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// map_background.cpp holds its own copy of these four numbers; change both together, or the land
// shifts against the stations.
constexpr long double kMapLeft = 10, kMapTop = 5;
constexpr long double kMapWidth = 600, kMapHeight = 350;

// Into [-180, 180]; the two edges themselves stay where they are.
long double wrapLongitude(long double deg) {
    // Without this return +180 would wrap to -180 and jump from x 610 to x 10.
    if (deg >= -180 && deg <= 180) return deg;
    long double wrapped = std::fmod(deg + 180, 360.0L);
    if (wrapped < 0) wrapped += 360;
    return wrapped - 180;
}

// Into [0, 360).
long double wrapAzimuth(long double deg) {
    long double wrapped = std::fmod(deg, 360.0L);
    if (wrapped < 0) wrapped += 360;
    // A tiny negative remainder plus 360 can round to exactly 360.
    return wrapped >= 360 ? 0 : wrapped;
}

// Asked before any wrapping, since fmod of an infinity is NaN and clamp lets NaN through.
bool finite(long double a, long double b) {
    return std::isfinite(a) && std::isfinite(b);
}

long double skyX(long double azimuthDeg) {
    const long double a = wrapAzimuth(azimuthDeg);
    // South itself stays at the right end (180 gives 600); just beyond it the scale restarts at 0,
    // so 270 gives 150.
    return a <= 180 ? a * 300 / 180 + 300 : (a - 180) * 300 / 180;
}

long double skyY(long double elevationDeg) {
    // Elevation 0 gives 315, 90 gives 52.5.
    return (1 - std::clamp(elevationDeg, -90.0L, 90.0L) / 120) * 350 - 35;
}

}  // namespace

std::optional<PixelPoint> projectMap(long double longitudeEastDeg, long double latitudeDeg) {
    if (!finite(longitudeEastDeg, latitudeDeg)) return std::nullopt;
    const long double lon = wrapLongitude(longitudeEastDeg);
    const long double lat = std::clamp(latitudeDeg, -90.0L, 90.0L);
    return PixelPoint{wholePixel((180 + lon) * kMapWidth / 360) + int(kMapLeft),
                      wholePixel((90 - lat) * kMapHeight / 180) + int(kMapTop)};
}

// Pixels off the map are not refused: x 0 gives -186 degrees.
MapPosition mapPositionAt(int x, int y) {
    // Multiplied before dividing: (x - 10) * 360 is exact, so the quotient is exact whenever
    // it is whole.
    return {(x - kMapLeft) * 360 / kMapWidth - 180, 90 - (y - kMapTop) * 180 / kMapHeight};
}

std::optional<PixelPoint> projectMapPoint(const files::MapPoint& point) {
    return projectMap(-(long double)point.negatedLongitudeDeg, point.latitudeDeg);
}

std::optional<PixelPoint> projectSky(long double azimuthDeg, long double elevationDeg) {
    if (!finite(azimuthDeg, elevationDeg)) return std::nullopt;
    return PixelPoint{wholePixel(skyX(azimuthDeg)) + 10, wholePixel(skyY(elevationDeg)) + 5};
}

std::optional<PixelPoint> projectSkyline(long double azimuthDeg, long double elevationDeg) {
    if (!finite(azimuthDeg, elevationDeg)) return std::nullopt;
    // Clamped, not wrapped: 190 stays at the right end, x 610.
    const long double a = std::clamp(azimuthDeg, -180.0L, 180.0L);
    return PixelPoint{wholePixel(a * 600 / 360 + 300) + 10, wholePixel(skyY(elevationDeg))};
}

std::optional<PixelPoint> sunSymbolPlace(long double azimuthDeg, long double elevationDeg) {
    if (!finite(azimuthDeg, elevationDeg)) return std::nullopt;
    return PixelPoint{wholePixel(skyX(azimuthDeg)), wholePixel(skyY(elevationDeg))};
}

}  // namespace graphics
