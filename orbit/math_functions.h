// The elementary functions of the orbit model, in a coprocessor and a software variant.
#pragma once

#include "state/program_state.h"

namespace orbit {

state::MathFunctions coprocessorMathFunctions();
state::MathFunctions softwareMathFunctions();
// Installs the variant that settings.copro387 selects.
void selectMathFunctions(state::ProgramState& s);
// The installed table; installs the selected variant first when none is installed yet.
const state::MathFunctions& mathFunctions(state::ProgramState& s);

// Angle of (x, y) in radians, 0 <= angle < 2 pi.
long double fullCircleAngle(const state::MathFunctions& m, long double y, long double x);

inline constexpr long double kDegToRad = 0.017453292519943295L;
inline constexpr long double kRadToDeg = 57.29577951308232L;
inline constexpr long double kMileFactor = 0.621504L;

}  // namespace orbit
