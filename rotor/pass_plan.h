// The rotator's path planned for a whole pass: from the pass's azimuth course, the azimuth
// equivalents (a + n * 360) inside the rotator's range that follow the course without
// unwinding, as rotators of more than 360 degrees are used. Where no single choice fits, the
// path unwinds once, where the satellite is lowest (below the horizon, or at the pass's lowest
// point), never at its top.
#pragma once

#include <optional>
#include <vector>

namespace rotor {

// What a rotator can reach, degrees.
struct RotatorRange {
    long double minAzimuthDeg = 0;
    long double maxAzimuthDeg = 360;
    long double minElevationDeg = 0;
    long double maxElevationDeg = 90;
};

struct CoursePoint {
    long double day = 0;           // day number
    long double azimuthDeg = 0;    // 0..360, after the offsets
    long double elevationDeg = 0;  // degrees, negative below the horizon
};

// The commanded azimuth for each point of `course` (by time), each inside the range; nothing
// when the course cannot be followed even with one unwinding. `startNearDeg` picks among
// equally good paths the one starting nearest it (the rotator's last commanded azimuth).
std::optional<std::vector<long double>> planAzimuths(const std::vector<CoursePoint>& course,
                                                     const RotatorRange& range,
                                                     std::optional<long double> startNearDeg);

// The course of a plan and its commanded azimuths; `commandedDeg` is empty when none fits.
struct PassPlan {
    std::vector<CoursePoint> course;
    std::vector<long double> commandedDeg;
    // The equivalent of `azimuthDeg` (0..360) nearest the planned azimuth at `day`; nothing
    // outside the course's time or without a plan.
    std::optional<long double> azimuthAt(long double day, long double azimuthDeg) const;
};

}  // namespace rotor
