// The rotator's part of the graphics screen; the drive itself is rotor/'s.
#include "screens/graphics/graphics_rotor.h"

#include <algorithm>

#include "graphics/buttons.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "platform/cp437.h"
#include "rotor/pass_commands.h"
#include "rotor/rotor_drive.h"
#include "rotor/rotor_follow.h"
#include "screens/graphics/graphics_events.h"
#include "state/current_time.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kRotorButton = 6;
// 600 pixels span the full circle, so one pixel is 0.6 degrees of azimuth.
constexpr int kSkyLeft = 10, kSkyWidth = 600, kHorizonY = 320;
constexpr int kSignalHz = 1000, kSignalMs = 50;

// Both borders are excluded: x runs from 11 to 609 and y from 6 to 354. Rows 321 to 354 lie under
// the horizon line and still count as inside; manualPointing gives them elevation 0.
bool insidePicture(int x, int y) {
    return 10 < x && x < 610 && 5 < y && y < 355;
}

void addRotorMessage(GraphicsScreen& g, const std::string& text) {
    graphics::addMessage(g.canvas, g.cursor, g.messages, text);
}

}  // namespace

RotorPointing manualPointing(int x, int y) {
    // Multiplied before dividing, so that pixels on whole degrees give them exactly.
    long double azimuth = (x - kSkyLeft) * 360 / (long double)kSkyWidth;
    // The left edge is south, so the scale is turned by half a circle: x = 310 gives 180 and
    // becomes 0, x = 460 gives 270 and becomes 90. The result stays below 360 for x from 10 to
    // 609.
    azimuth = azimuth >= 180 ? azimuth - 180 : azimuth + 180;
    // 315 rows stand for 108 degrees: y = 145 gives 175 * 108 / 315 = 60. At y = 57 and smaller
    // the value exceeds 90 and is held there by the clamp.
    long double elevation = (kHorizonY - y) * 108 / 315.0L;
    elevation = std::clamp<long double>(elevation, 0, 90);
    return {azimuth, elevation};
}

std::string rotorElevationText(long double elevationDeg) {
    if (elevationDeg < 0) return "0";
    return textui::fixed(elevationDeg, elevationDeg >= 10 ? 2 : 1, 0);
}

// The order matters: pass commands are served even with the rotator switched off, and the drive is
// served before the tracking tests, so it is also served in manual mode and when no satellite is
// followed.
void driveRotor(state::ProgramState& s, GraphicsScreen& g) {
    // The pass commands go on here too; a failure comes up as a message.
    if (rotor::servePassCommands(s) && !s.passCommands.failure.empty())
        addRotorMessage(g, s.passCommands.failure);
    if (!s.settings.rotorOn) return;
    const rotor::RotorContext c = rotor::rotorContext(s);
    const rotor::ClockReadings now = rotor::readClocks(s);
    rotor::serveRotorDrive(c, now);
    // The drive's faults come and go as messages.
    if (const auto status = rotor::takeRotorStatusChange(c); status && !status->empty())
        addRotorMessage(g, *status);
    const int satellite = s.run.rotorSatellite;
    if (!s.run.rotorTracking || g.rotorManual) return;
    // Catalogue slots count from 1; a slot outside the catalogue ends the work here, before
    // followRotor and the name lookup.
    if (satellite < 1 || satellite > s.catalog.count()) return;
    // The rotator follows the real sky, also while a prediction runs.
    if (const auto pointed = rotor::followRotor(c, now)) {
        const orbit::SatState& seen = *pointed;
        addRotorMessage(g, "Rotor: " + s.catalog[satellite].name +
                               textui::fixed(seen.azimuth, 3, 0) + std::string("°/"_cp) +
                               rotorElevationText(seen.elevation) + std::string("°"_cp));
        messageSignal(s);
    }
}

void toggleRotorFollowing(state::ProgramState& s, GraphicsScreen& g) {
    if (!s.settings.rotorOn || s.run.predicting) return;
    s.run.rotorTracking = !s.run.rotorTracking;
    if (!s.run.rotorTracking) {
        addRotorMessage(g, s.settings.english ? "Rotor: OFF" : "Rotor: AUS");
    } else {
        rotor::rotorUpdateAtOnce(s.rotor, state::realTime(s));
        // driveRotor follows this slot, not g.satellite, so the choice is stored at the moment of
        // switching on.
        s.run.rotorSatellite = g.satellite;
        addRotorMessage(g, "Rotor: " + s.catalog[g.satellite].name);
    }
    messageSignal(s);
}

// The label is changed before the flash, so the button already names the mode the next press
// selects. The mode itself flips last, since the branches depend on the old value.
void switchRotorManual(state::ProgramState& s, GraphicsScreen& g,
                       graphics::WidgetDevices& devices) {
    const bool english = s.settings.english;
    const auto buttons = graphics::screenButtons(english, false, s.run.predicting, g.rotorLabel);
    const graphics::ButtonPlace& place = buttons[kRotorButton];
    if (g.rotorManual) {
        g.rotorLabel = graphics::kRotorManualLabel;
        graphics::flashButton(g.canvas, g.cursor, devices, place.x, place.y, g.rotorLabel, {},
                              false);
        addRotorMessage(g, english ? "rotator control automatical" : "manuelle Rotorsteuerung AUS");
    } else {
        g.rotorLabel = graphics::kRotorAutoLabel;
        graphics::flashButton(g.canvas, g.cursor, devices, place.x, place.y, g.rotorLabel, {},
                              false);
        addRotorMessage(g, english ? "rotator control manual" : "manuelle Rotorsteuerung AN");
    }
    g.rotorManual = !g.rotorManual;
}

// A call outside these conditions is dropped without a message. The text shows whole degrees,
// while the drive gets the unrounded direction.
void pointRotorAtMouse(state::ProgramState& s, GraphicsScreen& g) {
    if (s.run.mapView || !s.settings.rotorOn || !g.rotorManual ||
        !insidePicture(g.mouseX, g.mouseY))
        return;
    const RotorPointing to = manualPointing(g.mouseX, g.mouseY);
    addRotorMessage(g, "Rotor: " + std::string(s.settings.english ? "manual " : "manuell ") +
                           textui::fixed(to.azimuthDeg, 3, 0) + std::string("°/"_cp) +
                           textui::fixed(to.elevationDeg, 3, 0) + std::string("°"_cp));
    textui::beep(s.kit, kSignalHz, kSignalMs);
    rotor::pointRotor(s.rotor, rotor::rotorDrive(s.rotorDrive, s.devices.port), to.azimuthDeg,
                      to.elevationDeg, s.devices.clock.steadyMs());
}

}  // namespace screens
