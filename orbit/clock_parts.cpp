#include "orbit/clock_parts.h"

#include "orbit/rounding.h"

namespace orbit {

namespace {

// A part of the clock (|x| < 60) cut toward zero. The conversion to double can round x onto
// the next whole number away from zero, never past it; the comparison takes that one back.
int wholeOf(long double x) {
    auto whole = static_cast<int>(static_cast<double>(x));
    if (x >= 0 ? whole > x : whole < x) whole += x >= 0 ? -1 : 1;
    return whole;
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
