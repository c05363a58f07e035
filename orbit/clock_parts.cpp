#include "orbit/clock_parts.h"

#include "orbit/rounding.h"

namespace orbit {

namespace {

int wholeOf(long double x) {
    return int(truncToInteger(x));
}

}  // namespace

ClockParts clockPartsOf(long double dayNumber) {
    long double x = (dayNumber - wholePart(dayNumber)) * 24;
    ClockParts p;
    p.hour = wholeOf(x);
    x = (x - p.hour) * 60;
    p.minute = wholeOf(x);
    x = (x - p.minute) * 60;
    p.second = wholeOf(x);
    p.hundredths = 0;
    return p;
}

}  // namespace orbit
