/*
 * Moves the satellite symbol, its track, the footprint, the terminator and the sun mark across a
 * map that is already drawn. A pass first computes what is new, then takes the changed items off
 * and puts them on again; MapViewState carries between passes what is needed to undo the drawing.
 * Symbol, mark and terminator are exclusive-or drawings, which a second identical drawing removes,
 * while the footprint overwrites pixels and has to keep their old colours. Once the background has
 * been redrawn, restoreMovingItems must run before the next updateMapView, because the stored
 * state would otherwise describe pixels that are gone.
 */
#include "graphics/map_view.h"

#include <cmath>
#include <numbers>

#include "graphics/map_projection.h"
#include "graphics/outline.h"

namespace graphics {

namespace {

constexpr long double kDegToRad = std::numbers::pi_v<long double> / 180;
// The image's top left lies 12 pixels left of the satellite's pixel and 7 above it: a satellite at
// (310, 180) puts it at (298, 173).
constexpr int kSymbolDx = 12, kSymbolDy = 7;
constexpr int kMarkHalf = 5;

// Draws or removes: the same call at the same place undoes itself, so symbolShown has to tell the
// caller which of the two it will be.
void putSymbol(Canvas& canvas, const SymbolImages& symbols, platform::PixelPoint p) {
    canvas.fb.putImage(p.x - kSymbolDx, p.y - kSymbolDy, symbols.satellite, platform::PutRule::Xor);
}

void putSunMark(Canvas& canvas, const SymbolImages& symbols, platform::PixelPoint p) {
    canvas.fb.putImage(p.x - kMarkHalf, p.y - kMarkHalf, symbols.sunMark, platform::PutRule::Xor);
}

// Erasing works only with the value used for drawing, so settings.mono must not change while a
// terminator is on the screen.
std::uint8_t terminatorValue(const state::Settings& settings) {
    return settings.mono ? 15 : 2;
}

// Toggles the three pixels of every point whose colour is not Yellow, Red or White, and
// records each toggled pixel so that erasing undoes exactly these.
void drawTerminator(Canvas& canvas, MapViewState& view, const state::Settings& settings) {
    const std::uint8_t value = terminatorValue(settings);
    view.terminatorToggled.clear();
    for (const auto& p : view.terminator)
        for (const int dx : {0, 1, -1}) {
            // Neighbouring points can share pixels: points at x 100 and 101 on one row both reach
            // 100 and 101. Such a pixel may be toggled and recorded twice, and erasing then
            // toggles it twice as well.
            const int x = p.x + dx;
            const std::uint8_t c = canvas.fb.pixel(x, p.y);
            if (c == canvas(Color::Yellow) || c == canvas(Color::Red) || c == canvas(Color::White))
                continue;
            canvas.fb.xorPixel(x, p.y, value);
            view.terminatorToggled.push_back({x, p.y});
        }
    view.terminatorShown = true;
}

void eraseTerminator(Canvas& canvas, MapViewState& view, const state::Settings& settings) {
    if (!view.terminatorShown) return;
    const std::uint8_t value = terminatorValue(settings);
    // Goes by the record and not by the colours, which may differ by now from those the drawing
    // tested.
    for (auto it = view.terminatorToggled.rbegin(); it != view.terminatorToggled.rend(); ++it)
        canvas.fb.xorPixel(it->x, it->y, value);
    view.terminatorToggled.clear();
    view.terminatorShown = false;
}

// Sets White every point whose colour is not Black, LightCyan or Blue (the terminator's
// colours over land and sea, and the grid), saving what it covers.
void drawFootprint(Canvas& canvas, MapViewState& view) {
    view.footprintSaved.clear();
    const std::uint8_t white = canvas(Color::White);
    for (const auto& p : view.footprint) {
        const std::uint8_t c = canvas.fb.pixel(p.x, p.y);
        if (c == canvas(Color::Black) || c == canvas(Color::LightCyan) || c == canvas(Color::Blue))
            continue;
        if (p.x < 0 || p.x >= platform::kGraphicsWidth || p.y < 0 ||
            p.y >= platform::kGraphicsHeight)
            continue;
        view.footprintSaved.push_back({p, c});
        canvas.fb.setPixel(p.x, p.y, white);
    }
    view.footprintShown = true;
}

void eraseFootprint(Canvas& canvas, MapViewState& view) {
    if (!view.footprintShown) return;
    // Backwards, because a pixel hit by two points is saved twice, first with its map colour and
    // then with the White just set. Restoring in forward order would end on White.
    for (auto it = view.footprintSaved.rbegin(); it != view.footprintSaved.rend(); ++it)
        canvas.fb.setPixel(it->at.x, it->at.y, it->colour);
    view.footprintSaved.clear();
    view.footprintShown = false;
}

std::vector<platform::PixelPoint> outlinePixels(const std::vector<OutlinePoint>& outline) {
    std::vector<platform::PixelPoint> pixels;
    pixels.reserve(outline.size());
    for (const auto& o : outline) pixels.push_back(outlinePixel(o));
    return pixels;
}

}  // namespace

// Everything is computed first, while the old items still stand and followMouse may run, and only
// then is the screen touched. A sub-point that is not a number ends the pass before any state
// changes.
void updateMapView(Canvas& canvas, MapViewState& view, const SymbolImages& symbols,
                   const MapScene& scene, const MapPass& pass,
                   const std::function<void()>& followMouse) {
    const state::Settings& settings = scene.settings;
    const orbit::SatState& sat = pass.satellite;
    const auto here = projectMap(sat.subLongitude, sat.subLatitude);
    if (!here) return;
    // Compared as pixels, and one pixel is 0.6 degrees of longitude, so a smaller movement may
    // cause no redraw.
    const bool moved = view.firstPass || !(*here == view.previous);
    const bool redraw = moved || view.footprintRedrawPending;

    // New footprint points, when the satellite moved or the picture was drawn afresh.
    const bool newFootprint = settings.footprintOn && redraw;
    // Stays empty for a satellite at or below the surface; newFootprint is still true then, so the
    // empty list replaces the old points further down.
    std::vector<platform::PixelPoint> footprint;
    // A satellite not above the surface (decayed) has no footprint.
    const long double heightKm = kilometres(sat.height, settings.milesOn);
    if (newFootprint && heightKm > 0) {
        const long double distanceKm = heightKm + kEarthRadiusKm;
        footprint =
            outlinePixels(computeOutline(sat.subLongitude * kDegToRad, sat.subLatitude * kDegToRad,
                                         distanceKm, settings.footprintPoints, followMouse));
    }

    // The terminator keeps its own 3-minute rule, whether the footprint is on or not.
    bool newTerminator = false;
    std::vector<platform::PixelPoint> terminator;
    platform::PixelPoint subSolar{};
    // The absolute difference also catches a clock that was set back by three minutes or more.
    if (settings.terminatorOn &&
        (view.lastTerminatorTime == 0 ||
         std::fabs(pass.now - view.lastTerminatorTime) >= kTerminatorPeriodDays)) {
        view.lastTerminatorTime = pass.now;
        const long double distanceKm =
            kilometres(pass.sun.height, settings.milesOn) + kEarthRadiusKm;
        terminator = outlinePixels(computeOutline(pass.sun.subLongitude * kDegToRad,
                                                  pass.sun.subLatitude * kDegToRad, distanceKm,
                                                  kTerminatorPoints, followMouse));
        // Without a pixel for the sub-solar point newTerminator stays false, and the old
        // terminator and mark remain as they are.
        if (const auto p = projectMap(pass.sun.subLongitude, pass.sun.subLatitude)) {
            subSolar = *p;
            newTerminator = true;
        }
    }

    const bool footprintWanted = settings.footprintOn;
    // The last term lets a pass run just to remove a footprint that has been switched off.
    const bool anyChange = redraw || newTerminator || (view.footprintShown && !footprintWanted);
    if (!anyChange) return;

    // Take off, top layer first.
    eraseFootprint(canvas, view);
    // The footprint has to be off by now: its saved colours can include terminator and symbol
    // pixels, and restoring them after those items were erased would bring the pixels back.
    if (newTerminator) {
        eraseTerminator(canvas, view, settings);
        if (view.sunMarkShown) putSunMark(canvas, symbols, view.sunMark);
        view.sunMarkShown = false;
    }
    if (redraw) {
        // view.previous still holds the place of the last drawing here, so it must not be updated
        // before this call.
        if (view.symbolShown) putSymbol(canvas, symbols, view.previous);
        view.symbolShown = false;
        // The track is set into the map while the symbol is off. Under a shown symbol, the later
        // removal would exclusive-or these pixels into other colours.
        if (settings.trackOn) {
            const Color ring =
                sat.elevation >= 0 ? Color::White : (settings.mono ? Color::Black : Color::Red);
            canvas.fb.setPixel(here->x, here->y, canvas(Color::Red));
            canvas.fb.circle(here->x, here->y, 1, canvas(ring));
            canvas.fb.setPixel(here->x, here->y, canvas(Color::Yellow));
        }
        // The symbol may have covered the footer: redraw it while no symbol is on it.
        if (inFooterArea(here->x, here->y) ||
            (!view.firstPass && inFooterArea(view.previous.x, view.previous.y)))
            drawMapFooter(canvas, scene);
        putSymbol(canvas, symbols, *here);
        view.symbolShown = true;
    }

    // Put on, bottom layer first.
    if (newTerminator) {
        // Kept for the erasing call, which must hit the same pixels.
        view.sunMark = subSolar;
        putSunMark(canvas, symbols, view.sunMark);
        view.sunMarkShown = true;
        view.terminator = std::move(terminator);
        drawTerminator(canvas, view, settings);
    }
    // When only the terminator changed, the stored points are drawn again, since the footprint was
    // taken off above in any case.
    if (newFootprint) view.footprint = std::move(footprint);
    if (footprintWanted) drawFootprint(canvas, view);

    view.previous = *here;
    view.firstPass = false;
    view.footprintRedrawPending = false;
}

void restoreMovingItems(Canvas& canvas, MapViewState& view, const SymbolImages& symbols,
                        const state::Settings& settings) {
    // Forgotten, not erased: the fresh picture does not contain these pixels, and restoring saved
    // colours would paint old ones into it.
    view.footprintShown = false;
    view.footprintSaved.clear();
    view.footprintRedrawPending = settings.footprintOn;
    view.symbolShown = false;
    if (!view.firstPass) {
        putSymbol(canvas, symbols, view.previous);
        view.symbolShown = true;
    }
    view.terminatorShown = false;
    view.terminatorToggled.clear();
    view.sunMarkShown = false;
    if (settings.terminatorOn && !view.terminator.empty()) {
        putSunMark(canvas, symbols, view.sunMark);
        view.sunMarkShown = true;
        drawTerminator(canvas, view, settings);
    }
    // Makes the next pass compute anew; the flags and the record set just above let it erase what
    // was put on here.
    view.lastTerminatorTime = 0;
}

// Gets no canvas and so only forgets: a terminator or mark still on the screen would stay there,
// with nothing left to undo it.
void restartTerminator(MapViewState& view) {
    view.terminator.clear();
    view.terminatorToggled.clear();
    view.terminatorShown = false;
    view.sunMarkShown = false;
    view.lastTerminatorTime = 0;
}

}  // namespace graphics
