// Calendar dates to day numbers and back (a leap year every fourth year, 1900-03-01..2100-02-28).
#include "orbit/day_number.h"

#include "orbit/rounding.h"

namespace orbit {

namespace {

constexpr long double kDaysPerYear = 365.25L;
constexpr long double kDaysPerMonth = 30.6001L;  // months counted from March, 3..14
constexpr long double kDayNumberOffset = 28552;  // dayNumberOfDate(1978, 1, 1) = 1
constexpr long double kCalendarOffset = 722527;  // calendarOfDayNumber's day count origin
constexpr long double kYearStartShift = 122.1L;

long double trunc(long double x) {
    return wholePart(x);
}

// A whole-numbered value as an int.
int asInt(long double whole) {
    return int(wholeToInteger(whole));
}

}  // namespace

long double dayNumberOfDate(int year, int month, int day) {
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    return day - kDayNumberOffset + trunc((year - 1900) * kDaysPerYear) +
           trunc((month + 1) * kDaysPerMonth);
}

CalendarDate calendarOfDayNumber(long double dayNumber) {
    const long double n = trunc(dayNumber + kCalendarOffset);
    CalendarDate c;
    c.weekday = asInt((n + 6) - 7 * trunc((n + 5) / 7));
    long double y = trunc((n - kYearStartShift) / kDaysPerYear);
    const long double r = n - trunc(y * kDaysPerYear);
    long double m = trunc(r / kDaysPerMonth) - 1;
    c.day = asInt(r - trunc((m + 1) * kDaysPerMonth));
    if (m > 12) m -= 12;
    if (m < 3) y += 1;
    c.year = asInt(y);
    c.month = asInt(m);
    return c;
}

}  // namespace orbit
