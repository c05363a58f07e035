#include "textui/time_text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    long double dayNumber;
    bool english;
    const char* dateTime;
    const char* date;
};

constexpr long double kSecond = 1.0L / 86400;

TEST(TimeText, DateTimeAndDateInBothLanguages) {
    const TextCase cases[] = {
        {6332.5L, true, "We, 03 MAY 95  12:00:00 ", "03 MAY 95"},
        {6332.5L, false, "Mi, 03 MAI 95  12:00:00 ", "03 MAI 95"},
        {1.0L, true, "So, 01 JAN 78  00:00:00 ", "01 JAN 78"},
        {8889 + 3661 * kSecond, true, "Fr, 03 MAY 02  01:01:01 ", "03 MAY 02"},
        {10139.0L, true, "Tu, 04 OCT 05  00:00:00 ", "04 OCT 05"},
        {10139.0L, false, "Di, 04 OKT 05  00:00:00 ", "04 OKT 05"},
        {8027 + 0.25L, false, "Do, 23 DEZ 99  06:00:00 ", "23 DEZ 99"},
        {8027 + 0.25L, true, "Th, 23 DEC 99  06:00:00 ", "23 DEC 99"},
        // Rounded to the nearest second: 0.4 s before midnight is 24:00:00 of the ending day.
        {6333 - 0.4L * kSecond, true, "We, 03 MAY 95  24:00:00 ", "03 MAY 95"},
        {6332.5L + 0.6L * kSecond, true, "We, 03 MAY 95  12:00:01 ", "03 MAY 95"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.dateTime);
        EXPECT_EQ(textui::dateTimeText(c.dayNumber, c.english), c.dateTime);
        EXPECT_EQ(textui::dateText(c.dayNumber, c.english), c.date);
    }
}

TEST(TimeText, TimeHasTwoDigitsPerPart) {
    EXPECT_EQ(textui::timeText(0, 0, 0), "00:00:00");
    EXPECT_EQ(textui::timeText(9, 5, 7), "09:05:07");
    EXPECT_EQ(textui::timeText(23, 59, 59), "23:59:59");
    EXPECT_EQ(textui::timeText(24, 0, 0), "24:00:00");
}

}  // namespace
