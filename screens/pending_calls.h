// Call points of the parts that the tracking list reaches but that this build does not contain
// yet: the editor, the information, world map and locator screens, the graphics screen and the
// rotator drive. Each one leaves the program state as it is.
#pragma once

#include "state/program_state.h"

namespace screens {

// Menu items.
void showSatelliteInformation(state::ProgramState& s, int satellite);
void showWorldMap(state::ProgramState& s, int satellite);
void showLocatorCalculation(state::ProgramState& s);

// The graphics tracking screen for a satellite and an observer, in the view that mapView
// chooses.
void runGraphicsScreen(state::ProgramState& s, int satellite, int observer);

// The finished listing opened in the text editor.
void openListingInEditor(state::ProgramState& s);

// The rotator drive.
int rotorMode(const state::ProgramState& s);  // 0 by time, 1 by angle, 2 by either
bool rotorUpdateDue(state::ProgramState& s, long double now, long double azimuthDeg,
                    long double elevationDeg);
void noteRotorUpdate(state::ProgramState& s, long double now);
void rotorUpdateAtOnce(state::ProgramState& s);  // the next pass updates the rotator
void pointRotor(state::ProgramState& s, long double azimuthDeg, long double elevationDeg);

}  // namespace screens
