// An element set as the SGP4 model takes it.
#pragma once

#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace orbit {

// The day number of the program counts from 1977 December 31, 0h UTC (JD 2443508.5); the
// model's epoch from 1949 December 31, 0h UTC (JD 2433281.5).
inline constexpr double kDayNumberJulianDate = 2443508.5;
inline constexpr double kSgp4EpochJulianDate = 2433281.5;

// The set's mean elements in the model's units; a keyword-form set, which has no BSTAR,
// propagates without drag.
sgp4::MeanElements sgp4Elements(const ElementSet& e);

}  // namespace orbit
