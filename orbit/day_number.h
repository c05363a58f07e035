// Day numbers: days since 1978 January 0, 0h UT (1.0 = 1978 January 1, 0h UT).
#pragma once

namespace orbit {

long double dayNumberOfDate(int year, int month, int day);

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    int weekday = 0;  // 1 = Sunday .. 7 = Saturday
};
CalendarDate calendarOfDayNumber(long double dayNumber);

}  // namespace orbit
