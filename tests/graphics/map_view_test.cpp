// The map's moving items leave no stale pixels: after any sequence of passes the picture is
// the one a single pass draws on the fresh background.
#include "graphics/map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/sky_background.h"
#include "graphics/sky_view.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

class MapView : public testing_graphics::SampleScene {
  protected:
    // The track keeps marks of earlier passes, which a single pass on a fresh background can't
    // draw, so it would break the comparison.
    MapView() { s.settings.trackOn = false; }

    void background(platform::Framebuffer& target) {
        // Shares the fixture's colours, so a mono case gets a mono reference.
        graphics::Canvas c{target, canvas.colors};
        graphics::drawMapBackground(c, cursor, mapScene());
    }
    // The picture one pass at t draws on a fresh background.
    platform::Framebuffer freshPicture(const orbit::SatState& sat, const orbit::SatState& sun,
                                       long double t) {
        platform::Framebuffer target;
        background(target);
        graphics::Canvas c{target, canvas.colors};
        // A new view knows of no earlier pass, so the reference holds the items of this pass
        // alone.
        graphics::MapViewState view;
        graphics::updateMapView(c, view, symbols, mapScene(), {sat, sun, t});
        return target;
    }
    // Places a satellite by hand, in degrees and, unless milesOn is set, kilometres; the fields
    // not named here keep their defaults.
    orbit::SatState at(long double lonDeg, long double latDeg, long double heightKm = 800) {
        orbit::SatState sat;
        sat.subLongitude = lonDeg;
        sat.subLatitude = latDeg;
        sat.height = heightKm;
        return sat;
    }
};

