// The setup dialog: the station's locator, the footprint points, the time shift and the
// switches with the orbit model, changed for this run only (nothing is written back to
// SATELLIT.INI).
#pragma once

#include <cstdint>
#include <string>

#include "state/program_state.h"
#include "textui/input_form.h"

namespace screens {

// The setup form's values, filled from Settings each time the dialog opens.
struct SetupValues {
    std::string locator;  // 6 characters
    std::int16_t footprintPoints = 0;
    long double timeShiftHours = 0;  // with TIME = AUTO the time zone's offset in force
    // TIME = AUTO is in force and stays so while the time shift field keeps its value.
    bool timeShiftAuto = false;
    bool aosOn = false, trackOn = false, footprintOn = false, soundOn = false, milesOn = false,
         rotorOn = false, english = false;
    bool sgp4On = false;  // the orbit model: SGP4, else the Kepler orbit
};

SetupValues setupValuesOf(state::ProgramState& s);
textui::FormData setupFormData(const SetupValues& v);
SetupValues takeSetupFormData(const textui::FormData& data);

// Runs the dialog and puts its values into Settings, observer 1 and the pass data.
void setupDialog(state::ProgramState& s);
// The effects of the edited values, as the dialog applies them; fields that are refused (an
// invalid locator, a time shift beyond 12 hours) are set back in `edited`. A time shift taken
// from the field replaces TIME = AUTO unless `edited.timeShiftAuto` says it was kept.
void applySetupValues(state::ProgramState& s, SetupValues& edited);

}  // namespace screens
