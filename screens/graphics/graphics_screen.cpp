// Entry, loop and exit of the graphics tracking screen.
#include "screens/graphics/graphics_screen.h"

#include <string>

#include "files/world_map.h"
#include "graphics/buttons.h"
#include "graphics/map_background.h"
#include "graphics/map_view.h"
#include "graphics/message_list.h"
#include "graphics/sky_view.h"
#include "platform/cp437.h"
#include "screens/graphics/graphics_actions.h"
#include "screens/graphics/graphics_error_box.h"
#include "screens/graphics/graphics_events.h"
#include "screens/graphics/graphics_fields.h"
#include "screens/graphics/graphics_input.h"
#include "screens/graphics/graphics_rotor.h"
#include "screens/tracking/tracking_screen.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr long double kSkipMarginDays = 1.0L / 288;  // 5 minutes
constexpr int kMouseStartX = 250, kMouseStartY = 150;

// The shown satellite at the current time, with a range-rate sample for its Doppler shifts.
void locateShownSatellite(state::ProgramState& s, GraphicsScreen& g) {
    const long double now = state::currentTime(s);
    state::propagateInto(s, now, g.satellite, g.observer, true);
    g.visibility = state::sunlight(s, now);
    g.current = s.sat;
}

// Enters graphics mode: the monochrome scheme, the symbol images, the mouse range.
void enterGraphics(state::ProgramState& s, GraphicsScreen& g) {
    // The colour scheme has to be settled first: the symbol images are made from these colours,
    // and the cursor takes its image from them.
    if (s.settings.mono) graphics::applyMonoScheme(g.canvas.colors);
    g.symbols = graphics::makeSymbols(g.canvas.colors);
    g.cursor.image = g.symbols.cursor;
    textui::mouseRange(s.kit, 0, platform::kGraphicsWidth, 0, platform::kGraphicsHeight);
}

// While a prediction runs in the horizon view, the time below the horizon is skipped up to
// five minutes before the next AOS.
void predictionSkip(state::ProgramState& s, GraphicsScreen& g) {
    // A satellite at or above the horizon is not skipped. For an AOS at 100.50 and a simulated
    // time of 100.25 the time jumps to about 100.4965; the AOS is then no longer more than the
    // margin ahead, so the passes go on by single time steps.
    if (!s.run.predicting || g.current.elevation >= 0) return;
    orbit::ElementSet& e = s.catalog[g.satellite];
    if (!(e.pass.aosTime > s.run.simulatedTime + kSkipMarginDays)) return;
    // The stored AOS was only a first test. e refers to the catalogue entry itself, so the next
    // test and the jump use what this search leaves there.
    runPassSearch(s, g.satellite);
    if (e.pass.aos == orbit::PassMark::Time) s.run.simulatedTime = e.pass.aosTime - kSkipMarginDays;
}

void updateView(state::ProgramState& s, GraphicsScreen& g) {
    // The cross is taken off while the moving items change, so it leaves no marks in them.
    graphics::toggleCursor(g.canvas, g.cursor);
    if (s.run.mapView) {
        const graphics::MapScene scene{s.worldMap, s.settings, s.observers, s.run.predicting};
        graphics::updateMapView(g.canvas, g.map, g.symbols, scene,
                                {g.current, s.sun, state::currentTime(s)});
    } else {
        // Holds for a rise from below 0 to 0 or more. previousElevation follows the elevation
        // text, which is refreshed after this method, so the rise can still be seen here.
        if (g.current.elevation >= 0 && g.previousElevation < 0) runPassSearch(s, g.satellite);
        graphics::updateSkySatellite(g.canvas, g.sky, g.current);
        // A skip moves the simulated time but not g.current, so the satellite is drawn at its new
        // place from the next pass on.
        predictionSkip(s, g);
        graphics::updateSkySun(g.canvas, g.sky, g.symbols, s.sun);
    }
    graphics::toggleCursor(g.canvas, g.cursor);
}

// Leaves graphics mode and gives the text screen back as it was, also when a fatal error
// (a bad WELT.MAP) ends the visit.
class TextScreenKeeper {
  public:
    explicit TextScreenKeeper(state::ProgramState& s)
        : s_(s), cells_(s.devices.display.screen()), statusText_(s.kit.statusText) {}
    ~TextScreenKeeper() {
        // After a normal exit leaveGraphicsScreen has already set text mode; this covers the ways
        // out that bypass it.
        if (s_.devices.display.mode() != platform::DisplayMode::Text)
            s_.devices.display.setMode(platform::DisplayMode::Text);
        s_.run.graphicsActive = false;
        s_.devices.display.screen() = cells_;
        s_.kit.statusText = statusText_;
    }
    TextScreenKeeper(const TextScreenKeeper&) = delete;
    TextScreenKeeper& operator=(const TextScreenKeeper&) = delete;

