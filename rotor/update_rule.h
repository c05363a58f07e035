// When the rotator is due for an update: by the timer, by the antenna's movement, or either.
#pragma once

#include "files/rotor_config.h"

namespace rotor {

enum UpdateMode { kByTimer = 0, kByMovement = 1, kByEither = 2 };

// `now` and the last update time are day numbers of the real clock. In the timer rule a clock
// that has gone back behind the last update (a time change) makes the update due too.
bool rotorUpdateDue(const files::RotorConfig& config, long double now, long double azimuthDeg,
                    long double elevationDeg);

// Makes the next check due in every mode: the last update a day back, the last position
// forgotten.
void forceUpdate(files::RotorConfig& config, long double now);

}  // namespace rotor
