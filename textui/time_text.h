// Date and time texts for the screens and the listings.
#pragma once

#include <string>

namespace textui {

std::string dateTimeText(long double dayNumber, bool english);  // 'We, 03 MAY 95  12:00:00 '
std::string dateText(long double dayNumber, bool english);      // '03 MAY 95'
std::string timeText(int hour, int minute, int second);         // 'hh:mm:ss'

}  // namespace textui
