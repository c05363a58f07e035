// Row texts of the tracking list: fixed-point fields in the columns of the headings.
#include "screens/tracking/tracking_row_text.h"

#include <cmath>

#include "screens/tracking/tracking_colors.h"
#include "textui/number_text.h"

namespace screens {

namespace {

// Range and height of this size or more are left blank (distances in km or miles).
constexpr long double kBlankDistance = 999999;
// A blank range takes one column less than its field, a blank height one more; both
// together keep the columns after them.
constexpr int kBlankRangeWidth = 6;
constexpr int kRangeWidth = 7;
constexpr int kSingleSiteHeightWidth = 6, kSingleSiteOrbitWidth = 6;
constexpr int kTwoSiteHeightWidth = 6, kTwoSiteOrbitWidth = 7;
constexpr char kOverflowMark = '*';

constexpr int kAosFieldWidth = 6;
constexpr int kModeFieldWidth = 4;
constexpr const char* kAosOffText = "-----";

std::string rightAligned(const std::string& text, int width) {
    if (int(text.size()) >= width) return text;
    return std::string(std::size_t(width - int(text.size())), ' ') + text;
}

// A row field never takes more than its width, so the columns after it stay in place; a
// value too large for it shows as stars.
std::string fixed(long double value, int width, int decimals) {
    std::string text = textui::fixed(value, width, decimals);
    if (int(text.size()) > width) text.assign(std::size_t(width), kOverflowMark);
    return text;
}

std::string rangeText(long double range) {
    return range >= kBlankDistance ? std::string(kBlankRangeWidth, ' ')
                                   : fixed(range, kRangeWidth, 0);
}

// Height and orbit number side by side. An orbit number that fills its field takes one
// column of the height's (no real height needs all of them) so that a blank always parts
// the two.
std::string heightOrbitText(long double height, long double orbitNumber, int heightWidth,
                            int orbitWidth) {
    std::string orbit = textui::fixed(orbitNumber, orbitWidth, 0);
    if (orbit.front() != ' ') {
        --heightWidth;
        orbit = " " + fixed(orbitNumber, orbitWidth, 0);
    }
    const std::string heightText = height >= kBlankDistance
                                       ? std::string(std::size_t(heightWidth + 1), ' ')
                                       : fixed(height, heightWidth, 0);
    return heightText + orbit;
}

}  // namespace

bool isSpecialPassText(const std::string& text) {
    return text == " GEO?" || text == "UNVIS" || text == "DECAY";
}

std::vector<RowSegment> singleSiteRow(const SingleSiteRowValues& v, bool mono) {
    const orbit::SatState& sat = v.sat;
    std::vector<RowSegment> row;
    row.push_back({fixed(sat.azimuth, 6, 1) + fixed(sat.elevation, 6, 1) + char(v.trend) +
                   fixed(sat.phase, 4, 0) + fixed(sat.subLatitude, 6, 1) +
                   fixed(sat.subLongitude, 7, 1) + rangeText(sat.range) +
                   heightOrbitText(sat.height, sat.orbitNumber, kSingleSiteHeightWidth,
                                   kSingleSiteOrbitWidth) +
                   fixed(v.rangeRateKmPerS, 6, 2)});

    const auto colored = [mono](int slotNumber) { return mono ? kKeepColor : slotNumber; };
    if (!v.aosOn)
        row.push_back({rightAligned(kAosOffText, kAosFieldWidth)});
    else if (isSpecialPassText(v.aosText))
        row.push_back(
            {rightAligned(v.aosText, kAosFieldWidth), colored(slot::Yellow), colored(slot::Black)});
    else if (sat.elevation > 0)
        row.push_back(
            {rightAligned(v.losText, kAosFieldWidth), colored(slot::Yellow), colored(slot::White)});
    else
        row.push_back({rightAligned(v.aosText, kAosFieldWidth)});

    row.push_back({rightAligned(v.mode, kModeFieldWidth) + ' ' + v.visibility});

    if (v.aosOn) {
        const int digitSlot = mono || sat.elevation > 0 ? slot::White : slot::Blue;
        const std::string digit = v.maxElevationKnown && std::isfinite(v.maxElevationDeg)
                                      ? fixed(std::round(v.maxElevationDeg / 10), 1, 0)
                                      : " ";
        row.push_back({digit, digitSlot});
    }
    return row;
}

std::string joinedText(const std::vector<RowSegment>& segments) {
    std::string text;
    for (const RowSegment& segment : segments) text += segment.text;
    return text;
}

std::string twoSiteLookText(const orbit::SatState& sat, std::uint8_t trend) {
    return fixed(sat.azimuth, 6, 1) + fixed(sat.elevation, 7, 1) + char(trend) +
           fixed(sat.range, kRangeWidth, 0);
}

std::string twoSiteOrbitText(const orbit::SatState& sat, const std::string& mode, char visibility) {
    return heightOrbitText(sat.height, sat.orbitNumber, kTwoSiteHeightWidth, kTwoSiteOrbitWidth) +
           fixed(sat.phase, 5, 0) + rightAligned(mode, kModeFieldWidth) + ' ' + visibility;
}

}  // namespace screens
