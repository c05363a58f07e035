// How old a satellite's elements are at the time shown, and whether that is too old by the
// ELEMENT_AGE setting.
#pragma once

#include <string>

#include "files/settings.h"
#include "orbit/element_set.h"

namespace files {

// Days from the set's epoch to `now` (both day numbers).
inline long double elementAgeDays(const orbit::ElementSet& e, long double now) {
    return now - e.epoch;
}

// True when ELEMENT_AGE is set (above 0) and the set's epoch lies more than that many days
// before `now`.
inline bool elementsTooOld(const Settings& settings, const orbit::ElementSet& e, long double now) {
    return settings.elementAgeDays > 0 && elementAgeDays(e, now) > settings.elementAgeDays;
}

// "Elements 9.2 days old" (German "Elemente 9.2 Tage alt").
std::string elementAgeText(bool english, long double ageDays);

}  // namespace files
