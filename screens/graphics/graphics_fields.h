// The info fields of the graphics screen: heading, look angles, pass data, orbit values,
// Doppler shifts, the mouse position on the map, clock and date.
#pragma once

#include <string>
#include <string_view>

#include "graphics/canvas.h"
#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

// Writes a field through updateTextField; the cursor is taken off meanwhile where it lies
// over the field, so the exclusive-or cross leaves no marks in the text.
void showField(GraphicsScreen& g, int x, int y, std::string_view text, std::string& shown,
               graphics::Color textColor, graphics::Color backgroundColor);

// After a full redraw every field is drawn afresh.
void forgetShownTexts(GraphicsScreen& g);

void showHeading(state::ProgramState& s, GraphicsScreen& g);
// AOS/LOS, maximum elevation and mode of the shown satellite's pass.
void refreshPassFields(state::ProgramState& s, GraphicsScreen& g);
// The AOS/LOS search for the shown satellite, then its pass fields.
void searchPassAndRefresh(state::ProgramState& s, GraphicsScreen& g);
void runPassSearch(state::ProgramState& s, int satellite);

// Azimuth and elevation, with the horizon crossing's pass search.
void updateLookFields(state::ProgramState& s, GraphicsScreen& g);
// Range, phase (a changed phase refreshes the pass fields) and the three Doppler shifts.
void updateOrbitFields(state::ProgramState& s, GraphicsScreen& g);
void updateClockFields(state::ProgramState& s, GraphicsScreen& g);
// The mouse's longitude, latitude, locator and distance from the station (map view).
void updateMouseFields(state::ProgramState& s, GraphicsScreen& g, int x, int y);

// The texts themselves.
std::string headingText(const std::string& name);
std::string elevationText(long double elevationDeg, bool rising, char visibility);
std::string passTimeText(const orbit::PassEvent& pass, long double elevationDeg);
std::string rangeText(long double range, bool milesOn);

}  // namespace screens
