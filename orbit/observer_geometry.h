// Observer geometry: station vectors, look angles, the range rate, Doppler and sunlight.
#pragma once

#include "orbit/element_set.h"
#include "orbit/look_angles_with.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"

namespace orbit {

// Fills the derived values of the observer from its latitude, longitude and altitude.
void prepareObserver(Observer& o, const MathFunctions& m);

// Range, elevation and azimuth of an Earth-fixed point (km).
LookAngles lookAngles(const Observer& o, long double xe, long double ye, long double ze,
                      const MathFunctions& m);

// The range-rate sample of propagate: the difference quotient between the last two sampled
// calls at different times (km/s, positive while receding); the first sample gives 0.
void takeRangeRateSample(ElementSet& e, long double rangeKm, long double t);
long double dopplerShiftKHz(long double rangeRateKmPerS, long double frequencyMHz);

// Sunlit, in the Earth's shadow, or sunlit above the station's horizon while the station
// has night (visible to the eye).
enum class Illumination { Daylight, Eclipsed, Visible };
// `sat` and `sun` located at the same time, `sat` from the station.
Illumination illumination(const SatState& sat, const SatState& sun, const MathFunctions& m);

}  // namespace orbit
