// Great-circle distance on a sphere of radius 6372 km.
#pragma once

namespace geo {

inline constexpr long double kDistanceEarthRadiusKm = 6372.0L;

// Kilometres, or miles (factor 0.621504) when `miles`.
long double greatCircleDistance(long double lon1Deg, long double lat1Deg, long double lon2Deg,
                                long double lat2Deg, bool miles);

}  // namespace geo
