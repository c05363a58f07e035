// The texts and colour changes of a tracking list row.
#include "screens/tracking/tracking_row_text.h"

#include <gtest/gtest.h>

#include <cctype>

#include "screens/tracking/tracking_colors.h"

namespace {

using screens::kKeepColor;
using screens::RowSegment;
using screens::SingleSiteRowValues;

// Values chosen exactly representable, so every rounding is clear.
SingleSiteRowValues risenValues() {
    // The fractional values are binary fractions, so the printed text depends on one plain
    // rounding: 123.375 gives 123.4 and 12.625 gives 12.6 at one decimal, and -3.0625 gives -3.06
    // at two. The elevation is above zero, so a row built from these values shows losText and not
    // aosText until a test changes one of them.
    SingleSiteRowValues v;
    v.sat.azimuth = 123.375L;
    v.sat.elevation = 12.625L;
    v.sat.phase = 100;
    v.sat.subLatitude = 51.125L;
    v.sat.subLongitude = -10.5L;
    v.sat.range = 1234.25L;
    v.sat.height = 408.25L;
    v.sat.orbitNumber = 95614;
    v.trend = 24;
    v.rangeRateKmPerS = -3.0625L;
    v.aosOn = true;
    v.aosText = "13:50";
    v.losText = "12:45";
    v.maxElevationDeg = 45.25L;
    v.mode = "FM ";
    v.visibility = 'V';
    return v;
}

// The row up to the AOS field: 55 characters, columns 13 to 67. AosField cuts the row at this
// length to reach the fields behind it. The cut also holds for an elevation of -12.625, because
// the minus sign takes the place of a padding blank within the same six columns.
const std::string kPosition =
    std::string(" 123.4  12.6") + char(24) + " 100  51.1  -10.5   1234   408 95614 -3.06";

// The row starts in column 13, so a column's index in the text is the column minus 13. After the
// 55 characters of the position come six for the LOS time, four for a blank and the mode, one
// blank, the visibility letter and the digit: 55 + 6 + 4 + 1 + 1 + 1 = 68.
TEST(SingleSiteRow, FieldsFillColumns13To80InTheHeadingsColumns) {
    const auto row = screens::singleSiteRow(risenValues(), false);
    const std::string text = screens::joinedText(row);
    EXPECT_EQ(text, kPosition + " 12:45" + " FM  V" + "5");
    EXPECT_EQ(text.size(), 68u);  // columns 13..80
}

// One combination of switches and pass text, with the text and colours expected from it. The
// colours belong to the change made before a segment is written and the one made after it; K means
// that the current colour stays.
struct AosFieldCase {
    const char* what;
    bool aosOn;
    long double elevationDeg;
    const char* aosText;
    bool mono;
    std::string field;  // the AOS field, mode, visibility and digit
    int fieldColorBefore, fieldColorAfter, digitColor;
};

class AosField : public ::testing::TestWithParam<AosFieldCase> {};

// Text and colours are checked apart: the text on the joined row, the colours on single segments.
// Index 1 holds the AOS field and index 3 the digit, so a segment added or merged in the row
// builder shifts what is checked here.
TEST_P(AosField, TextAndColours) {
    const AosFieldCase& c = GetParam();
    SingleSiteRowValues v = risenValues();
    v.aosOn = c.aosOn;
    v.sat.elevation = c.elevationDeg;
    v.aosText = c.aosText;
    const auto row = screens::singleSiteRow(v, c.mono);
    // The assertions on the size come before the indexing, since reading row[1] or row[3] of a
    // shorter row would be undefined behaviour.
    ASSERT_GE(row.size(), 3u);
    EXPECT_EQ(screens::joinedText(row).substr(kPosition.size()), c.field);
    EXPECT_EQ(row[1].colorBefore, c.fieldColorBefore);
    EXPECT_EQ(row[1].colorAfter, c.fieldColorAfter);
    if (c.aosOn) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[3].colorBefore, c.digitColor);
    } else {
        EXPECT_EQ(row.size(), 3u) << "no digit without AOS times";
    }
}

using namespace screens::slot;
constexpr int K = kKeepColor;

