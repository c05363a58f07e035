// The texts of one tracking list row, from column 13 on, made from the computed values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/program_state.h"

namespace screens {

inline constexpr int kKeepColor = -1;

// A run of a row's text and the text colours (colorMap slots) set before and after it.
struct RowSegment {
    std::string text;
    int colorBefore = kKeepColor;
    int colorAfter = kKeepColor;
};

struct SingleSiteRowValues {
    orbit::SatState sat;
    std::uint8_t trend = ' ';
    long double rangeRateKmPerS = 0;
    bool aosOn = false;
    std::string aosText;
    std::string losText;
    long double maxElevationDeg = 0;
    bool maxElevationKnown = true;  // a search has found the coming pass (or a verdict)
    std::string mode;
    char visibility = ' ';
    bool elementsTooOld = false;  // marked in the blank before the visibility letter
};

// Azimuth, elevation, trend, phase, SSB, SSL, QRB, height, orbit, Vrel, the AOS field, the mode,
// the visibility letter and the maximum-elevation digit. In the monochrome form no text
// colour changes, except that the digit is white.
std::vector<RowSegment> singleSiteRow(const SingleSiteRowValues& v, bool mono);
std::string joinedText(const std::vector<RowSegment>& segments);

// Two-site layout: the look angles of one station (azimuth, elevation, trend, range) ...
std::string twoSiteLookText(const orbit::SatState& sat, std::uint8_t trend);
// ... and, after the second station's, height, orbit, phase, mode and visibility letter.
std::string twoSiteOrbitText(const orbit::SatState& sat, const std::string& mode, char visibility,
                             bool elementsTooOld = false);

// The mark of elements older than ELEMENT_AGE, in the blank between the mode field and the
// visibility letter (column 78 of either layout).
inline constexpr char kOldElementsMark = '!';

// Special AOS column texts that stand for "no time".
bool isSpecialPassText(const std::string& text);

}  // namespace screens
