// The outline of the part of the Earth seen from a body: a satellite's footprint, or with the
// sun as the body, the day/night terminator.
#pragma once

#include <functional>
#include <vector>

#include "platform/framebuffer.h"

namespace graphics {

inline constexpr int kMaxOutlinePoints = 255;
inline constexpr long double kEarthRadiusKm = 6378.135L;

struct OutlinePoint {
    long double longitude = 0;  // radians, east positive, -pi .. pi
    long double latitude = 0;   // radians
};

// n points (at most 255) around the circle seen from a body above the sub-point (radians) at
// distanceKm from the Earth's centre, starting east of north and ending due north.
// No outline when the body is not above the surface; the arc-function arguments are held to
// [-1, 1] and points that still come out non-finite are dropped. `everyFifthPoint` runs after
// every fifth point (the cursor follows the mouse meanwhile).
std::vector<OutlinePoint> computeOutline(long double subLongitudeRad, long double subLatitudeRad,
                                         long double distanceKm, int n,
                                         const std::function<void()>& everyFifthPoint = {});

platform::PixelPoint outlinePixel(const OutlinePoint& point);

// A height or distance as the orbit model hands it on (miles when milesOn) in kilometres.
long double kilometres(long double value, bool milesOn);

}  // namespace graphics
