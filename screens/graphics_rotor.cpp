// The rotator's part of the graphics screen; the drive itself is reached through its call
// points.
#include "screens/graphics_rotor.h"

#include <algorithm>

#include "graphics/buttons.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "platform/cp437.h"
#include "screens/graphics_events.h"
#include "screens/pending_calls.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kStation = 1;
constexpr int kRotorButton = 6;
constexpr int kSkyLeft = 10, kSkyWidth = 600, kHorizonY = 320;
constexpr int kSignalHz = 1000, kSignalMs = 50;

// The limits themselves are outside: x = 11 and y = 6 are the first accepted values.
bool insidePicture(int x, int y) {
    return 10 < x && x < 610 && 5 < y && y < 355;
}

void addRotorMessage(GraphicsScreen& g, const std::string& text) {
    graphics::addMessage(g.canvas, g.cursor, g.messages, text);
}

}  // namespace

// Turns a pixel into a direction. At x = 160 the fraction is 150 / 600, which gives 90 degrees
// from the left edge and azimuth 270 after the half-circle turn; x = 310 gives 180 and then 0.
RotorPointing manualPointing(int x, int y) {
    long double azimuth = (x - kSkyLeft) / (long double)kSkyWidth * 360;
    azimuth = azimuth >= 180 ? azimuth - 180 : azimuth + 180;
    long double elevation = (kHorizonY - y) / 315.0L * 108;
    // Points under the horizon line, with y above 320, give negative values and are held to 0; y =
    // 5 would give 108 and is held to 90.
    elevation = std::clamp<long double>(elevation, 0, 90);
    return {azimuth, elevation};
}

// The width follows the value: 45 takes two characters, 7 takes one. Negative values return before
// formatting, so no minus sign appears.
std::string rotorElevationText(long double elevationDeg) {
    if (elevationDeg < 0) return "0";
    return textui::fixed(elevationDeg, elevationDeg >= 10 ? 2 : 1, 0);
}

void driveRotor(state::ProgramState& s, GraphicsScreen& g) {
    const int satellite = s.run.rotorSatellite;
    if (!s.settings.rotorOn || !s.run.rotorTracking || g.rotorManual) return;
    if (satellite < 1 || satellite > s.catalog.count()) return;
    // The rotator follows the real sky, also while a prediction runs.
    const bool predicting = s.run.predicting;
    // The flag is cleared so that the time and the propagation are those of the real sky. It is
    // put back at the end; the early returns all lie above, so none of them leaves it cleared.
    s.run.predicting = false;
    const long double now = orbit::currentTime(s);
    orbit::propagate(s, now, satellite, kStation, false);
    // Kept as a copy, because s.sat is shared and a later propagation replaces it.
    const orbit::SatState seen = s.sat;
    // The message, the noted time, the pointing and the signal belong together: an update that is
    // not due skips all four.
    if (rotorUpdateDue(s, now, seen.azimuth, seen.elevation)) {
        addRotorMessage(g, "Rotor: " + s.catalog[satellite].name +
                               textui::fixed(seen.azimuth, 3, 0) + std::string("°/"_cp) +
                               rotorElevationText(seen.elevation) + std::string("°"_cp));
        noteRotorUpdate(s, now);
        pointRotor(s, seen.azimuth, seen.elevation);
        messageSignal(s);
    }
    s.run.predicting = predicting;
}

void toggleRotorFollowing(state::ProgramState& s, GraphicsScreen& g) {
    if (!s.settings.rotorOn || s.run.predicting) return;
    s.run.rotorTracking = !s.run.rotorTracking;
    if (!s.run.rotorTracking) {
        addRotorMessage(g, s.settings.english ? "Rotor: OFF" : "Rotor: AUS");
    } else {
        rotorUpdateAtOnce(s);
        // Following starts with the satellite shown at this moment; driveRotor reads the stored
        // slot from then on.
        s.run.rotorSatellite = g.satellite;
        addRotorMessage(g, "Rotor: " + s.catalog[g.satellite].name);
    }
    messageSignal(s);
}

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
    // Flipped after the branches, which depend on the mode before the press.
    g.rotorManual = !g.rotorManual;
}

void pointRotorAtMouse(state::ProgramState& s, GraphicsScreen& g) {
    // Pointing needs the horizon view, the rotator switched on, manual mode and a position inside
    // the picture; otherwise the call has no effect.
    if (s.run.mapView || !s.settings.rotorOn || !g.rotorManual ||
        !insidePicture(g.mouseX, g.mouseY))
        return;
    const RotorPointing to = manualPointing(g.mouseX, g.mouseY);
    addRotorMessage(g, "Rotor: " + std::string(s.settings.english ? "manual " : "manuell ") +
                           textui::fixed(to.azimuthDeg, 3, 0) + std::string("°/"_cp) +
                           textui::fixed(to.elevationDeg, 3, 0) + std::string("°"_cp));
    textui::beep(s.kit, kSignalHz, kSignalMs);
    pointRotor(s, to.azimuthDeg, to.elevationDeg);
}

}  // namespace screens
