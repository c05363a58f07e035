/*
 * Turns each end of a pass, its mark plus its time, into a fixed five-character text through one
 * shared switch.
 */
#include "textui/pass_text.h"

#include "orbit/clock_parts.h"
#include "textui/time_text.h"

namespace textui {

namespace {

std::string markText(orbit::PassMark mark, long double time) {
    switch (mark) {
        case orbit::PassMark::Time: {
            const orbit::ClockParts p = orbit::clockPartsOf(time);
            // Seconds are cut off, not rounded: "12:34:56" gives "12:34".
            return timeText(p.hour, p.minute, p.second).substr(0, 5);
        }
        case orbit::PassMark::Geo:
            return " GEO?";
        case orbit::PassMark::Decay:
            return "DECAY";
        case orbit::PassMark::Unvisible:
            return "UNVIS";
        case orbit::PassMark::None:
            break;
    }
    return "*****";
}

}  // namespace

std::string aosText(const orbit::PassEvent& pass) {
    return markText(pass.aos, pass.aosTime);
}

std::string losText(const orbit::PassEvent& pass) {
    return markText(pass.los, pass.losTime);
}

bool isSpecialPassText(const std::string& text) {
    // Compares whole literals, so they must match markText's exactly, leading blank included;
    // "*****" yields false.
    return text == " GEO?" || text == "UNVIS" || text == "DECAY";
}

}  // namespace textui
