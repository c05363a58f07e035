// The info fields; each is redrawn only where its text changed.
#include "screens/graphics/graphics_fields.h"

#include <algorithm>

#include "files/mode_schedule.h"
#include "geo/great_circle.h"
#include "geo/locator.h"
#include "graphics/map_projection.h"
#include "graphics/text_field.h"
#include "orbit/observer_geometry.h"
#include "platform/cp437.h"
#include "state/current_time.h"
#include "state/pass_times.h"
#include "state/propagate.h"
#include "textui/number_text.h"
#include "textui/pass_text.h"
#include "textui/status_sink.h"
#include "textui/time_text.h"

namespace screens {

namespace {

using namespace platform::literals;
using graphics::Color;

// Builds the texts of the info fields and draws them through showField, which compares each with
// the text remembered in g.shown. The update functions can therefore run on every pass, and a
// field costs drawing time only after a change. Emptying a remembered text forces a new drawing;
// forgetShownTexts does so for all fields after a new background, updateLookFields for some when
// the colour changes. The values come mainly from g.current, the catalogue entry of the shown
// satellite and the current time.
constexpr std::uint8_t kArrowUp = 24, kArrowDown = 25;
constexpr std::size_t kHeadingWidth = 20;
constexpr int kCharPixels = 8;

// Tests the square around the cross against the field's rectangle. It uses the drawn position,
// where the cross really is on the canvas. A field of 20 characters at x 19 reaches up to, but not
// including, 19 + 160 = 179.
bool cursorOver(const GraphicsScreen& g, int x, int y, std::size_t characters) {
    const int half = graphics::kCursorHalf;
    const int right = x + int(characters) * kCharPixels;
    return g.cursor.drawnX + half >= x && g.cursor.drawnX - half < right &&
           g.cursor.drawnY + half >= y && g.cursor.drawnY - half < y + kCharPixels;
}

std::string degrees(long double value, int width, int decimals) {
    return textui::fixed(value, width, decimals) + std::string("°"_cp);
}

Color lookColor(long double elevationDeg) {
    // Exactly 0 counts as up, as in the crossing test of updateLookFields.
    return elevationDeg < 0 ? Color::Blue : Color::Yellow;
}

}  // namespace

void showField(GraphicsScreen& g, int x, int y, std::string_view text, std::string& shown,
               Color textColor, Color backgroundColor) {
    // A new colour alone does not count as a change; a caller that needs it must clear the
    // remembered text first.
    if (text == shown) return;
    // The longer of the two texts counts, because the remains of a longer old text are cleared as
    // well.
    const bool hide = cursorOver(g, x, y, std::max(text.size(), shown.size()));
    if (hide) graphics::toggleCursor(g.canvas, g.cursor);
    graphics::updateTextField(g.canvas, x, y, text, shown, textColor, backgroundColor);
    if (hide) graphics::toggleCursor(g.canvas, g.cursor);
}

void forgetShownTexts(GraphicsScreen& g) {
    g.shown = ShownTexts{};
}

std::string headingText(const std::string& name) {
    // The frame takes 8 characters, so a name of up to 12 shows whole. With 15 the text is cut
    // after the space that follows the name, and the closing dashes are lost.
    return ("--- " + name + " ---").substr(0, kHeadingWidth);
}

std::string elevationText(long double elevationDeg, bool rising, char visibility) {
    return degrees(elevationDeg, 5, 1) + char(rising ? kArrowUp : kArrowDown) + visibility;
}

std::string passTimeText(const orbit::PassEvent& pass, long double elevationDeg) {
    // Below the horizon the coming rise matters, above it the set.
    return elevationDeg < 0 ? textui::aosText(pass) : textui::losText(pass);
}

std::string rangeText(long double range, bool milesOn) {
    return textui::fixed(range, 6, 0) + (milesOn ? "mi" : "km");
}

void showHeading(state::ProgramState& s, GraphicsScreen& g) {
    showField(g, 19, 379, headingText(s.catalog[g.satellite].name), g.shown.heading, Color::Yellow,
              Color::LightGray);
}

void refreshPassFields(state::ProgramState& s, GraphicsScreen& g) {
    const orbit::ElementSet& e = s.catalog[g.satellite];
    // The colour and the choice of AOS or LOS follow the last computed position, not a new
    // computation.
    const long double elevation = g.current.elevation;
    showField(g, 120, 426, passTimeText(e.pass, elevation), g.shown.passTime,
              elevation < 0 ? Color::Blue : Color::Yellow, Color::LightGray);
    showField(g, 120, 436, degrees(e.pass.maxElevation, 4, 1), g.shown.maxElevation, Color::Blue,
              Color::LightGray);
    // Padded to three characters, so a short mode still fills the field.
    showField(g, 60, 446, textui::padRight(files::modeFor(e, g.current.phase), 3), g.shown.mode,
              Color::Blue, Color::LightGray);
}

void runPassSearch(state::ProgramState& s, int satellite) {
    textui::NullStatusSink noStatus;  // the text screen's status line is not shown here
    state::updatePassTimes(s, satellite, noStatus);
}

void searchPassAndRefresh(state::ProgramState& s, GraphicsScreen& g) {
    runPassSearch(s, g.satellite);
    refreshPassFields(s, g);
}

void updateLookFields(state::ProgramState& s, GraphicsScreen& g) {
    const orbit::SatState& sat = g.current;
    const Color colour = lookColor(sat.elevation);
    showField(g, 110, 389, degrees(sat.azimuth, 5, 1), g.shown.azimuth, colour, Color::LightGray);
    // An equal elevation must not reach the text below, where it would count as not rising and
    // turn the arrow down. After a redraw the field is empty and is written all the same.
    if (sat.elevation == g.previousElevation && !g.shown.elevation.empty()) return;
    // From -0.1 to 0.2 the two sides differ and the satellite has risen; from 0.2 to 0.5 both are
    // true and nothing was crossed.
    const bool crossed = (sat.elevation >= 0) != (g.previousElevation >= 0);
    // Made before previousElevation takes the new value, as the arrow comes from comparing the
    // two.
    const std::string text =
        elevationText(sat.elevation, g.previousElevation < sat.elevation, g.visibility);
    // A crossing changes the colour of these fields, which showField would not notice if the text
    // stayed the same. The search also replaces the pass data, and the azimuth, perhaps skipped
    // above, is drawn again in the new colour.
    if (crossed) {
        g.shown.elevation.clear();
        g.shown.azimuth.clear();
        g.shown.passTime.clear();
        searchPassAndRefresh(s, g);
        showField(g, 110, 389, degrees(sat.azimuth, 5, 1), g.shown.azimuth, colour,
                  Color::LightGray);
    }
    g.previousElevation = sat.elevation;
    showField(g, 110, 399, text, g.shown.elevation, colour, Color::LightGray);
}

void updateOrbitFields(state::ProgramState& s, GraphicsScreen& g) {
    const orbit::SatState& sat = g.current;
    showField(g, 110, 456, rangeText(sat.range, s.settings.milesOn), g.shown.range, Color::Blue,
              Color::LightGray);
    const std::string phase = textui::fixed(sat.phase, 4, 0);
    // Compared as rounded text, so the pass fields with the mode are refreshed once per whole
    // phase step and not at every small change. The emptied text after a redraw also leads here.
    if (phase != g.shown.phase) {
        showField(g, 120, 446, phase, g.shown.phase, Color::Blue, Color::LightGray);
        refreshPassFields(s, g);
    }
    // Three rows ten pixels apart, at y 379, 389 and 399, one for each frequency set.
    for (std::size_t k = 0; k < 3; ++k)
        showField(g, 285, 379 + 10 * int(k),
                  textui::fixed(
                      state::dopplerShift(s, g.satellite, s.settings.dopplerFrequencyMHz[k]), 5, 1),
                  g.shown.doppler[k], Color::Blue, Color::LightGray);
}

void updateClockFields(state::ProgramState& s, GraphicsScreen& g) {
    const long double now = state::currentTime(s);
    const orbit::ClockParts parts = orbit::clockPartsOf(now);
    // The text is built once per new second; the test for an empty field brings the clock back
    // after a redraw within the same second.
    if (parts.hour != g.lastClock.hour || parts.minute != g.lastClock.minute ||
        parts.second != g.lastClock.second || g.shown.clock.empty()) {
        showField(g, 520, 15, textui::timeText(parts.hour, parts.minute, parts.second),
                  g.shown.clock, Color::Yellow, Color::LightBlue);
        g.lastClock = parts;
    }
    // Padded to nine characters, so a shorter date covers the rest of a longer one.
    showField(g, 520, 25, textui::padRight(textui::dateText(now, s.settings.english), 9),
              g.shown.date, Color::Yellow, Color::LightBlue);
}

void updateMouseFields(state::ProgramState& s, GraphicsScreen& g, int x, int y) {
    // Meant for points inside the map; handleGraphicsMouse checks that before the call.
    const auto [longitude, latitude] = graphics::mapPositionAt(x, y);
    const orbit::Observer& station = s.observers[1];
    showField(g, 285, 426, textui::fixed(longitude, 6, 2), g.shown.mouseLongitude, Color::Blue,
              Color::LightGray);
    showField(g, 285, 436, textui::fixed(latitude, 6, 2), g.shown.mouseLatitude, Color::Blue,
              Color::LightGray);
    // Four characters of the locator after two spaces make six, the width of the coordinates
    // above.
    showField(g, 285, 446, "  " + geo::lonLatToLocator(longitude, latitude).substr(0, 4),
              g.shown.mouseLocator, Color::Blue, Color::LightGray);
    const long double distance = geo::greatCircleDistance(station.longitude, station.latitude,
                                                          longitude, latitude, s.settings.milesOn);
    // The unit has to follow the same setting that was given to greatCircleDistance.
    showField(g, 285, 456, textui::fixed(distance, 5, 0) + (s.settings.milesOn ? "mi" : "km"),
              g.shown.mouseDistance, Color::Blue, Color::LightGray);
}

}  // namespace screens
