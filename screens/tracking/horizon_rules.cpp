// Row colours, horizon crossings and trend arrows of the tracking list.
#include "screens/tracking/horizon_rules.h"

#include "screens/tracking/tracking_layout.h"

namespace screens {

namespace {
constexpr long double kAboutToRiseDeg = -3;
}

// The order of the tests matters: above 0 the trend plays no part. At -2 degrees an up arrow gives
// AboutToRise and a down arrow Normal; exactly -3 is still Normal.
RowColors rowColorsFor(long double elevationDeg, std::uint8_t trend) {
    if (elevationDeg > 0) return RowColors::AboveHorizon;
    if (elevationDeg > kAboutToRiseDeg && trend == std::uint8_t(layout::kUpArrow))
        return RowColors::AboutToRise;
    return RowColors::Normal;
}

// From -0.5 to 0.5 is a rise, from 0.5 to -0.5 a set.
HorizonCrossing horizonCrossing(long double elevationDeg, long double lastElevationDeg,
                                bool firstPass) {
    if (firstPass) return HorizonCrossing::None;
    if (elevationDeg > 0 && lastElevationDeg < 0) return HorizonCrossing::Rise;
    if (elevationDeg < 0 && lastElevationDeg > 0) return HorizonCrossing::Set;
    return HorizonCrossing::None;
}

// Overwrites the last elevation, so horizonCrossing must be asked first when both work on the same
// memory.
void updateTrend(long double elevationDeg, long double& lastElevationDeg, std::uint8_t& trend) {
    if (elevationDeg == lastElevationDeg) return;
    trend = std::uint8_t(elevationDeg > lastElevationDeg ? layout::kUpArrow : layout::kDownArrow);
    lastElevationDeg = elevationDeg;
}

}  // namespace screens
