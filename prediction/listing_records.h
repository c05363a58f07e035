// The values of one listing entry, for outputs that take them as values instead of text
// (the listing for scripts): a pass of the short form, or a step of a long form.
#pragma once

#include <array>
#include <string>

namespace prediction {

// Times are day numbers; the mode is code page 437 text.
struct PassRecord {
    long double aosTime = 0, aosAzimuthDeg = 0;
    bool hasMax = false;
    long double maxTime = 0, maxAzimuthDeg = 0, maxElevationDeg = 0;
    bool hasLos = false;
    long double losTime = 0, losAzimuthDeg = 0;
    long double orbitNumber = 0;
    char visibility = ' ';  // at the maximum (at the AOS without one)
    std::string mode;       // at the AOS
};

struct LookRecord {
    long double azimuthDeg = 0, elevationDeg = 0, range = 0;  // range in km, or miles
};

struct StepRecord {
    long double time = 0;
    LookRecord station1;
    bool twoSites = false;
    LookRecord station2;  // the second station's, in the two-site form
    long double phase = 0, subLatitudeDeg = 0, subLongitudeDeg = 0, height = 0;
    std::string mode;
    char visibility = ' ';
    long double rangeRateKmPerS = 0;                 // station 1's
    std::array<long double, 3> dopplerKHz{0, 0, 0};  // of the three Doppler frequencies
};

}  // namespace prediction
