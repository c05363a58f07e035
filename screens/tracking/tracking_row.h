// One row of the tracking list computed and written: position, colours, rise and set
// signals, trend, and the pass times where a rise, a set or the second pass asks for them.
#pragma once

#include <cstdint>

#include "screens/tracking/tracking_list.h"
#include "screens/tracking/tracking_screen.h"
#include "state/pass_times.h"
#include "state/program_state.h"

namespace screens {

// What the row saw: the elevations, and station 1's azimuth, range and sunlight letter that
// the prediction listing takes.
struct RowElevations {
    long double observer1Deg = 0;
    long double lastComputedDeg = 0;  // observer 2's in the two-site layout
    long double observer1AzimuthDeg = 0;
    long double observer1Range = 0;  // km, or miles when milesOn
    char observer1Visibility = ' ';
};

RowElevations processTrackingRow(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                                 int screenRow);

// The rules that turn a satellite's elevation and its memory of the last one into row
// colours, rise and set signals, and the trend arrow.
// About to rise: above -3 degrees, at most 0 and rising; above the horizon: above 0.
RowColors rowColorsFor(long double elevationDeg, std::uint8_t trend);

enum class HorizonCrossing { None, Rise, Set };
// A crossing needs the last elevation strictly on the other side (0 itself is neither side);
// there is none in the first pass after the start.
HorizonCrossing horizonCrossing(long double elevationDeg, long double lastElevationDeg,
                                bool firstPass);

// The arrow follows the change from the last elevation; an equal value changes nothing.
void updateTrend(long double elevationDeg, long double& lastElevationDeg, std::uint8_t& trend);

// The AOS/LOS search for the satellites on screen, with its progress on the status line.
// For the satellites on screen: the 16 from topSatellite, or all when there are fewer.
void updateVisiblePassTimes(state::ProgramState& s);

}  // namespace screens
