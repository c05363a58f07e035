/*
 * Builds the whole horizon picture anew: background, compass and elevation scales, skyline, then
 * sun symbol and cursor. It reads the sky state without changing it, so updateSkySun can go on
 * from the stored sun place.
 */
#include "graphics/sky_background.h"

#include <cmath>
#include <string>

#include "graphics/map_projection.h"
#include "graphics/screen_layout.h"
#include "platform/cp437.h"

namespace graphics {

using namespace platform::literals;

void drawSkyBackground(Canvas& canvas, GraphicsCursor& cursor, const SymbolImages& symbols,
                       const SkyViewState& sky, const SkyScene& scene) {
    auto& fb = canvas.fb;
    drawScreenBackground(canvas, scene.settings, false, scene.predicting, scene.rotorLabel);

    const std::uint8_t green = canvas(Color::LightGreen);
    const std::uint8_t white = canvas(Color::White);
    fb.line(10, 320, 610, 320, green);
    // A quarter turn is 150 pixels; the end marks stand one pixel inside the picture's edges.
    for (const int x : {11, 160, 310, 460, 609}) fb.line(x, 315, x, 325, green);
    for (const int x : {85, 235, 385, 535}) fb.line(x, 317, x, 324, green);

    fb.text(12, 335, "180°"_cp, white);
    fb.text(144, 335, "270°"_cp, white);
    fb.text(302, 335, "0°"_cp, white);
    fb.text(448, 335, "90°"_cp, white);
    fb.text(578, 335, "180°"_cp, white);
    fb.text(20, 345, "S", white);
    fb.text(152, 345, "W", white);
    fb.text(306, 345, "N", white);
    fb.text(456, 345, scene.settings.english ? "E" : "O", white);
    fb.text(594, 345, "S", white);

    fb.line(310, 320, 310, 8, green);
    for (int i = 1; i <= 9; ++i) {
        // Ten degrees are about 29 pixels: for 30 degrees, 0.75 * 350 - 35 is 227.5, cut to 227,
        // giving y 232.
        const int y = int(std::trunc((1 - i / 12.0L) * 350 - 35)) + 5;
        fb.line(305, y, 315, y, green);
        const int textY = int(std::trunc((1 - i / 12.0L) * 350 - 37)) + 5;
        fb.text(320, textY, std::to_string(i * 10) + std::string("°"_cp), white);
    }

    if (scene.skyline) {
        // Starts and ends on the horizon one pixel outside the picture; a skyline without points
        // gives a flat line.
        platform::PixelPoint from{9, 320};
        for (const auto& point : *scene.skyline) {
            const auto to = projectSkyline(point.azimuthDeg, point.elevationDeg);
            // A point without a pixel is left out, and the next line joins its neighbours.
            if (!to) continue;
            fb.line(from.x, from.y, to->x, to->y, white);
            from = *to;
        }
        fb.line(from.x, from.y, 611, 320, white);
    }

    if (sky.sunPlaced)
        fb.putImage(sky.sunPlace.x, sky.sunPlace.y, symbols.sunSymbol, platform::PutRule::Xor);
    // One toggle, not a pair, because clearing the screen has removed the old cursor.
    toggleCursor(canvas, cursor);
}

}  // namespace graphics
