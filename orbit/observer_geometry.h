// Observer geometry: station vectors, look angles, Doppler and sunlight.
#pragma once

#include "state/program_state.h"

namespace orbit {

void prepareObserver(state::ProgramState& s, int observer);
// Range (km), elevation and azimuth of an Earth-fixed point, written into s.sat.
void observeFrom(state::ProgramState& s, long double xe, long double ye, long double ze,
                 int observer);
// The range-rate sample of propagate: the difference quotient between the last two sampled
// calls at different times (km/s, positive while receding); the first sample gives 0.
void takeRangeRateSample(state::ElementSet& e, long double rangeKm, long double t);
long double dopplerShift(const state::ProgramState& s, int slot, long double frequencyMHz);  // kHz
// 'D', 'V' or 'E' for the satellite in s.sat; call right after propagate at the same t.
char sunlight(state::ProgramState& s, long double t);

}  // namespace orbit
