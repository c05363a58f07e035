#include "graphics/map_background.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "graphics/map_projection.h"

namespace graphics {

namespace {

constexpr int kPlaceFontSize = 2;
constexpr long double kMapLeft = 10, kMapTop = 5, kMapWidth = 600, kMapHeight = 350;

// A point of a map object on the map, before the whole pixel is taken: u from the map's
// left edge, v from its top. The object keeps the shape the file gives it; nothing is
// wrapped point by point, so an outline that runs past 180 degrees stays one piece.
struct MapVertex {
    long double u, v;
};

std::optional<MapVertex> placeOnMap(const files::MapPoint& point) {
    const long double negatedLongitude = point.negatedLongitudeDeg;
    const long double latitude = point.latitudeDeg;
    if (!std::isfinite(negatedLongitude) || !std::isfinite(latitude)) return std::nullopt;
    return MapVertex{(180 - negatedLongitude) * kMapWidth / 360,
                     (90 - latitude) * kMapHeight / 180};
}

// One side of the map: what lies on it, and where an edge crosses it.
struct MapSide {
    bool vertical;      // a side of constant u
    long double at;     // its u or v
    bool keepsGreater;  // the map lies on the greater side

    bool holds(const MapVertex& p) const {
        const long double c = vertical ? p.u : p.v;
        return keepsGreater ? c >= at : c <= at;
    }
    MapVertex crossing(const MapVertex& a, const MapVertex& b) const {
        const long double t = vertical ? (at - a.u) / (b.u - a.u) : (at - a.v) / (b.v - a.v);
        return vertical ? MapVertex{at, a.v + t * (b.v - a.v)}
                        : MapVertex{a.u + t * (b.u - a.u), at};
    }
};

constexpr MapSide kMapSides[] = {
    {true, 0, true}, {true, kMapWidth, false}, {false, 0, true}, {false, kMapHeight, false}};

// The closed outline cut to the map, side by side (a polygon clipped to a rectangle).
std::vector<MapVertex> clipClosed(std::vector<MapVertex> outline) {
    std::vector<MapVertex> cut;
    for (const MapSide& side : kMapSides) {
        cut.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const MapVertex& a = outline[i];
            const MapVertex& b = outline[(i + 1) % outline.size()];
            if (side.holds(a)) cut.push_back(a);
            if (side.holds(a) != side.holds(b)) cut.push_back(side.crossing(a, b));
        }
        outline.swap(cut);
    }
    return outline;
}

// The part of the segment from a to b on the map, if any.
std::optional<std::pair<MapVertex, MapVertex>> clipSegment(MapVertex a, MapVertex b) {
    for (const MapSide& side : kMapSides) {
        const bool aIn = side.holds(a), bIn = side.holds(b);
        if (!aIn && !bIn) return std::nullopt;
        if (!aIn) a = side.crossing(a, b);
        if (!bIn) b = side.crossing(a, b);
    }
    return std::pair{a, b};
}

// Inside the map every coordinate is small: the whole pixel is the plain formula's.
PixelPoint pixelOf(const MapVertex& p) {
    return {wholePixel(p.u) + int(kMapLeft), wholePixel(p.v) + int(kMapTop)};
}

bool onMap(const MapVertex& p) {
    return std::ranges::all_of(kMapSides, [&](const MapSide& side) { return side.holds(p); });
}

void drawObject(Canvas& canvas, const std::vector<MapVertex>& outline, std::uint8_t colour,
                bool filled, std::vector<PixelPoint>& pixels) {
    pixels.clear();
    // Cutting changes nothing of an object wholly on the map (most of them): it is drawn as it is.
    if (std::ranges::all_of(outline, onMap)) {
        for (const MapVertex& p : outline) pixels.push_back(pixelOf(p));
        if (filled) {
            canvas.fb.fillPolygon(pixels, colour);
            pixels.push_back(pixels.front());
        }
        if (pixels.size() == 1)
            canvas.fb.setPixel(pixels[0].x, pixels[0].y, colour);
        else if (filled)
            canvas.fb.polyline(pixels, colour);
        else
            for (std::size_t i = 1; i < pixels.size(); ++i)
                canvas.fb.line(pixels[i - 1].x, pixels[i - 1].y, pixels[i].x, pixels[i].y, colour);
        return;
    }
    if (filled) {
        for (const MapVertex& p : clipClosed(outline)) pixels.push_back(pixelOf(p));
        if (pixels.empty()) return;
        canvas.fb.fillPolygon(pixels, colour);
        pixels.push_back(pixels.front());
        canvas.fb.polyline(pixels, colour);
        return;
    }
    if (outline.size() == 1) {
        if (clipSegment(outline[0], outline[0])) {
            const PixelPoint p = pixelOf(outline[0]);
            canvas.fb.setPixel(p.x, p.y, colour);
        }
        return;
    }
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (const auto piece = clipSegment(outline[i - 1], outline[i])) {
            const PixelPoint a = pixelOf(piece->first), b = pixelOf(piece->second);
            canvas.fb.line(a.x, a.y, b.x, b.y, colour);
        }
}

// Each object where the file places it, cut at the map's edges; an object reaching past
// 180 degrees east or west is drawn once more 360 degrees over, so that the part beyond
// one edge shows at the other, cut there as well: no line ever runs across the map.
void drawObjects(Canvas& canvas, const std::vector<files::MapObject>& objects, Color colour,
                 bool filled, std::vector<PixelPoint>& pixels) {
    std::vector<MapVertex> outline;
    for (const auto& object : objects) {
        outline.clear();
        for (const auto& point : object.points)
            if (const auto p = placeOnMap(point)) outline.push_back(*p);
        if (outline.empty()) continue;
        const auto [least, most] =
            std::minmax_element(outline.begin(), outline.end(),
                                [](const MapVertex& a, const MapVertex& b) { return a.u < b.u; });
        const bool pastWest = least->u<0, pastEast = most->u> kMapWidth;
        drawObject(canvas, outline, canvas(colour), filled, pixels);
        for (const auto& [beyond, shift] :
             {std::pair{pastEast, -kMapWidth}, {pastWest, kMapWidth}}) {
            if (!beyond) continue;
            std::vector<MapVertex> moved = outline;
            for (MapVertex& p : moved) p.u += shift;
            drawObject(canvas, moved, canvas(colour), filled, pixels);
        }
    }
}

}  // namespace

void drawMapBackground(Canvas& canvas, GraphicsCursor& cursor, const MapScene& scene) {
    auto& fb = canvas.fb;
    drawScreenBackground(canvas, scene.settings, true, scene.predicting);

    std::vector<PixelPoint> pixels;
    pixels.reserve(files::kMaxMapPoints + 1);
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

    fb.line(10, 180, 610, 180, canvas(Color::Blue), platform::LineStyle::Dotted);
    fb.line(310, 5, 310, 355, canvas(Color::Blue), platform::LineStyle::Dotted);

    for (int k = 1; k <= 2; ++k) {
        const auto& o = scene.observers[std::size_t(k)];
        const auto p = projectMap(o.longitude, o.latitude);
        if (!p) continue;
        fb.setPixel(p->x, p->y, canvas(Color::Yellow));
        fb.circle(p->x, p->y, 1, canvas(Color::LightRed));
    }

    drawMapFooter(canvas, scene);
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
