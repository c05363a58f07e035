/*
 * Walks a circle of bearings around the sub-point and turns each into a longitude and latitude,
 * then maps such points to pixels of the map picture. The circle is worked out as if the sub-point
 * were north, and the latitudes are mirrored at the end for a southern one.
 */
#include "graphics/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/map_projection.h"

namespace graphics {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kMileFactor = 0.621504L;

long double clampedAcos(long double v) {
    return std::acos(std::clamp(v, -1.0L, 1.0L));
}
long double clampedAsin(long double v) {
    return std::asin(std::clamp(v, -1.0L, 1.0L));
}

}  // namespace

std::vector<OutlinePoint> computeOutline(long double subLongitudeRad, long double subLatitudeRad,
                                         long double distanceKm, int n,
                                         const std::function<void()>& everyFifthPoint) {
    std::vector<OutlinePoint> points;
    n = std::clamp(n, 0, kMaxOutlinePoints);
    const long double sign = subLatitudeRad < 0 ? -1 : 1;
    const long double phi = std::fabs(subLatitudeRad);
    const long double radius =
        kEarthRadiusKm * (0.9983230480279045L + 0.0016769519720955192L * std::cos(2 * phi));
    // The negated comparison also turns away a NaN distance.
    if (!(distanceKm > radius) || !std::isfinite(subLongitudeRad) || !std::isfinite(phi))
        return points;

    // Angular radius of the visible circle, seen from the Earth's centre.
    const long double beta = clampedAcos(radius / distanceKm);
    // A zero radius would be a divisor below.
    if (!(std::sin(beta) > 0)) return points;
    const long double a = std::sin(phi) * radius / distanceKm;
    const long double b = std::cos(phi) * std::sin(beta);
    const long double c = phi + beta;
    const long double cosOverSin = std::cos(phi) / std::sin(beta);
    const long double q = 1 - cosOverSin * cosOverSin;
    // A negative q occurs only when the circle misses the pole, where the limit goes unused.
    const long double w = q >= 0 ? std::sqrt(q) / std::sin(phi) : 0;
    const long double thetaLimit = std::fabs(clampedAsin(w));

    points.reserve(std::size_t(n));
    for (int k = 1; k <= n; ++k) {
        const long double theta = k * 2 * kPi / n;
        const long double colatitude = clampedAcos(b * std::cos(theta) + a);
        long double lon =
            subLongitudeRad + clampedAsin(std::sin(theta) * std::sin(beta) / std::sin(colatitude));
        long double lat = 0;
        if (c < kPi / 2) {
            lat = phi + beta * std::cos(theta);
        } else {
            // The circle takes in the pole: with phi 60 and beta 80 degrees, latitude runs from 40
            // beyond the pole to -20.
            lat = (kPi / 2 - beta) + (kPi / 2 - phi) * std::cos(theta);
            // The arcsine stays within 90 degrees of the sub-point, so bearings near north, past
            // the pole, need the opposite meridian.
            if (theta < thetaLimit || 2 * kPi - theta < thetaLimit) lon += kPi;
        }
        if (std::fabs(lon) > kPi) lon -= 2 * kPi * (lon < 0 ? -1 : 1);
        if (std::isfinite(lon) && std::isfinite(lat)) points.push_back({lon, sign * lat});
        // Counts steps, so dropped points still trigger it.
        if (k % 5 == 0 && everyFifthPoint) everyFifthPoint();
    }
    return points;
}

// Longitude 0, latitude 0 lands at (310, 180).
platform::PixelPoint outlinePixel(const OutlinePoint& point) {
    const long double lon = std::clamp(point.longitude, -kPi, kPi);
    const long double lat = std::clamp(point.latitude, -kPi / 2, kPi / 2);
    return {wholePixel((lon / (2 * kPi) + 0.5L) * 600) + 10,
            wholePixel(350 - (lat / kPi + 0.5L) * 350) + 5};
}

long double kilometres(long double value, bool milesOn) {
    return milesOn ? value / kMileFactor : value;
}

}  // namespace graphics
