// The rules that turn a satellite's elevation and its memory of the last one into row
// colours, rise and set signals, and the trend arrow.
#pragma once

#include <cstdint>

#include "screens/tracking/tracking_colors.h"

namespace screens {

// About to rise: above -3 degrees, at most 0 and rising; above the horizon: above 0.
RowColors rowColorsFor(long double elevationDeg, std::uint8_t trend);

enum class HorizonCrossing { None, Rise, Set };
// A crossing needs the last elevation strictly on the other side (0 itself is neither side);
// there is none in the first pass after the start.
HorizonCrossing horizonCrossing(long double elevationDeg, long double lastElevationDeg,
                                bool firstPass);

// The arrow follows the change from the last elevation; an equal value changes nothing.
void updateTrend(long double elevationDeg, long double& lastElevationDeg, std::uint8_t& trend);

}  // namespace screens
