// The Earth as the orbit model sees it, and the one unit conversion the program offers.
#pragma once

namespace geo {

inline constexpr long double kEarthRadiusKm = 6378.135L;
// The radius (and a height) on the oblate Earth: base + swing * cos(2 latitude).
inline constexpr long double kRadiusFactorBase = 0.9983230480279045L;      // 1 - f/2
inline constexpr long double kRadiusFactorSwing = 0.0016769519720955192L;  // f/2
inline constexpr long double kPolarSquashFactor = 0.9933034407832848L;     // (1 - f)^2

inline constexpr long double kMileFactor = 0.621504L;  // miles per km, as the program shows
inline constexpr long double kSecondsPerDay = 86400;

}  // namespace geo
