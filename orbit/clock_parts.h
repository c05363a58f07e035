// The time of day of a day number in hours, minutes and seconds.
#pragma once

namespace orbit {

struct ClockParts {
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};
// Every part is truncated: 12:34:59.9 is 12:34:59, never rounded up.
ClockParts clockPartsOf(long double dayNumber);

}  // namespace orbit
