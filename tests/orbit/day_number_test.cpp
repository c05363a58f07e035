#include "orbit/day_number.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    int year, month, day;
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
    for (long double d = -28429; d <= 44619; ++d) {
        const orbit::CalendarDate c = orbit::calendarOfDayNumber(d);
        ASSERT_EQ(orbit::dayNumberOfDate(c.year, c.month, c.day), d);
        ASSERT_EQ(c.weekday, expectedWeekday);
        expectedWeekday = expectedWeekday % 7 + 1;
    }
}

}  // namespace
