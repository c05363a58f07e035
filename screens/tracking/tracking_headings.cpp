// The headings of the tracking list in both layouts and both languages.
#include "screens/tracking/tracking_headings.h"

#include <string>

#include "platform/cp437.h"
#include "screens/cell_text.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_layout.h"
#include "textui/console.h"
#include "textui/number_text.h"

namespace screens {

namespace {

using namespace platform::literals;
using namespace layout;

// The same column in which the satellite names of the list begin.
constexpr int kSingleSiteTextColumn = 2;

// Two-site layout: each station's latitude on row 1, its longitude and locator on row 2.
constexpr int kSite1LabelColumn = 3;
// The label "QTH 1: " is 7 characters long and starts at column 3, so the latitude after it begins
// at column 10 and the longitude stands right below it.
constexpr int kSite1LongitudeColumn = 10;
constexpr int kSite2LabelColumn = 27;
// Aligned in the same way: 27 plus the 7 characters of "QTH 2: " gives 34.
constexpr int kSite2LongitudeColumn = 34;
constexpr int kTwoSiteColumnHeadingColumn = 1;

// Writes at the column and returns the column after the text.
int put(state::ProgramState& s, int column, int row, std::string_view text) {
    // The next column is counted in bytes, so each character must take a single byte; this is why
    // texts with umlauts or degree signs carry _cp. "Sat-Tracking for " has 17 characters and
    // moves column 2 to column 19.
    putText(s, column, row, text);
    return column + int(text.size());
}

void drawSingleSiteHeadings(state::ProgramState& s) {
    const bool english = s.settings.english;
    // The line is put together from pieces because the call and the locator have their own colour;
    // each piece starts where the one before it ended, whatever its length.
    int column = put(s, kSingleSiteTextColumn, kHeadingRow,
                     english ? "Sat-Tracking for "_cp : "Bahnverfolgung für "_cp);
    setAccentColor(s, slot::Blue);
    column = put(s, column, kHeadingRow, s.settings.call);
    setNormalColors(s);
    column = put(s, column, kHeadingRow, " in ");
    setAccentColor(s, slot::Blue);
    put(s, column, kHeadingRow, s.settings.locator);
    setNormalColors(s);

    // The count is highlighted like the station data, and the text after it moves along with its
    // number of digits.
    setAccentColor(s, slot::Blue);
    column = put(s, kSingleSiteTextColumn, kSubheadingRow, std::to_string(s.catalog.count()));
    setNormalColors(s);
    put(s, column, kSubheadingRow, english ? " stored satellites" : " Satelliten gespeichert");

    // Both languages must fill the same width or the headings leave their value columns:
    // "Satellite" and "Satellit " take 9 characters, " Height" and "  Höhe " take 7.
    const std::string headings = std::string("Satellit") + (english ? "e" : " ") +
                                 "     Az.   El. Phase  SSB   SSL    QRB " +
                                 std::string(english ? " Height" : "  Höhe "_cp) +
                                 "Orbit  Vrel  AOS  Mode";
    put(s, kSingleSiteTextColumn, kColumnHeadingRow, headings);
}

// The station values of the two-site heading: blue, light grey in the monochrome form.
void setSiteValueColor(state::ProgramState& s) {
    textui::setTextColor(s.kit,
                         textui::mapped(s.kit, s.settings.mono ? slot::LightGrey : slot::Blue));
}

// The latitude follows the label directly, while the longitude has a column of its own on the row
// below. Normal colours are expected on entry for the label and are set again at the end for the
// next site.
void drawSite(state::ProgramState& s, int labelColumn, int longitudeColumn, std::string_view label,
              const orbit::Observer& site, const std::string& locator,
              const std::string& afterLocator) {
    const int column = put(s, labelColumn, kHeadingRow, label);
    setSiteValueColor(s);
    put(s, column, kHeadingRow, textui::fixed(site.latitude, 6, 2) + std::string("°Lat."_cp));
    put(s, longitudeColumn, kSubheadingRow,
        textui::fixed(site.longitude, 6, 2) + std::string("°Long. ("_cp) + locator + ")" +
            afterLocator);
    setNormalColors(s);
}

void drawTwoSiteHeadings(state::ProgramState& s) {
    const bool english = s.settings.english;
    drawSite(s, kSite1LabelColumn, kSite1LongitudeColumn, "QTH 1: ", s.observers[1],
             s.settings.locator, "");
    // Only the second station shows its site name; the leading blank separates it from the
    // bracket.
    drawSite(s, kSite2LabelColumn, kSite2LongitudeColumn, "QTH 2: ", s.observers[2],
             s.settings.locator2, " " + s.observers[2].siteName);
    // Starts one column further left than the single-site headings, but the leading blank puts the
    // word at column 2 again, above the names.
    const std::string headings = std::string(english ? " Satellite" : " Satellit ") +
                                 "     Az.    El.    QRB     Az.   El.    QRB   " +
                                 std::string(english ? "Height" : " Höhe "_cp) +
                                 " Orbit Phase Mode";
    put(s, kTwoSiteColumnHeadingColumn, kColumnHeadingRow, headings);
}

}  // namespace

void drawTrackingHeadings(state::ProgramState& s) {
    // The drawing functions write their first text without setting a colour, so the pair has to be
    // set here.
    setNormalColors(s);
    if (s.run.twoSiteMode)
        drawTwoSiteHeadings(s);
    else
        drawSingleSiteHeadings(s);
}

}  // namespace screens
