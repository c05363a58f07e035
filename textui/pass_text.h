// The five-character texts of a pass's AOS and LOS on the screens: "hh:mm", the search's
// verdicts " GEO?", "DECAY" and "UNVIS", and "*****" before the first search.
#pragma once

#include <string>

#include "orbit/element_set.h"

namespace textui {

std::string aosText(const orbit::PassEvent& pass);
std::string losText(const orbit::PassEvent& pass);
// The verdicts, which stand for "no time".
bool isSpecialPassText(const std::string& text);

}  // namespace textui
