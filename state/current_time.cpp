#include "state/current_time.h"

#include "geo/earth.h"
#include "orbit/day_number.h"

namespace state {

long double currentTime(ProgramState& s) {
    if (s.run.predicting) return s.run.simulatedTime;
    const platform::LocalClockReading now = s.devices.clock.localClock();
    return orbit::dayNumberOfDate(now.year, now.month, now.day) +
           now.secondsOfDay / geo::kSecondsPerDay - s.settings.timeShiftDays;
}

orbit::ClockParts clockParts(ProgramState& s) {
    return orbit::clockPartsOf(currentTime(s));
}

}  // namespace state
