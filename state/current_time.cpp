/*
 * Gives the time as a fractional day number, from the simulated clock during a prediction and
 * otherwise from the local clock less its shift.
 */
#include "state/current_time.h"

#include "geo/earth.h"
#include "orbit/day_number.h"

namespace orbit {

long double currentTime(state::ProgramState& s) {
    return s.run.predicting ? s.run.simulatedTime : realTime(s);
}

long double realTime(state::ProgramState& s) {
    // Date, seconds and UTC offset come from one reading, so midnight or a clock change cannot
    // fall between them.
    const platform::LocalClockReading now = s.devices.clock.localClock();
    return dayNumberOfDate(now.year, now.month, now.day) + now.secondsOfDay / geo::kSecondsPerDay -
           timeShiftDaysOf(s.settings, now);
}

long double timeShiftDaysOf(const files::Settings& settings,
                            const platform::LocalClockReading& reading) {
    if (!settings.timeShiftAuto) return settings.timeShiftDays;
    // An offset of 3600 s gives 1/24 day, about 0.0417.
    return reading.utcOffsetSeconds / geo::kSecondsPerDay;
}

long double timeShiftInForceDays(state::ProgramState& s) {
    return timeShiftDaysOf(s.settings, s.devices.clock.localClock());
}

ClockParts clockParts(state::ProgramState& s) {
    return clockPartsOf(currentTime(s));
}

}  // namespace orbit