TEST_F(MapView, PassesLeaveOnlyTheLastPassesItems) {
    struct Case {
        bool mono, footprint, terminator;
    } cases[] = {
        {false, true, true}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        s.settings.mono = c.mono;
        // Back to the plain 16 colours, since applyMonoScheme changes the map in place and no case
        // may inherit it from the one before.
        canvas.colors = graphics::ColorMap{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        if (c.mono) graphics::applyMonoScheme(canvas.colors);
        makeSymbols();
        s.settings.footprintOn = c.footprint;
        s.settings.terminatorOn = c.terminator;
        background(fb);
        graphics::MapViewState view;
        long double t = t0;
        // Four-minute steps over two orbits: every pass also draws a new terminator.
        for (int step = 0; step < 50; ++step, t += 4 / 1440.0L) {
            propagateAt(t);
            graphics::updateMapView(canvas, view, symbols, mapScene(), {s.sat, s.sun, t});
        }
        // The loop leaves t one step too far; the last pass was drawn 49 * 4 = 196 minutes after
        // t0, and s.sat and s.sun still belong to that moment.
        t -= 4 / 1440.0L;
        EXPECT_EQ(fb, freshPicture(s.sat, s.sun, t))
            << "mono " << c.mono << " footprint " << c.footprint << " terminator " << c.terminator;
    }
}

TEST_F(MapView, SymbolAndTrackOverTheFooterLeaveTheFooterWhole) {
    makeSymbols();
    s.settings.terminatorOn = false;
    s.settings.footprintOn = false;
    s.settings.trackOn = true;
    background(fb);
    graphics::MapViewState view;
    propagateAt(t0);
    // Along the footer's line in steps of about one character, then away north.
    for (long double lon = -172; lon <= -80; lon += 4.8L)
        graphics::updateMapView(canvas, view, symbols, mapScene(), {at(lon, -86.5L), s.sun, t0});
    // 4.8 degrees are 8 pixels at 600 pixels for 360 degrees, and latitude -86.5 is row 348. This
    // last pass takes the symbol off the footer, leaving the track behind.
    graphics::updateMapView(canvas, view, symbols, mapScene(), {at(20, 40), s.sun, t0});
    // The footer alone on an empty framebuffer serves as a mask: each pixel that isn't 0 belongs
    // to the text and has to show colour 4 in the real picture. Pixels between the letters aren't
    // checked, as the track may show there.
    platform::Framebuffer footer;
    graphics::Canvas c{footer, canvas.colors};
    graphics::drawMapFooter(c, mapScene());
    int glyphPixels = 0;
    for (int y = 340; y < 360; ++y)
        for (int x = 0; x < 320; ++x)
            if (footer.pixel(x, y) != 0) {
                ++glyphPixels;
                EXPECT_EQ(fb.pixel(x, y), 4) << x << "," << y;
            }
    // Guards against an empty mask, with which the loop would check nothing.
    EXPECT_GT(glyphPixels, 100);
}

TEST_F(MapView, TerminatorFollowsItsOwnRuleWithTheFootprintOffAndTheSatelliteStill) {
    makeSymbols();
    s.settings.footprintOn = false;
    background(fb);
    graphics::MapViewState view;
    // With the satellite at rest and no footprint, a change in the picture comes from the
    // terminator.
    const orbit::SatState still = at(10, 50);
    propagateAt(t0);
    graphics::updateMapView(canvas, view, symbols, mapScene(), {still, s.sun, t0});
    const platform::Framebuffer first = fb;
    const long double later = t0 + 0.1L;  // 2.4 hours: the night has moved
    // The Sun is moved as well, so the unchanged picture shows that a new Sun position alone
    // doesn't bring a new terminator.
    propagateAt(t0 + 1 / 1440.0L);
    graphics::updateMapView(canvas, view, symbols, mapScene(), {still, s.sun, t0 + 1 / 1440.0L});
    EXPECT_EQ(fb, first);  // within three minutes nothing changes
    propagateAt(later);
    graphics::updateMapView(canvas, view, symbols, mapScene(), {still, s.sun, later});
    EXPECT_NE(fb, first);
    EXPECT_EQ(fb, freshPicture(still, s.sun, later));
}

TEST_F(MapView, AFullRedrawForgetsTheOldFootprintAndPutsTheItemsBack) {
    makeSymbols();
    background(fb);
    graphics::MapViewState view;
    long double t = t0;
    for (int step = 0; step < 5; ++step, t += 4 / 1440.0L) {
        propagateAt(t);
        graphics::updateMapView(canvas, view, symbols, mapScene(), {s.sat, s.sun, t});
    }
    // Repainting the background wipes the moving items while view still records them;
    // restoreMovingItems brings the two back into step before the next pass.
    background(fb);
    graphics::restoreMovingItems(canvas, view, symbols, s.settings);
    // t is already one step past the loop, 20 minutes after t0, so this is a new pass with new
    // positions.
    propagateAt(t);
    graphics::updateMapView(canvas, view, symbols, mapScene(), {s.sat, s.sun, t});
    EXPECT_EQ(fb, freshPicture(s.sat, s.sun, t));
}

TEST_F(MapView, NoFootprintForASatelliteNotAboveTheSurfaceAndMilesAreKilometresAgain) {
    makeSymbols();
    s.settings.terminatorOn = false;
    background(fb);
    const platform::Framebuffer empty = fb;
    struct Case {
        long double height;
        bool miles;
        bool footprint;
    } cases[] = {
        {0, false, false}, {-30, false, false}, {800, false, true}, {497.2032L, true, true}};
    // 497.2032 miles are 497.2032 / 0.621504 = 800 km. That case must stay behind the 800 km one,
    // which fills km800 for it.
    platform::Framebuffer km800;
    for (const auto& c : cases) {
        fb = empty;
        s.settings.milesOn = c.miles;
        graphics::MapViewState view;
        graphics::updateMapView(canvas, view, symbols, mapScene(), {at(0, 0, c.height), s.sun, t0});
        // Counts pixels that turned white inside the map. The strip of 12 pixels either side of x
        // 310 is left out, as the symbol stands there; the 800 km circle reaches about 27 degrees
        // or 45 pixels out, well beyond it.
        int white = 0;
        for (int y = 5; y <= 355; ++y)
            for (int x = 10; x <= 610; ++x)
                if (fb.pixel(x, y) == 15 && empty.pixel(x, y) != 15 && std::abs(x - 310) > 12)
                    ++white;
        EXPECT_EQ(white > 0, c.footprint) << c.height;
        if (c.height == 800) km800 = fb;
        if (c.miles) {
            EXPECT_EQ(fb, km800);
        }
    }
}

TEST_F(MapView, HugeAndBrokenCoordinatesStayOnThePicture) {
    // Converting NaN or a value beyond the range of int to an integer is undefined behaviour in
    // C++, so these values have to be held or dropped before they become pixels.
    constexpr float big = std::numeric_limits<float>::max();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    state::MapObject wild;
    wild.points = {{big, big}, {-big, -big}, {nan, 0},   {0, inf},
                   {-inf, 3},  {big, -big},  {1e30f, 45}};
    s.worldMap.landAreas.push_back(wild);
    s.worldMap.waterAreas.push_back(wild);
    s.worldMap.waterLines.push_back(wild);
    s.settings.qthList.push_back({"FAR", big, -big, 0});
    s.settings.qthList.push_back({"NAN", nan, nan, 0});
    s.observers[2].longitude = 1e300L;
    s.observers[2].latitude = -std::numeric_limits<long double>::infinity();
    s.settings.footprintPoints = 255;
    makeSymbols();
    background(fb);
    graphics::MapViewState view;
    propagateAt(t0);
    for (const auto& sat : {at(big, -big, big), at(nan, nan, nan), at(0, 0, -big),
                            at(1e300L, 90, 1e-300L), at(-180, -90, 6e30L)})
        graphics::updateMapView(canvas, view, symbols, mapScene(), {sat, s.sun, t0});
    // A day later the terminator is due again, so the broken Sun position is really used.
    orbit::SatState wildSun = at(inf, nan, -1);
    graphics::updateMapView(canvas, view, symbols, mapScene(), {at(3, 3), wildSun, t0 + 1});

    std::vector<files::HorizonPoint> points = {{-big, big}, {nan, 0}, {big, -big}, {0, inf}};
    const std::optional<std::vector<files::HorizonPoint>> profile = points;
    graphics::SkyViewState sky;
    graphics::drawSkyBackground(canvas, cursor, symbols, sky, {s.settings, profile});
    graphics::updateSkyView(canvas, sky, symbols, at(0, 0), wildSun);
    orbit::SatState wildSat;
    wildSat.azimuth = big;
    wildSat.elevation = big;
    // The same state serves as satellite and Sun, so both meet the huge angles.
    graphics::updateSkyView(canvas, sky, symbols, wildSat, wildSat);
    SUCCEED();  // the sanitizer build checks that no conversion overflowed
}

}  // namespace
