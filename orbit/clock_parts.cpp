#include "orbit/clock_parts.h"

#include <cmath>

namespace orbit {

ClockParts clockPartsOf(long double dayNumber) {
    long double x = (dayNumber - std::trunc(dayNumber)) * 24;
    ClockParts p;
    p.hour = int(x);
    x = (x - p.hour) * 60;
    p.minute = int(x);
    x = (x - p.minute) * 60;
    p.second = int(x);
    p.hundredths = 0;
    return p;
}

}  // namespace orbit
