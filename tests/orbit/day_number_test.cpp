/*
 * Checks the conversions from date to day number and back, and the split of a day number into
 * clock parts. Known dates pin down the scale, a round trip through the range from -28429 to 44619
 * shows that no day is skipped or doubled, and two plain reference formulas then have to agree
 * with the library at many instants. The whole part of a day number selects the date and its
 * fraction the time of day.
 */
#include "orbit/day_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit/clock_parts.h"

namespace {

struct DateCase {
    int year, month, day;
    // Day 1 is 1978-01-01, so 1977-12-31 is 0 and earlier dates are negative.
    long double dayNumber;
    int weekday;  // 1 = Sunday
};

// 1978-01-01 was a Sunday, 1995-05-03 a Wednesday, 2000-02-29 a Tuesday,
// 2002-05-03 a Friday, 2018-01-21 a Sunday.
constexpr DateCase kDates[] = {
    {1978, 1, 1, 1, 1},      {1995, 5, 3, 6332, 4},    {2000, 2, 29, 8095, 3},
    {2000, 3, 1, 8096, 4},   {2002, 5, 3, 8889, 6},    {1977, 12, 31, 0, 7},
    {2000, 1, 1, 8036, 7},   {2018, 1, 21, 14631, 1},  {1900, 3, 1, -28429, 5},
    {2100, 2, 28, 44619, 1}, {2024, 12, 31, 17167, 3},
};

TEST(DayNumber, DatesAndDayNumbersConvertBothWays) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(orbit::dayNumberOfDate(c.year, c.month, c.day), c.dayNumber);
        const orbit::CalendarDate back = orbit::calendarOfDayNumber(c.dayNumber);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(back.weekday, c.weekday);
    }
}

TEST(DayNumber, TheTimeOfDayDoesNotChangeTheDate) {
    for (long double fraction : {0.0L, 0.25L, 0.5L, 0.999999L}) {
        const orbit::CalendarDate c = orbit::calendarOfDayNumber(6332 + fraction);
        EXPECT_EQ(c.year, 1995);
        EXPECT_EQ(c.month, 5);
        EXPECT_EQ(c.day, 3);
    }
}

TEST(DayNumber, EveryDayOfTheValidRangeRoundTrips) {
    int expectedWeekday = orbit::calendarOfDayNumber(-28429).weekday;
    // The limits are 1900-03-01 and 2100-02-28. Between them every fourth year is a leap year
    // without exception, which the 365.25-day year of the formulas needs.
    for (long double d = -28429; d <= 44619; ++d) {
        const orbit::CalendarDate c = orbit::calendarOfDayNumber(d);
        ASSERT_EQ(orbit::dayNumberOfDate(c.year, c.month, c.day), d);
        ASSERT_EQ(c.weekday, expectedWeekday);
        // Runs 1 to 7 and then back to 1: 7 % 7 + 1 = 1.
        expectedWeekday = expectedWeekday % 7 + 1;
    }
}

// The calendar and clock formulas in their first form, with the library's truncations, as
// the reference of the faster ones: every result must stay the same.
orbit::CalendarDate referenceCalendar(long double dayNumber) {
    // The offset makes n positive over the tested range, so cutting toward zero acts as a floor
    // for negative day numbers too. Day 1 gives n = 722528, and the weekday is 722534 - 7 * 103219
    // = 1, a Sunday.
    const long double n = std::trunc(dayNumber + 722527);
    orbit::CalendarDate c;
    c.weekday = int((n + 6) - 7 * std::trunc((n + 5) / 7));
    // The year is counted from March, with January and February as months 13 and 14 of the year
    // before, so a leap day comes last. Day 1 gives y = 1977, r = 429, m = 13 and day 429 - 428 =
    // 1, which the last two corrections turn into January 1978.
    long double y = std::trunc((n - 122.1L) / 365.25L);
    const long double r = n - std::trunc(y * 365.25L);
    long double m = std::trunc(r / 30.6001L) - 1;
    c.day = int(r - std::trunc((m + 1) * 30.6001L));
    if (m > 12) m -= 12;
    if (m < 3) y += 1;
    c.year = int(y);
    c.month = int(m);
    return c;
}

orbit::ClockParts referenceClock(long double dayNumber) {
    // Each part is cut, not rounded, and its remainder is scaled for the next, so the order of the
    // operations decides what happens beside a whole second. 0.999999 gives 23.999976 hours and
    // ends as 23:59:59.
    long double x = (dayNumber - std::trunc(dayNumber)) * 24;
    orbit::ClockParts p;
    p.hour = int(x);
    x = (x - p.hour) * 60;
    p.minute = int(x);
    x = (x - p.minute) * 60;
    p.second = int(x);
    return p;
}

// Fractions of a day all over it, on and beside whole seconds and minutes, and the last
// representable instants before midnight.
std::vector<long double> dayFractions() {
    std::vector<long double> f = {0.0L, 1e-12L, 0.25L, 0.5L, 0.75L, 0.999999L};
    for (int second : {1, 59, 60, 61, 3599, 3600, 43199, 43200, 86339, 86340, 86399}) {
        const long double at = second / 86400.0L;
        f.push_back(at);
        // Added to a large day number these neighbours may round back to the same instant; day 0,
        // a multiple of 37, uses them unrounded.
        f.push_back(std::nextafter(at, 0.0L));
        f.push_back(std::nextafter(at, 1.0L));
    }
    for (int i = 1; i < 97; ++i) f.push_back(i / 97.0L);
    return f;
}

bool sameCalendar(const orbit::CalendarDate& a, const orbit::CalendarDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.weekday == b.weekday;
}

bool sameClock(const orbit::ClockParts& a, const orbit::ClockParts& b) {
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

TEST(DayNumber, CalendarAndClockEqualTheirFirstFormulasOnEveryDayAndAtManyTimes) {
    // The date depends on the day alone, so every day is seen at its edges and its noon;
    // every 37th day at all the fractions as well.
    constexpr int kEveryFractionDays = 37;
    const std::vector<long double> fractions = dayFractions();
    for (long double day = -28430; day <= 44620; ++day) {
        // The last entry lies just before the day begins and so tests the end of the previous day.
        std::vector<long double> instants = {day, day + 0.5L, std::nextafter(day + 1, day),
                                             std::nextafter(day, day - 1)};
        if (std::fmod(day, kEveryFractionDays) == 0)
            for (const long double f : fractions) instants.push_back(day + f);
        for (const long double t : instants) {
            const orbit::CalendarDate c = orbit::calendarOfDayNumber(t);
            const orbit::CalendarDate rc = referenceCalendar(t);
            ASSERT_TRUE(sameCalendar(c, rc))
                << double(t) << ": " << c.year << "-" << c.month << "-" << c.day << " weekday "
                << c.weekday << ", first formula " << rc.year << "-" << rc.month << "-" << rc.day
                << " weekday " << rc.weekday;
            const orbit::ClockParts p = orbit::clockPartsOf(t);
            const orbit::ClockParts rp = referenceClock(t);
            ASSERT_TRUE(sameClock(p, rp))
                << double(t) << ": " << p.hour << ":" << p.minute << ":" << p.second
                << ", first formula " << rp.hour << ":" << rp.minute << ":" << rp.second;
            // The reference sets no hundredths and sameClock leaves them out, so they are checked
            // here.
            EXPECT_EQ(p.hundredths, 0);
        }
    }
}

}  // namespace