// The elevation chooses between LOS and AOS only when aosText is a time. The texts GEO?, UNVIS and
// DECAY replace both, so the stationary satellite at 12.625 degrees shows GEO? and not 12:45. The
// digit follows the elevation even then: white above the horizon, blue below. In mono the field's
// colours are left alone and the digit is white in either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, AosField,
    ::testing::Values(
        AosFieldCase{"up: LOS in yellow, then white", true, 12.625L, "13:50", false,
                     " 12:45 FM  V5", Yellow, White, White},
        AosFieldCase{"down: AOS in the row colours", true, -12.625L, "13:50", false,
                     " 13:50 FM  V5", K, K, Blue},
        AosFieldCase{"stationary", true, -12.625L, " GEO?", false, "  GEO? FM  V5", Yellow, Black,
                     Blue},
        AosFieldCase{"stationary above the horizon", true, 12.625L, " GEO?", false, "  GEO? FM  V5",
                     Yellow, Black, White},
        AosFieldCase{"never rises", true, -12.625L, "UNVIS", false, " UNVIS FM  V5", Yellow, Black,
                     Blue},
        AosFieldCase{"decayed", true, -12.625L, "DECAY", false, " DECAY FM  V5", Yellow, Black,
                     Blue},
        AosFieldCase{"no AOS times", false, 12.625L, "13:50", false, " ----- FM  V", K, K, K},
        AosFieldCase{"mono up", true, 12.625L, "13:50", true, " 12:45 FM  V5", K, K, White},
        AosFieldCase{"mono down", true, -12.625L, "13:50", true, " 13:50 FM  V5", K, K, White},
        AosFieldCase{"mono special", true, -12.625L, "DECAY", true, " DECAY FM  V5", K, K, White}),
    [](const ::testing::TestParamInfo<AosFieldCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameterised name, and the
        // names must differ. Each other character becomes an underscore, so "mono up" turns into
        // mono_up; two descriptions that differ only in punctuation would collide.
        std::string name;
        for (const char c : std::string(param.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

// The limit applies to the value before rounding: 999998.75 km still prints, as 999999, while a
// distance of exactly 999999 km is left blank. Range and height are blanked independently of each
// other.
TEST(SingleSiteRow, FarDistancesAreLeftBlank) {
    struct Case {
        long double rangeKm, heightKm;
        std::string distances;  // QRB and height
    };
    for (const Case& c :
         {Case{999998.75L, 408.25L, " 999999   408"},  // shown, rounded up
          Case{999999, 408.25L, "         408"}, Case{1500000, 999999, "             "},
          Case{36000, 35786, "  36000 35786"}}) {
        SingleSiteRowValues v = risenValues();
        v.sat.range = c.rangeKm;
        v.sat.height = c.heightKm;
        const std::string text = screens::joinedText(screens::singleSiteRow(v, false));
        // Index 30 is column 43, where the seven columns of QRB begin; the six of the height
        // follow.
        EXPECT_EQ(text.substr(30, c.distances.size()), c.distances) << double(c.rangeKm);
    }
}

TEST(SingleSiteRow, MaximumElevationDigitIsRounded) {
    for (const auto& [maxElevation, digit] : {std::pair{4.9L, "0"},
                                              {5.0L, "1"},
                                              {44.9L, "4"},
                                              {45.0L, "5"},
                                              {84.9L, "8"},
                                              {90.0L, "9"}}) {
        SingleSiteRowValues v = risenValues();
        v.maxElevationDeg = maxElevation;
        EXPECT_EQ(screens::singleSiteRow(v, false).back().text, digit) << double(maxElevation);
    }
}

// A maximum of 0 would print the digit 0, so the separate flag is what tells an unknown maximum
// from a low pass. The segment stays in the row as a blank, which keeps the row's length.
TEST(SingleSiteRow, MaximumElevationDigitIsBlankUntilASearchFoundIt) {
    SingleSiteRowValues v = risenValues();
    v.maxElevationDeg = 0;
    v.maxElevationKnown = false;
    const auto row = screens::singleSiteRow(v, false);
    EXPECT_EQ(row.back().text, " ");
    EXPECT_EQ(row.back().colorBefore, White);
}

struct HeightOrbitCase {
    long double heightKm, orbitNumber;
    std::string single;   // columns 50..61 of the single-site row
    std::string twoSite;  // height and orbit of the two-site row
};

// In the single-site row a five-digit orbit number has a blank of its own six columns in front. A
// sixth digit uses that blank up, so the height moves one column left: 1440 and 138423 give " 1440
// 138423". Seven digits no longer fit and become asterisks. The two-site row has one column more
// and reaches that point at eight digits.
TEST(SingleSiteRow, HeightAndOrbitNumberAreAlwaysParted) {
    const HeightOrbitCase cases[] = {
        {408.25L, 95614, "   408 95614", "   408  95614"},
        {1440, 138423, " 1440 138423", "  1440 138423"},  // AO-7 today
        {800, 63312, "   800 63312", "   800  63312"},
        {99999, 999999, "99999 999999", " 99999 999999"},
        {1440, 1234567, " 1440 ******", " 1440 1234567"},
        {1440, 12345678, " 1440 ******", " 1440 *******"},
    };
    for (const auto& c : cases) {
        SingleSiteRowValues v = risenValues();
        v.sat.height = c.heightKm;
        v.sat.orbitNumber = c.orbitNumber;
        const std::string text = screens::joinedText(screens::singleSiteRow(v, false));
        EXPECT_EQ(text.substr(37, 12), c.single) << double(c.orbitNumber);
        EXPECT_EQ(text.size(), 68u) << double(c.orbitNumber);
        // Only the leading columns are compared, because the phase, mode and visibility letter
        // follow in the same text.
        EXPECT_EQ(screens::twoSiteOrbitText(v.sat, "---", 'D').substr(0, c.twoSite.size()),
                  c.twoSite)
            << double(c.orbitNumber);
    }
}

// A number too wide for its field turns into asterisks of the field's width, so the columns behind
// it stay in place. The range is negative on purpose: a huge positive one would be left blank as a
// far distance and would not test the width.
TEST(SingleSiteRow, NoFieldPrintsMoreThanItsWidth) {
    SingleSiteRowValues v = risenValues();
    v.sat.azimuth = 1e300L;
    v.sat.elevation = -1e300L;
    v.sat.phase = 1e300L;
    v.sat.subLatitude = 1e300L;
    v.sat.subLongitude = -1e300L;
    v.sat.range = -1e300L;
    v.sat.orbitNumber = 1e300L;
    v.rangeRateKmPerS = 1e300L;
    v.maxElevationDeg = 1e300L;
    const std::string text = screens::joinedText(screens::singleSiteRow(v, false));
    EXPECT_EQ(text.size(), 68u);
    EXPECT_EQ(text.substr(0, 12), "************");
    EXPECT_EQ(screens::twoSiteLookText(v.sat, 25).size(), 21u);
    EXPECT_EQ(screens::twoSiteOrbitText(v.sat, "---", 'D').size(), 24u);
}

TEST(TwoSiteRow, LookAnglesAndOrbitColumns) {
    const SingleSiteRowValues v = risenValues();
    EXPECT_EQ(screens::twoSiteLookText(v.sat, 25),
              std::string(" 123.4   12.6") + char(25) + "   1234");
    EXPECT_EQ(screens::twoSiteOrbitText(v.sat, "---", 'D'), "   408  95614  100 --- D");
}

// Elements older than ELEMENT_AGE: a mark in column 78 of either layout, the blank between
// the mode field and the visibility letter; every other column stays.
TEST(TrackingRows, OldElementsAreMarkedInColumn78) {
    SingleSiteRowValues v = risenValues();
    const std::string fresh = screens::joinedText(screens::singleSiteRow(v, false));
    v.elementsTooOld = true;
    std::string old = screens::joinedText(screens::singleSiteRow(v, false));
    // Index 65 is column 78. Putting the blank back and comparing the whole row shows that the
    // mark moved or replaced nothing else.
    EXPECT_EQ(old[78 - 13], '!');
    old[78 - 13] = ' ';
    EXPECT_EQ(old, fresh);
    v.aosOn = false;
    EXPECT_EQ(screens::joinedText(screens::singleSiteRow(v, true)).substr(78 - 13), "!V");

    const std::string twoSite = screens::twoSiteOrbitText(v.sat, "---", 'D', true);
    EXPECT_EQ(twoSite, "   408  95614  100 ---!D");
    EXPECT_EQ(twoSite.size(), std::size_t(79 - 56 + 1));  // columns 56 to 79
}

}  // namespace
