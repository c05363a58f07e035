// The field tables of the prediction form and the setup form, with their labels in the
// language chosen last.
#pragma once

#include <vector>

#include "state/program_state.h"
#include "textui/input_form.h"

namespace screens {

// Field numbers of the prediction form, in the order of its data block.
namespace predictionField {
inline constexpr int day = 1, month = 2, year = 3, startHour = 4, startMinute = 5, durationDays = 6,
                     durationHours = 7, durationMinutes = 8, incrementMinutes = 9,
                     minElevationLimit = 10, maxElevationLimit = 11, shortForm = 12,
                     outputFile = 13;
}

// Field numbers of the setup form.
namespace setupField {
inline constexpr int locator = 1, footprintPoints = 2, timeShiftHours = 3, aosOn = 4, trackOn = 5,
                     footprintOn = 6, soundOn = 7, milesOn = 8, rotorOn = 9, english = 10,
                     sgp4On = 11;
}

// Chooses every label of both forms by Settings::english.
void buildDialogLabels(state::ProgramState& s);

// The forms with the labels chosen last; columns and rows count inside the dialog window.
std::vector<textui::FieldDescriptor> predictionFields(const state::ProgramState& s);
std::vector<textui::FieldDescriptor> setupFields(const state::ProgramState& s);

}  // namespace screens
