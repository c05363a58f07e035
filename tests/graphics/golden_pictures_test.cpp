// Whole pictures at a frozen clock with the sample station, compared with golden PNGs.
#include <gtest/gtest.h>

#include <string>

#include "graphics/buttons.h"
#include "graphics/map_view.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "graphics/scroll_bar.h"
#include "graphics/sky_background.h"
#include "graphics/sky_view.h"
#include "graphics/text_field.h"
#include "platform/cp437.h"
#include "tests/graphics/golden_image.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using namespace platform::literals;
using graphics::Color;

class GoldenPictures : public testing_graphics::SampleScene {
  protected:
    // Ninety minutes of the ISS, one pass a minute: ground track, footprint, terminator.
    void drawMapPasses() {
        // The symbols come first because drawMapBackground is handed the cursor, whose image
        // makeSymbols sets.
        makeSymbols();
        graphics::drawMapBackground(canvas, cursor, mapScene());
        graphics::MapViewState view;
        // Both ends count, so there are 91 passes, all on one background and with the same view.
        for (int minute = 0; minute <= 90; ++minute) {
            // t is in days, so a minute is 1/1440; computing it from t0 each time keeps rounding
            // errors from adding up.
            const long double t = t0 + minute / 1440.0L;
            propagateAt(t);
            graphics::updateMapView(canvas, view, symbols, mapScene(), {s.sat, s.sun, t});
        }
    }
};

TEST_F(GoldenPictures, WorldMapInColour) {
    drawMapPasses();
    EXPECT_TRUE(testing_graphics::matchesGolden(fb, "world_map_colour"));
}

TEST_F(GoldenPictures, WorldMapInMonochrome) {
    // The colours change before makeSymbols runs, so the symbols take the mono scheme too.
    useMono();
    drawMapPasses();
    EXPECT_TRUE(testing_graphics::matchesGolden(fb, "world_map_mono"));
}

// Objects of WELT.MAP reaching past 180 degrees: placed by the plain formula, cut at the edge
// of the map, and the part beyond it drawn at the other edge; nothing spans the map.
TEST_F(GoldenPictures, ObjectsPastTheDateLineAreCutAtTheEdges) {
    constexpr std::uint8_t kGreen = 2, kLightBlue = 9;
    // Takes longitudes east-positive and negates them, as the map stores them: 170 E is kept as
    // -170.
    const auto object = [](std::initializer_list<std::pair<float, float>> points) {
        files::MapObject o;
        for (const auto& [lon, lat] : points) o.points.push_back({-lon, lat});
        return o;
    };
    s.settings.qthList.clear();
    // Latitude -80 falls on about row 335, which keeps both stations off the rows read below.
    s.observers[1].latitude = s.observers[2].latitude = -80;
    makeSymbols();
    // Latitude 65 is row 53; latitude 30 row 121.
    struct Case {
        std::vector<files::MapObject> land, lines;
        int row;
        // edges is the colour wanted at x 11 to 26 and 593 to 610, between the one wanted from 27
        // to 592. In the last case a line from 170 E to 190 E crosses land that fills the whole
        // width, so light blue is wanted at the edges and green between.
        std::uint8_t edges, between;
    } cases[] = {
        {{object({{170, 70}, {190, 70}, {190, 60}, {170, 60}})}, {}, 53, kGreen, kLightBlue},
        {{object({{-190, 70}, {-170, 70}, {-170, 60}, {-190, 60}})}, {}, 53, kGreen, kLightBlue},
        {{object({{-180, 40}, {180, 40}, {180, 20}, {-180, 20}})},
         {object({{170, 30}, {190, 30}})},
         121,
         kLightBlue,
         kGreen},
    };
    for (const Case& c : cases) {
        s.worldMap = {c.land, {}, c.lines};
        graphics::drawMapBackground(canvas, cursor, mapScene());
        // 170 E is x 593 (583.3 + 10), 190 E wrapped to -170 is x 26 (16.7 + 10).
        for (int x = 593; x <= 610; ++x) EXPECT_EQ(fb.pixel(x, c.row), c.edges) << x;
        for (int x = 11; x <= 26; ++x) EXPECT_EQ(fb.pixel(x, c.row), c.edges) << x;
        for (int x = 27; x <= 592; ++x) {
            if (x == 310) continue;  // the dotted meridian
            // ASSERT ends the test at the first wrong pixel; a shape spanning the map would
            // otherwise report hundreds.
            ASSERT_EQ(fb.pixel(x, c.row), c.between) << x;
        }
    }
}

TEST_F(GoldenPictures, HorizonViewWithTheDaysPasses) {
    makeSymbols();
    graphics::SkyViewState sky;
    graphics::drawSkyBackground(canvas, cursor, symbols, sky, {s.settings, skyline});
    // The last step falls on the same time of the next day, which makes 2881 updates on one
    // background.
    for (int step = 0; step <= 2880; ++step) {  // a day in 30-second steps
        const long double t = t0 + step / 2880.0L;
        propagateAt(t);
        graphics::updateSkyView(canvas, sky, symbols, s.sat, s.sun);
    }
    EXPECT_TRUE(testing_graphics::matchesGolden(fb, "horizon_view"));
}

TEST_F(GoldenPictures, WidgetSheet) {
    makeSymbols();
    graphics::drawScreenBackground(canvas, s.settings, false, true);
    graphics::WidgetDevices devices;
    graphics::drawButtonPressed(canvas, devices, 20, 20, "(A)ll");
    graphics::drawButton(canvas, 80, 20, "     (Q)uit      ");
    graphics::MessageList list = graphics::newMessageList();
    graphics::addMessage(canvas, cursor, list, "     --- event-list ---");
    // Longer than the 28 characters a message line holds, so the sheet shows it cut.
    graphics::addMessage(canvas, cursor, list, "12:00:05: AOS - ISS        and more text");
    // shown passes from one call to the next, so the second value is drawn over the first.
    std::string shown;
    graphics::updateTextField(canvas, 110, 389, "-120.0"_cp, shown, Color::Yellow,
                              Color::LightGray);
    graphics::updateTextField(canvas, 110, 389, "  10.0°"_cp, shown, Color::Yellow,
                              Color::LightGray);
    graphics::drawScrollFrame(canvas, 300, 60, 310, 140);
    graphics::drawScrollThumb(canvas, 50, 20, 300, 60, 310, 140);
    graphics::toggleCursor(canvas, cursor);
    EXPECT_TRUE(testing_graphics::matchesGolden(fb, "widget_sheet"));
}

TEST_F(GoldenPictures, FontSheet) {
    fb.clear(1);
    // 32 characters to a row, 12 pixels apart: code 255 lands at x 388, y 96.
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        // The view has an explicit length of 1, so code 0 is passed as a character and doesn't end
        // the text.
        fb.text(16 + (c % 32) * 12, 12 + (c / 32) * 12, std::string_view(&ch, 1), 15);
    }
    const std::string_view sample = "Weltkarte Länge Breite Höhe Größe Übung ÄÖÜ äöüß 90°"_cp;
    for (int size = 1; size <= 4; ++size)
        fb.strokeText(16, 120 + 40 * (size - 1), sample, 14, size);
    // This line and the next cover the printable ASCII codes, 32 to 126.
    fb.strokeText(16, 290, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, 2);
    fb.strokeText(16, 310, "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", 10, 2);
    fb.strokeText(16, 340, "Berlin Darmstadt Moskau", 15, 3);
    EXPECT_TRUE(testing_graphics::matchesGolden(fb, "font_sheet"));
}

}  // namespace
