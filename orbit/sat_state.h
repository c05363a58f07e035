// Where the orbit model puts a satellite at one time, and how one station sees it.
#pragma once

#include <array>

namespace orbit {

struct SatState {
    long double subLongitude = 0;  // degrees east, -180 <= value < 180
    long double subLatitude = 0;   // degrees
    long double height = 0;        // km (miles after the program's conversion, milesOn)
    long double range = 0;         // km (miles after the program's conversion, milesOn)
    long double orbitNumber = 0;
    long double elevation = 0;                     // degrees
    long double azimuth = 0;                       // degrees, 0 <= value < 360
    long double phase = 0;                         // 1/256 revolution, negated when height < 0
    std::array<long double, 3> position{0, 0, 0};  // km, inertial equatorial frame
    long double semiMajorAxis = 0;                 // km, with the decay of the mean motion
    // The range rate from the model's velocity (km/s, positive while receding), where the model
    // gives one (SGP4); else the caller takes it from successive ranges.
    bool rangeRateKnown = false;
    long double rangeRate = 0;
};

}  // namespace orbit
