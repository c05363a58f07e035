/*
 * Paints the whole world map picture in layers, later ones covering earlier ones: background,
 * land, waters, named places, grid, stations, footer and at last the cursor. Positions in degrees
 * go through the map projection, and a point it cannot place is left out.
 */
#include "graphics/map_background.h"

#include <vector>

#include "graphics/map_projection.h"

namespace graphics {

namespace {

constexpr int kPlaceFontSize = 2;

void drawObjects(Canvas& canvas, const std::vector<state::MapObject>& objects, Color colour,
                 bool filled, std::vector<PixelPoint>& pixels) {
    for (const auto& object : objects) {
        pixels.clear();
        for (const auto& point : object.points)
            if (const auto p = projectMapPoint(point)) pixels.push_back(*p);
        // Without this an object with no usable point would reach front() on an empty list.
        if (pixels.empty()) continue;
        if (filled) {
            canvas.fb.fillPolygon(pixels, canvas(colour));
            // Repeats the first point so that the outline closes; rivers stay open.
            pixels.push_back(pixels.front());
        }
        canvas.fb.polyline(pixels, canvas(colour));
    }
}

}  // namespace

void drawMapBackground(Canvas& canvas, GraphicsCursor& cursor, const MapScene& scene) {
    auto& fb = canvas.fb;
    drawScreenBackground(canvas, scene.settings, true, scene.predicting);

    std::vector<PixelPoint> pixels;
    // One buffer serves all objects; the extra place is for the closing point.
    pixels.reserve(state::kMaxMapPoints + 1);
    drawObjects(canvas, scene.map.landAreas, Color::Green, true, pixels);
    drawObjects(canvas, scene.map.waterAreas, Color::LightBlue, true, pixels);
    drawObjects(canvas, scene.map.waterLines, Color::LightBlue, false, pixels);

    for (const auto& site : scene.settings.qthList) {
        const auto p = projectMap(site.longitudeDeg, site.latitudeDeg);
        if (!p) continue;
        fb.strokeText(p->x + 4, p->y - 3, site.name, canvas(Color::White), kPlaceFontSize);
        fb.setPixel(p->x, p->y, canvas(Color::Yellow));
        fb.circle(p->x, p->y, 1, canvas(Color::White));
    }

    // The equator and the zero meridian: latitude 0 projects to y = 180, longitude 0 to x = 310.
    fb.line(10, 180, 610, 180, canvas(Color::Blue), platform::LineStyle::Dotted);
    fb.line(310, 5, 310, 355, canvas(Color::Blue), platform::LineStyle::Dotted);

    // Entry 0 of the observers is no station of this view.
    for (int k = 1; k <= 2; ++k) {
        const auto& o = scene.observers[std::size_t(k)];
        const auto p = projectMap(o.longitude, o.latitude);
        if (!p) continue;
        fb.setPixel(p->x, p->y, canvas(Color::Yellow));
        fb.circle(p->x, p->y, 1, canvas(Color::LightRed));
    }

    drawMapFooter(canvas, scene);
    // Must stay last: anything drawn over the cross would keep it from being erased cleanly.
    toggleCursor(canvas, cursor);
}

void drawMapFooter(Canvas& canvas, const MapScene& scene) {
    const std::string text = scene.settings.locator + " - " + scene.settings.locator2 + " (" +
                             scene.observers[2].siteName + ")";
    canvas.fb.text(25, 345, text, canvas(Color::Red));
}

bool inFooterArea(int x, int y) {
    return 14 < x && x < 320 && y > 340;
}

}  // namespace graphics
