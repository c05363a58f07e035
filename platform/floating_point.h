// The processor's floating-point modes the extended routines rely on: rounding to nearest and,
// on the x87, the full 64-bit mantissa. Set once at start-up, before anything is computed.
#pragma once

namespace platform {

// Whether both modes are in force now.
bool routineFloatingPointHolds();

// Sets both modes and tells whether they hold afterwards.
bool setRoutineFloatingPoint();

}  // namespace platform