  private:
    state::ProgramState& s_;
    platform::ScreenBuffer cells_;
    std::string statusText_;
};

}  // namespace

bool enterGraphicsScreen(state::ProgramState& s, GraphicsScreen& g, int satellite, int observer) {
    // An invalid slot is refused before any state changes and without a box.
    if (satellite < 1 || satellite > s.catalog.count()) return false;
    g.satellite = satellite;
    g.observer = observer;
    // The map file is read only when no land areas are held yet, so a later visit can use the ones
    // already loaded.
    if (s.run.mapView && s.worldMap.landAreas.empty() &&
        !files::readWorldMap(s.kit, s.worldMap, s.settings.english)) {
        showMissingMapBox(s);
        return false;
    }
    if (const auto refusal = s.devices.display.setMode(platform::DisplayMode::Graphics)) {
        showNoGraphicsBox(s, *refusal);
        return false;
    }
    enterGraphics(s, g);
    s.run.graphicsActive = true;

    g.firstPass = true;
    g.cycleAll = false;
    g.cursor.x = g.cursor.y = g.cursor.drawnX = g.cursor.drawnY = 10;

    s.run.simulatedTime = state::currentTime(s);
    // The false returns all lie above, so a visit that fails to open leaves aosOn as it was.
    g.savedAosOn = s.settings.aosOn;
    s.settings.aosOn = true;

    locateShownSatellite(s, g);
    // previousElevation is set to the current value below, so updateView sees no rise for a
    // satellite that is already up; its pass has to be searched here.
    if (g.current.elevation > 0) runPassSearch(s, g.satellite);

    s.catalog[orbit::kSunSlot].lastRangeTime = 0;
    g.map.lastTerminatorTime = 0;
    g.previousAzimuth = g.current.azimuth;
    g.previousElevation = g.current.elevation;

    if (!s.run.mapView) testSkyline(g);
    drawPicture(s, g);

    g.messages = graphics::newMessageList();
    graphics::addMessage(
        g.canvas, g.cursor, g.messages,
        s.settings.english ? "     --- event-list ---" : "     --- Statusliste --- ");

    g.events = EventWatcher{};
    g.rotorManual = false;
    g.lastClock = state::clockParts(s);
    g.mouseX = kMouseStartX;
    g.mouseY = kMouseStartY;
    textui::mouseMoveTo(s.kit, g.mouseX, g.mouseY);
    return true;
}

// The rotator and the event watch deal with other satellites, so the shown one is located after
// them and before the drawing that uses g.current. The time step is added once the fields are
// drawn. A quit by mouse leaves a waiting key unhandled and skips the step through the satellites.
void runGraphicsPass(state::ProgramState& s, GraphicsScreen& g) {
    ScreenWidgetDevices devices(s);
    driveRotor(s, g);
    if (!s.run.predicting) watchEvents(s, g);
    locateShownSatellite(s, g);
    updateView(s, g);
    updateClockFields(s, g);
    updateLookFields(s, g);
    updateOrbitFields(s, g);
    handleGraphicsMouse(s, g, devices);
    s.run.simulatedTime += s.run.timeStep;
    if (!g.quit) handleGraphicsKey(s, g, devices);
    if (!g.quit) cycleAllStep(s, g);
    if (g.firstPass) {
        g.firstPass = false;
        searchPassAndRefresh(s, g);
    }
    if (s.devices.display.graphicsClosed()) g.quit = true;
}

void leaveGraphicsScreen(state::ProgramState& s, GraphicsScreen& g) {
    ScreenWidgetDevices devices(s);
    if (!s.devices.display.graphicsClosed()) flashScreenButton(s, g, devices, ScreenButton::Quit);
    textui::flushKeyboard(s.kit);
    s.devices.display.setMode(platform::DisplayMode::Text);
    s.run.graphicsActive = false;
    textui::mouseRangeCells(s.kit, 1, platform::kScreenColumns, 1, platform::kScreenRows);
    s.settings.aosOn = g.savedAosOn;
    // Pass searches during the visit ran with aosOn forced on; when it had been off before, the
    // marks are cleared in each catalogue slot.
    if (!s.settings.aosOn)
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            s.catalog[slot].pass.aos = orbit::PassMark::None;
}

void runGraphicsScreen(state::ProgramState& s, int satellite, int observer) {
    // Declared before g and before the mode change, so it saves the text screen and is destroyed
    // last, after g, on each way out.
    const TextScreenKeeper keeper(s);
    GraphicsScreen g(s.devices.display.framebuffer());
    if (!enterGraphicsScreen(s, g, satellite, observer)) return;
    while (!g.quit) {
        PassTimer timer(s);
        runGraphicsPass(s, g);
        // The timer starts before the pass: one that took 20 ms leaves 30 of the 50 ms to wait.
        if (!g.quit) timer.waitForRestOf(kGraphicsPassMs);
    }
    leaveGraphicsScreen(s, g);
}

}  // namespace screens
