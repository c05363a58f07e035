// The orbit model as the screens use it: results kept in the program state, the range-rate
// sample in the entry, heights and ranges in the units the settings choose.
#pragma once

#include "state/program_state.h"

namespace state {

// Fills s.sat (or s.sun for slot 0, leaving s.sat untouched) and the entry's working values.
void propagateInto(ProgramState& s, long double t, int slot, int observer, bool sampleRangeRate);

// The Doppler shift (kHz) of the entry's last range rate at a frequency.
long double dopplerShift(const ProgramState& s, int slot, long double frequencyMHz);
// 'D', 'V' or 'E' for the satellite in s.sat; call right after propagateInto at the same t.
// The Sun is located afresh only when its last location is a minute old or more.
char sunlight(ProgramState& s, long double t);
// The Sun's cache as sunlight at the times origin + step, + step again, ... (count steps, each
// added to the last time) would leave it, without the satellites: the Sun is located once,
// where the last of those calls would have located it.
void passSunlightTimes(ProgramState& s, long double origin, long double step, int count);

}  // namespace state
