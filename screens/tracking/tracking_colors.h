// The colours of the tracking list and its menu bar, in the colour and the monochrome form.
#pragma once

#include "state/program_state.h"
#include "textui/colors.h"

namespace screens {

// Colour slots of colorMap, by name.
namespace slot = textui::color;

// The colours of a row's values: a satellite above the horizon, one about to rise, or neither.
enum class RowColors { Normal, AboutToRise, AboveHorizon };

// Text and background colour through colorMap.
void setColorPair(state::ProgramState& s, int foregroundSlot, int backgroundSlot);
void setNormalColors(state::ProgramState& s);
void setCursorColors(state::ProgramState& s);  // the highlighted satellite's name
void setRowColors(state::ProgramState& s, RowColors colors);
// Only the text colour, through colorMap; left out in the monochrome form.
void setAccentColor(state::ProgramState& s, int colorSlot);

}  // namespace screens
