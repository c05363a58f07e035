// What the keys and the buttons of the graphics screen do; a button acts like its key.
#pragma once

#include "graphics/widget_devices.h"
#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

// The buttons in the order of graphics::screenButtons.
enum class ScreenButton { Quit, Prediction, Faster, Slower, Redraw, All, Rotor };

// Shows a press of the button with its present label.
void flashScreenButton(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices,
                       ScreenButton button);

// The picture of the selected view afresh, with the heading and the pass fields; and the
// message list on request.
void drawPicture(state::ProgramState& s, GraphicsScreen& g);
void redrawAll(state::ProgramState& s, GraphicsScreen& g);
// Whether umgebung.dat opens, tested when the horizon view is selected; the picture then
// reads it afresh each time it is drawn, so that an edited skyline shows after "*".
void testSkyline(GraphicsScreen& g);

void switchView(state::ProgramState& s, GraphicsScreen& g);
void faster(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
void slower(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
void redrawOnRequest(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
void toggleTerminator(state::ProgramState& s, GraphicsScreen& g);
void toggleCycleAll(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
void switchPrediction(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);
// PgUp and PgDn: the previous or the next satellite of the catalogue.
void showSatellite(state::ProgramState& s, GraphicsScreen& g, int satellite);
// One step of the All cycling, when it is due.
void cycleAllStep(state::ProgramState& s, GraphicsScreen& g);
// The satellite the All cycling moves to: the next marked one after `from`, wrapping, or
// `from` itself when no other one is marked.
int nextMarkedSatellite(const orbit::SatelliteCatalog& catalog, int from);
// The time step after "-": halved down to 2 seconds, then 1 second.
long double slowerTimeStep(long double stepDays);

// F2: the picture as OUTPUT/<date>-<time>.png, reported in the message list.
void savePicture(state::ProgramState& s, GraphicsScreen& g);

}  // namespace screens
