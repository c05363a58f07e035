/*
 * Compares the date and time texts with fixed examples and with a plain reference calculation. A
 * day number counts whole days, with 1 for 1 January 1978, and its fraction is the time of day.
 * The reference rebuilds only the clock part, which the last test cuts out of the full text and
 * compares over many fractions close to a rounding edge.
 */
#include "textui/time_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The time of day in its first form, with the library's rounding, as the reference.
std::string referenceTwoDigits(long long value) {
    // The braces make a string of two characters; parentheses would mean 48 copies of the second
    // one. Negative values skip the padding and keep their sign.
    if (value >= 0 && value < 10) return std::string{'0', char('0' + value)};
    return std::to_string(value);
}

std::string referenceTime(long double dayNumber) {
    // Truncation goes towards zero, so a negative day number has a negative fraction: -0.75 gives
    // -64800 seconds and the text -18:00:00. Halves are rounded away from zero.
    const long long u = std::llround((dayNumber - std::trunc(dayNumber)) * 86400);
    const long long hour = u / 3600;
    const long long minute = (u - 3600 * hour) / 60;
    const long long second = u - 3600 * hour - 60 * minute;
    return referenceTwoDigits(hour) + ":" + referenceTwoDigits(minute) + ":" +
           referenceTwoDigits(second);
}

TEST(TimeText, TheClockIsRoundedToTheSecondAsByTheLibrary) {
    std::vector<long double> fractions;
    // A step of 61 seconds moves the minute and the second together, so the samples run through
    // all values of both.
    for (long double s = 0; s < 86400; s += 61) {
        for (const long double at : {s, s + 0.5L, s + 0.49999L, s + 0.50001L}) {
            const long double f = at / 86400;
            fractions.insert(fractions.end(),
                             {f, std::nextafter(f, 0.0L), std::nextafter(f, 1.0L)});
        }
    }
    // A day has 2^7 * 675 seconds: the odd 256ths of a day are exact half seconds.
    for (int m = 1; m < 256; m += 2) fractions.push_back(m / 256.0L);
    // With day 0 this rounds to 86400 seconds, shown as 24:00:00. Added to 6332 the sum itself
    // becomes 6333, shown as 00:00:00.
    fractions.push_back(std::nextafter(1.0L, 0.0L));
    for (const long double day : {-28429.0L, -1.0L, 0.0L, 1.0L, 6332.0L, 14631.0L, 44619.0L}) {
        for (const long double f : fractions) {
            const long double t = day + f;
            const std::string text = textui::dateTimeText(t, true);
            // The text ends in a single blank, so the last double blank is the one between date
            // and clock. The final blank is left out of the comparison and checked by itself.
            const std::size_t clock = text.rfind("  ") + 2;  // after the date
            ASSERT_EQ(text.substr(clock, text.size() - clock - 1), referenceTime(t)) << double(t);
            ASSERT_EQ(text.back(), ' ');
        }
    }
}

}  // namespace
