// Row texts of the tracking list: fixed-point fields in the columns of the headings.
#include "screens/tracking/tracking_row_text.h"

#include <cmath>
#include <string_view>
#include <utility>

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

using textui::appendRightAligned;
using textui::rightAligned;

// A row field never takes more than its width, so the columns after it stay in place; a
// value too large for it shows as stars.
void appendField(std::string& text, long double value, int width, int decimals) {
    const std::size_t start = text.size();
    textui::appendFixed(text, value, width, decimals);
    if (text.size() - start > std::size_t(width)) {
        text.resize(start);
        text.append(std::size_t(width), kOverflowMark);
    }
}

std::string fixed(long double value, int width, int decimals) {
    std::string text;
    appendField(text, value, width, decimals);
    return text;
}

void appendRange(std::string& text, long double range) {
    if (range >= kBlankDistance)
        text.append(std::size_t(kBlankRangeWidth), ' ');
    else
        appendField(text, range, kRangeWidth, 0);
}

// Height and orbit number side by side. An orbit number that fills its field takes one
// column of the height's (no real height needs all of them) so that a blank always parts
// the two.
void appendHeightOrbit(std::string& text, long double height, long double orbitNumber,
                       int heightWidth, int orbitWidth) {
    std::string orbit;
    textui::appendFixed(orbit, orbitNumber, orbitWidth, 0);
    const bool fillsField = orbit.front() != ' ';
    if (fillsField) {
        --heightWidth;
        if (int(orbit.size()) > orbitWidth) orbit.assign(std::size_t(orbitWidth), kOverflowMark);
    }
    if (height >= kBlankDistance)
        text.append(std::size_t(heightWidth + 1), ' ');
    else
        appendField(text, height, heightWidth, 0);
    if (fillsField) text += ' ';
    text += orbit;
}

// Room for the longest row text of either layout, reserved at once.
constexpr std::size_t kRowTextCapacity = 80;

}  // namespace

bool isSpecialPassText(const std::string& text) {
    return text == " GEO?" || text == "UNVIS" || text == "DECAY";
}

std::vector<RowSegment> singleSiteRow(const SingleSiteRowValues& v, bool mono) {
    const orbit::SatState& sat = v.sat;
    std::vector<RowSegment> row;
    row.reserve(4);
    std::string values;
    values.reserve(kRowTextCapacity);
    appendField(values, sat.azimuth, 6, 1);
    appendField(values, sat.elevation, 6, 1);
    values += char(v.trend);
    appendField(values, sat.phase, 4, 0);
    appendField(values, sat.subLatitude, 6, 1);
    appendField(values, sat.subLongitude, 7, 1);
    appendRange(values, sat.range);
    appendHeightOrbit(values, sat.height, sat.orbitNumber, kSingleSiteHeightWidth,
                      kSingleSiteOrbitWidth);
    appendField(values, v.rangeRateKmPerS, 6, 2);
    row.push_back({std::move(values)});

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

    std::string modeText = rightAligned(v.mode, kModeFieldWidth);
    modeText += v.elementsTooOld ? kOldElementsMark : ' ';
    modeText += v.visibility;
    row.push_back({std::move(modeText)});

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
    std::string text;
    appendField(text, sat.azimuth, 6, 1);
    appendField(text, sat.elevation, 7, 1);
    text += char(trend);
    appendField(text, sat.range, kRangeWidth, 0);
    return text;
}

std::string twoSiteOrbitText(const orbit::SatState& sat, const std::string& mode, char visibility,
                             bool elementsTooOld) {
    std::string text;
    text.reserve(kRowTextCapacity);
    appendHeightOrbit(text, sat.height, sat.orbitNumber, kTwoSiteHeightWidth, kTwoSiteOrbitWidth);
    appendField(text, sat.phase, 5, 0);
    appendRightAligned(text, mode, kModeFieldWidth);
    text += elementsTooOld ? kOldElementsMark : ' ';
    text += visibility;
    return text;
}

}  // namespace screens
