// The current time from the local clock (date and time of day read together), or the
// simulated clock while a prediction or the pass search runs.
#include "orbit/clock.h"

#include <cmath>

#include "orbit/day_number.h"

namespace orbit {

namespace {
constexpr long double kSecondsPerDay = 86400;
}

long double currentTime(state::ProgramState& s) {
    if (s.run.predicting) return s.run.simulatedTime;
    const platform::LocalClockReading now = s.devices.clock.localClock();
    return dayNumberOfDate(now.year, now.month, now.day) + now.secondsOfDay / kSecondsPerDay -
           s.settings.timeShiftDays;
}

ClockParts clockPartsOf(long double dayNumber) {
    // Every step truncates: 12:34:59.9 is 12:34:59, never rounded up.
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

ClockParts clockParts(state::ProgramState& s) {
    return clockPartsOf(currentTime(s));
}

}  // namespace orbit
