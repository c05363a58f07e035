/*
 * Adds the satellite's path and moves the sun symbol in the horizon view. Path dots are set and
 * stay as a trail, while the sun is an exclusive-or image that is removed at its stored place
 * before it is drawn elsewhere.
 */
#include "graphics/sky_view.h"

#include "graphics/map_projection.h"

namespace graphics {

namespace {
constexpr long double kPathFromDeg = -3;
constexpr long double kSunFromDeg = -7;
constexpr std::uint8_t kPathCentre = 14;  // Yellow, not remapped by the monochrome scheme
}  // namespace

void updateSkySatellite(Canvas& canvas, SkyViewState& sky, const orbit::SatState& satellite) {
    // The negated test also turns away an elevation that is not a number.
    if (!(satellite.elevation > kPathFromDeg)) return;
    const auto p = projectSky(satellite.azimuth, satellite.elevation);
    if (!p) return;
    const Color ring = satellite.elevation < 0 ? Color::LightMagenta : Color::LightRed;
    canvas.fb.circle(p->x, p->y, 1, canvas(ring));
    canvas.fb.setPixel(p->x, p->y, kPathCentre);
    sky.satellitePixel = *p;
}

void updateSkySun(Canvas& canvas, SkyViewState& sky, const SymbolImages& symbols,
                  const orbit::SatState& sun) {
    // Below -7 degrees nothing is touched, so the symbol stays where it was last put.
    if (!(sun.elevation >= kSunFromDeg)) return;
    const auto p = sunSymbolPlace(sun.azimuth, sun.elevation);
    // An unchanged pixel needs no drawing; one more exclusive-or there would remove the symbol.
    if (!p || (sky.sunPlaced && *p == sky.sunPlace)) return;
    if (sky.sunPlaced)
        canvas.fb.putImage(sky.sunPlace.x, sky.sunPlace.y, symbols.sunSymbol,
                           platform::PutRule::Xor);
    canvas.fb.putImage(p->x, p->y, symbols.sunSymbol, platform::PutRule::Xor);
    sky.sunPlace = *p;
    sky.sunPlaced = true;
}

void updateSkyView(Canvas& canvas, SkyViewState& sky, const SymbolImages& symbols,
                   const orbit::SatState& satellite, const orbit::SatState& sun) {
    updateSkySatellite(canvas, sky, satellite);
    updateSkySun(canvas, sky, symbols, sun);
}

}  // namespace graphics
