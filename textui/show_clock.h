// The clock at column 57 of row 1.
#pragma once

#include "textui/text_kit.h"

namespace textui {

// The date and time of the day number (the program's current time).
void showClock(TextKit& kit, long double dayNumber);

}  // namespace textui
