// The keys' and buttons' actions of the graphics screen.
#include "screens/graphics/graphics_actions.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "files/horizon_profile.h"
#include "files/world_map.h"
#include "graphics/buttons.h"
#include "graphics/map_background.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "graphics/sky_background.h"
#include "platform/file_system.h"
#include "platform/png_file.h"
#include "prediction/listing_file.h"
#include "prediction/pass_backup.h"
#include "screens/graphics/graphics_fields.h"
#include "screens/menu/menu_bar.h"
#include "state/current_time.h"

namespace screens {

namespace {

// Carries out the commands of the graphics screen on the program state and the screen state. An
// action with a button of its own usually flashes it first, then changes the run state, then
// redraws what the change affects. drawPicture is the common path for the view: background,
// forgotten texts, heading, pass fields; redrawAll adds the message list. Choosing another
// satellite goes through showHeading and searchPassAndRefresh instead, without a new background.
// Times and steps are kept in days, so limits given in seconds are converted here.
constexpr long double kSecondDays = 1.0L / 86400;
constexpr long double kCycleDays = 4 * kSecondDays;
constexpr int kPredictionItem = 1;

graphics::MapScene mapScene(const state::ProgramState& s) {
    return {s.worldMap, s.settings, s.observers, s.run.predicting};
}

}  // namespace

void flashScreenButton(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices,
                       ScreenButton button) {
    // The labels depend on language, view, prediction and rotor label, so callers flash the button
    // before they change any of these.
    const auto buttons =
        graphics::screenButtons(s.settings.english, s.run.mapView, s.run.predicting, g.rotorLabel);
    const std::size_t index = std::size_t(button);
    // The enum value serves as the index into the list; a button beyond its end flashes nothing.
    if (index >= buttons.size()) return;
    const graphics::ButtonPlace& place = buttons[index];
    graphics::flashButton(g.canvas, g.cursor, devices, place.x, place.y, place.label, {}, false);
}

void testSkyline(GraphicsScreen& g) {
    g.skylineOpens = files::horizonProfileOpens();
}

void drawPicture(state::ProgramState& s, GraphicsScreen& g) {
    if (s.run.mapView) {
        // The land areas stay in s.worldMap, so later redraws skip the file; while the list is
        // empty, each map drawing tries the file again.
        if (s.worldMap.landAreas.empty())
            files::readWorldMap(s.kit, s.worldMap, s.settings.english);
        graphics::drawMapBackground(g.canvas, g.cursor, mapScene(s));
        graphics::restoreMovingItems(g.canvas, g.map, g.symbols, s.settings);
    } else {
        // With skylineOpens false the file is not touched, and the sky is drawn with an empty
        // optional.
        const std::optional<std::vector<files::HorizonPoint>> skyline =
            g.skylineOpens ? files::readHorizonProfile() : std::nullopt;
        graphics::drawSkyBackground(g.canvas, g.cursor, g.symbols, g.sky,
                                    {s.settings, skyline, s.run.predicting, g.rotorLabel});
    }
    // The background has just covered the fields, but showField skips a text equal to the
    // remembered one. Forgetting must come first, or an unchanged heading would stay missing.
    forgetShownTexts(g);
    showHeading(s, g);
    refreshPassFields(s, g);
}

void redrawAll(state::ProgramState& s, GraphicsScreen& g) {
    drawPicture(s, g);
    graphics::drawMessageList(g.canvas, g.cursor, g.messages);
}

void switchView(state::ProgramState& s, GraphicsScreen& g) {
    s.run.mapView = !s.run.mapView;
    // Tested before the redraw, because drawPicture relies on g.skylineOpens when it chooses
    // whether to read the skyline.
    if (!s.run.mapView) testSkyline(g);
    redrawAll(s, g);
}

void faster(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    flashScreenButton(s, g, devices, ScreenButton::Faster);
    // Doubling has no upper limit here, while slower stops at one second.
    s.run.timeStep *= 2;
}

long double slowerTimeStep(long double stepDays) {
    // From 8 seconds the steps go to 4, 2 and 1: at exactly 2 the comparison fails and one second
    // is returned. A step of 3 seconds becomes 1.5 and then 1, so the result is never below one
    // second.
    return stepDays > 2 * kSecondDays ? stepDays / 2 : kSecondDays;
}

void slower(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    flashScreenButton(s, g, devices, ScreenButton::Slower);
    s.run.timeStep = slowerTimeStep(s.run.timeStep);
}

void redrawOnRequest(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    flashScreenButton(s, g, devices, ScreenButton::Redraw);
    redrawAll(s, g);
}

void toggleTerminator(state::ProgramState& s, GraphicsScreen& g) {
    s.settings.terminatorOn = !s.settings.terminatorOn;
    // Switching on starts the line afresh and drops the time of the sun's last range sample; both
    // happen before the redraw. Switching off needs just the redraw.
    if (s.settings.terminatorOn) {
        graphics::restartTerminator(g.map);
        s.catalog[orbit::kSunSlot].lastRangeTime = 0;
    }
    redrawAll(s, g);
}

void toggleCycleAll(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    // g.cycleAll cannot change during a prediction, and cycleAllStep rests then too, so cycling
    // that was on goes on after the prediction.
    if (s.run.predicting) return;
    flashScreenButton(s, g, devices, ScreenButton::All);
    g.cycleAll = !g.cycleAll;
    // Counting starts now, so the first move comes after the full interval and not at once.
    g.lastCycleTime = state::currentTime(s);
    if (g.cycleAll) redrawAll(s, g);
}

void switchPrediction(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    const bool starting = !s.run.predicting;
    // Asked for with the state being entered, not the present one, so the flash already shows the
    // new label; flashScreenButton would use the old one.
    const auto buttons = graphics::screenButtons(s.settings.english, s.run.mapView, starting);
    const graphics::ButtonPlace& place = buttons[std::size_t(ScreenButton::Prediction)];
    graphics::flashButton(g.canvas, g.cursor, devices, place.x, place.y, place.label, {}, false);
    // Taken before the predicting flag changes, so the value belongs to the mode being left.
    s.run.simulatedTime = state::currentTime(s);
    s.run.predicting = starting;
    setMenuItemToggled(s, kPredictionItem, starting);
    if (starting) {
        prediction::savePassData(s);
    } else {
        prediction::restorePassData(s);
        refreshPassFields(s, g);
        // The elevations noted last may belong to predicted times. A new initial scan stores fresh
        // ones without reporting, so the jump back in time is not listed as rises and sets.
        g.events.initialScan = true;
    }
}

void showSatellite(state::ProgramState& s, GraphicsScreen& g, int satellite) {
    // Catalogue slots run from 1 to count; any other number leaves the shown satellite as it is.
    if (satellite < 1 || satellite > s.catalog.count()) return;
    g.satellite = satellite;
    // A range-rate sample from the tracking list's last look would give a stale rate.
    s.catalog[satellite].lastRange = 0;
    s.catalog[satellite].lastRangeTime = 0;
    showHeading(s, g);
    s.run.simulatedTime = state::currentTime(s);
    searchPassAndRefresh(s, g);
}

int nextMarkedSatellite(const orbit::SatelliteCatalog& catalog, int from) {
    const int count = catalog.count();
    if (count < 1) return from;
    int slot = from;
    do {
        // With 5 satellites, from 3, and slots 2 and 3 marked, the search visits 4, 5, 1 and
        // returns 2. `from` has to be a slot from 1 to count, as coming back to it is what ends
        // the loop when nothing is marked.
        slot = slot >= count ? 1 : slot + 1;
        if (catalog[slot].marked) return slot;
    } while (slot != from);
    return from;
}

void cycleAllStep(state::ProgramState& s, GraphicsScreen& g) {
    if (!g.cycleAll || s.run.predicting) return;
    const long double now = state::currentTime(s);
    // A time earlier than the last step gives a negative difference and counts as not due.
    if (!(now - g.lastCycleTime > kCycleDays)) return;
    g.lastCycleTime = now;
    const int next = nextMarkedSatellite(s.catalog, g.satellite);
    // With no other satellite marked the same one stays, and its range sample is still good;
    // another one's sample dates from an earlier look.
    if (next != g.satellite) {
        s.catalog[next].lastRange = 0;
        s.catalog[next].lastRangeTime = 0;
    }
    g.satellite = next;
    showHeading(s, g);
    searchPassAndRefresh(s, g);
}

void savePicture(state::ProgramState& s, GraphicsScreen& g) {
    const platform::LocalClockReading now = s.devices.clock.localClock();
    // For 45296 seconds the parts are 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so the
    // name ends in -123456.png. Two pictures within one second get the same name.
    const int seconds = int(now.secondsOfDay);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d.png", now.year, now.month,
                  now.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    // The output directory in the case it exists, as the listings use it.
    const std::string name = platform::findDirectory(prediction::kListingDirectory)
                                 .value_or(prediction::kListingDirectory) +
                             "/" + stamp;
    graphics::toggleCursor(g.canvas, g.cursor);  // the picture without the mouse cross
    std::string error;
    const bool written = platform::writePng(name, g.canvas.fb, error);
    // Put back whether or not the writing succeeded, and before addMessage draws with the same
    // cursor; the two toggles must stay paired.
    graphics::toggleCursor(g.canvas, g.cursor);
    const bool english = s.settings.english;
    graphics::addMessage(g.canvas, g.cursor, g.messages,
                         written   ? name
                         : english ? "picture not saved!!!"
                                   : "Bild nicht gespeichert!!!");
}

}  // namespace screens
