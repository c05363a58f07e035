// The built-in element set of the Sun, propagated like a satellite in catalogue slot 0.
#pragma once

#include "state/program_state.h"

namespace orbit {

// A yearly orbit along the ecliptic whose revolution number is the calendar year.
state::ElementSet sunEntry();

}  // namespace orbit
