// Date and time texts in English and German.
#include "textui/time_text.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "orbit/day_number.h"
#include "orbit/rounding.h"

namespace textui {

namespace {

// Two characters per weekday, Sunday first and again at the end.
constexpr std::string_view kDayNamesEnglish = "SoMoTuWeThFrSaSo";
constexpr std::string_view kDayNamesGerman = "SoMoDiMiDoFrSaSo";

using MonthNames = std::array<std::string_view, 12>;
constexpr MonthNames kMonthNamesGerman = {" JAN ", " FEB ", " MAR ", " APR ", " MAI ", " JUN ",
                                          " JUL ", " AUG ", " SEP ", " OKT ", " NOV ", " DEZ "};
constexpr MonthNames kMonthNamesEnglish = {" JAN ", " FEB ", " MAR ", " APR ", " MAY ", " JUN ",
                                           " JUL ", " AUG ", " SEP ", " OCT ", " NOV ", " DEC "};

constexpr int kSecondsPerHour = 3600;
constexpr long double kSecondsPerDay = 86400;

// A date or time text put together on the stack and copied out once. The capacity holds the
// longest text made here (six parts of at most 20 characters, a long long in digits, and 14
// fixed characters); the checks only keep the compiler sure of it.
class ShortText {
  public:
    void add(std::string_view part) {
        length_ += part.copy(buffer_ + length_, kCapacity - length_);
    }
    void add(char c) {
        if (length_ < kCapacity) buffer_[length_++] = c;
    }
    // At least two digits, a leading "0" below 10.
    void addTwoDigits(long long value) {
        if (value >= 0 && value < 100) {
            add(char('0' + value / 10));
            add(char('0' + value % 10));
        } else {
            const std::to_chars_result end =
                std::to_chars(buffer_ + length_, buffer_ + kCapacity, value);
            if (end.ec == std::errc()) length_ = std::size_t(end.ptr - buffer_);
        }
    }
    std::string text() const { return std::string(buffer_, length_); }

  private:
    static constexpr std::size_t kCapacity = 160;
    char buffer_[kCapacity];
    std::size_t length_ = 0;
};

int twoDigitYear(int year) {
    return year >= 2000 ? year - 2000 : year - 1900;
}

void addDate(ShortText& text, const orbit::CalendarDate& c, bool english) {
    const MonthNames& months = english ? kMonthNamesEnglish : kMonthNamesGerman;
    const int month = (c.month >= 1 && c.month <= 12) ? c.month : 1;
    text.addTwoDigits(c.day);
    text.add(months[std::size_t(month - 1)]);
    text.addTwoDigits(twoDigitYear(c.year));
}

void addTime(ShortText& text, long long hour, long long minute, long long second) {
    text.addTwoDigits(hour);
    text.add(':');
    text.addTwoDigits(minute);
    text.add(':');
    text.addTwoDigits(second);
}

// std::llround without its library call: the part cut off is exact, so comparing it with a
// half decides as the rounding does.
long long nearestInteger(long double x) {
    const long double whole = orbit::wholePart(x);
    long long n = orbit::wholeToInteger(whole);
    const long double rest = x - whole;
    if (rest >= 0.5L) ++n;
    if (rest <= -0.5L) --n;
    return n;
}

}  // namespace

std::string dateTimeText(long double dayNumber, bool english) {
    const orbit::CalendarDate c = orbit::calendarOfDayNumber(dayNumber);
    const std::string_view days = english ? kDayNamesEnglish : kDayNamesGerman;
    const int weekday = (c.weekday >= 1 && c.weekday <= 7) ? c.weekday : 1;
    ShortText text;
    text.add(days.substr(std::size_t(2 * weekday - 2), 2));
    text.add(", ");
    addDate(text, c, english);

    // Rounded to the nearest second: 0.4 s before midnight shows 24:00:00 of the ending day.
    const long long u = nearestInteger((dayNumber - orbit::wholePart(dayNumber)) * kSecondsPerDay);
    const long long hour = u / kSecondsPerHour;
    const long long minute = (u - kSecondsPerHour * hour) / 60;
    const long long second = u - kSecondsPerHour * hour - 60 * minute;
    text.add("  ");
    addTime(text, hour, minute, second);
    text.add(' ');
    return text.text();
}

std::string dateText(long double dayNumber, bool english) {
    ShortText text;
    addDate(text, orbit::calendarOfDayNumber(dayNumber), english);
    return text.text();
}

std::string timeText(int hour, int minute, int second) {
    ShortText text;
    addTime(text, hour, minute, second);
    return text.text();
}

}  // namespace textui
