// The graphics tracking screen: one satellite over the world map or in the horizon view,
// with its info panel, the event list and the buttons, in a loop of its own until Quit.
#pragma once

#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

// A pass every 50 ms; a key or a click ends the wait early. A prediction advances by one
// time step per pass.
inline constexpr int kGraphicsPassMs = 50;

// Runs the screen for the satellite (catalogue slot) and the observer in the view that
// mapView chooses, and returns when the user quits. The text screen is left as it was.
void runGraphicsScreen(state::ProgramState& s, int satellite, int observer);

// The steps of a visit, for driving it pass by pass.
// False when the screen cannot open (no world map, no graphics display): the box saying so
// has been shown and closed.
bool enterGraphicsScreen(state::ProgramState& s, GraphicsScreen& g, int satellite, int observer);
void runGraphicsPass(state::ProgramState& s, GraphicsScreen& g);
void leaveGraphicsScreen(state::ProgramState& s, GraphicsScreen& g);

}  // namespace screens
