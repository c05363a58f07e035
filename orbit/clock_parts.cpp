/*
 * Peels hours, minutes and seconds off a day number's fraction, each step scaling up what the last
 * one left.
 */
#include "orbit/clock_parts.h"

#include "orbit/rounding.h"

namespace orbit {

ClockParts clockPartsOf(long double dayNumber) {
    // Day 5.75 leaves 0.75, which gives 18 hours and no remainder for the minutes.
    long double x = (dayNumber - wholePart(dayNumber)) * 24;
    ClockParts p;
    p.hour = int(truncToInteger(x));
    x = (x - p.hour) * 60;
    p.minute = int(truncToInteger(x));
    x = (x - p.minute) * 60;
    p.second = int(truncToInteger(x));
    p.hundredths = 0;
    return p;
}

}  // namespace orbit
