// Date and time texts in English and German.
#include "textui/time_text.h"

#include <array>
#include <cmath>
#include <string_view>

#include "orbit/day_number.h"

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

// At least two digits, a leading "0" below 10.
std::string twoDigits(long long value) {
    if (value >= 0 && value < 10) return std::string{'0', char('0' + value)};
    return std::to_string(value);
}

int twoDigitYear(int year) {
    return year >= 2000 ? year - 2000 : year - 1900;
}

std::string dateOf(const orbit::CalendarDate& c, bool english) {
    const MonthNames& months = english ? kMonthNamesEnglish : kMonthNamesGerman;
    const int month = (c.month >= 1 && c.month <= 12) ? c.month : 1;
    return twoDigits(c.day) + std::string(months[std::size_t(month - 1)]) +
           twoDigits(twoDigitYear(c.year));
}

}  // namespace

std::string dateTimeText(long double dayNumber, bool english) {
    const orbit::CalendarDate c = orbit::calendarOfDayNumber(dayNumber);
    const std::string_view days = english ? kDayNamesEnglish : kDayNamesGerman;
    const int weekday = (c.weekday >= 1 && c.weekday <= 7) ? c.weekday : 1;
    std::string text(days.substr(std::size_t(2 * weekday - 2), 2));
    text += ", " + dateOf(c, english);

    // Rounded to the nearest second: 0.4 s before midnight shows 24:00:00 of the ending day.
    const long long u = std::llround((dayNumber - std::trunc(dayNumber)) * kSecondsPerDay);
    const long long hour = u / kSecondsPerHour;
    const long long minute = (u - kSecondsPerHour * hour) / 60;
    const long long second = u - kSecondsPerHour * hour - 60 * minute;
    text += "  " + twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second) + " ";
    return text;
}

std::string dateText(long double dayNumber, bool english) {
    return dateOf(orbit::calendarOfDayNumber(dayNumber), english);
}

std::string timeText(int hour, int minute, int second) {
    return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

}  // namespace textui
