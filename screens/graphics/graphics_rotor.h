// The rotator on the graphics screen: the automatic drive with its messages, the Ctrl+R
// switch, the manual mode of the horizon view and pointing at the mouse.
#pragma once

#include <string>

#include "graphics/widget_devices.h"
#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

struct RotorPointing {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;
};

// The direction of a point of the horizon view: north at its centre, south at its edges,
// the elevation held to 0 .. 90 degrees.
RotorPointing manualPointing(int x, int y);
// The elevation of a rotator message: 2 characters from 10 degrees, 1 below, "0" when negative.
std::string rotorElevationText(long double elevationDeg);

// Automatic drive while the rotator follows a satellite, on the real clock.
void driveRotor(state::ProgramState& s, GraphicsScreen& g);
// Ctrl+R.
void toggleRotorFollowing(state::ProgramState& s, GraphicsScreen& g);
// The R key or the rotor button, horizon view only.
void switchRotorManual(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
// Enter: the rotator to the mouse position, in manual mode of the horizon view.
void pointRotorAtMouse(state::ProgramState& s, GraphicsScreen& g);

}  // namespace screens
