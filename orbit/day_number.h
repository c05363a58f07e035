// Day numbers: days since 1978 January 0, 0h UT (1.0 = 1978 January 1, 0h UT).
#pragma once

namespace orbit {

long double dayNumberOfDate(int year, int month, int day);

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    int weekday = 0;  // 1 = Sunday .. 7 = Saturday
};
CalendarDate calendarOfDayNumber(long double dayNumber);

// A day number beyond the year 9999: no clock of the program runs later.
inline constexpr long double kLatestDayNumber = 3e6L;
// True when a time step (days) moves every clock reading up to kLatestDayNumber forward: above
// zero, finite, and not lost in the rounding of the sum. A step that fails this would leave a
// stepping loop at the same moment.
constexpr bool stepMovesClock(long double stepDays) {
    return stepDays > 0 && stepDays < kLatestDayNumber &&
           kLatestDayNumber + stepDays > kLatestDayNumber;
}

}  // namespace orbit
