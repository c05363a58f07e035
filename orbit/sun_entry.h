// The built-in element set of the Sun, propagated like a satellite in catalogue slot 0.
#pragma once

#include "orbit/element_set.h"

namespace orbit {

// A yearly orbit along the ecliptic whose revolution number is the calendar year.
ElementSet sunEntry();

}  // namespace orbit
