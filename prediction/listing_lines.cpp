/*
 * Turns the values of a listing into lines of text, keeping nothing between calls. Numbers get a
 * fixed width and number of decimals and labels are right-aligned, so the columns hold their place
 * from row to row. No text contains a line end: the caller adds it, and also joins the three
 * short-form parts into one line.
 */
#include "prediction/listing_lines.h"

#include <cmath>
#include <string_view>

#include "platform/checked_integer.h"
#include "platform/cp437.h"
#include "textui/number_text.h"

namespace prediction::listing {

namespace {

using namespace platform::literals;
using textui::appendRightAligned;
using textui::fixed;
using textui::rightAligned;

// The widths differ by one to make up for "Satellite: " being one character longer than "Satellit:
// ": 11 + 35 and 10 + 36 both come to 46 columns besides the name.
constexpr int kCatalogLabelWidthEnglish = 35, kCatalogLabelWidthGerman = 36;
constexpr int kDateLineWidth = 46;
constexpr int kNewDateWidth = 53;
constexpr int kOrbitLabelWidth = 40;
constexpr int kEndTextWidthEnglish = 53, kEndTextWidthGerman = 51;
constexpr int kModeWidth = 5, kShortModeWidth = 4, kVisibilityWidth = 2;
// The two-site line is the longer one: an eight-character time and 57 columns of fields make 65.
// This is only a reservation, so a longer line would still come out whole.
constexpr std::size_t kDataLineCapacity = 80;  // room for the longest data line at once

}  // namespace

std::string stationLine(bool english, const std::string& call, const std::string& locator) {
    return std::string(english ? "Sat-Tracking for " : "Bahnverfolgung fuer ") + call + " in " +
           locator;
}

std::string satelliteLine(bool english, const std::string& name, long catalogNumber) {
    const std::string label = english ? rightAligned("Catalog number: ", kCatalogLabelWidthEnglish)
                                      : rightAligned("Katalognummer: ", kCatalogLabelWidthGerman);
    return std::string(english ? "Satellite: " : "Satellit: ") + name + label +
           std::to_string(catalogNumber);
}

std::string shortFormColumns() {
    return "           AOS   Az.  Mode  max.   Az. Elev.   LOS   Az.  Mode";
}

std::string oneSiteColumns(bool english) {
    return english ? " Time      Az.     El. Phase  SSB   SSL    QRB Height Mode Vis."
                   : " Zeit      Az.     El. Phase  SSB   SSL    QRB  Hoehe Mode Vis.";
}

std::string twoSiteColumns(bool english) {
    return english ? " Time      Az.    El.    QRB     Az.    El.    QRB  Height  Mode"
                   : " Zeit      Az.    El.    QRB     Az.    El.    QRB   Hoehe  Mode";
}

// length must not be negative, as the conversion to std::size_t would make it a huge count.
std::string rule(int length) {
    return std::string(std::size_t(length), '-');
}

std::string qthLine(int number, const orbit::Observer& site, const std::string& locator) {
    std::string line = "QTH " + std::to_string(number) + ": " + fixed(site.latitude, 6, 2) +
                       std::string("°Lat. "_cp) + fixed(site.longitude, 6, 2) +
                       std::string("°Long. ("_cp) + locator + ")";
    if (number == 2) line += " " + site.siteName;
    return line;
}

// Nothing is converted here: miles only picks the unit's label, so distance must already be in
// that unit.
std::string qrbLine(long double distance, bool miles) {
    return "QRB  : " + fixed(distance, 6, 0) + (miles ? "mi" : "km");
}

std::string dateLine(const std::string& date) {
    return rightAligned("*** " + date + " ***", kDateLineWidth);
}

std::string oneSiteDataLine(const std::string& time, const orbit::SatState& sat,
                            const std::string& mode, char visibility) {
    std::string line;
    line.reserve(kDataLineCapacity);
    line += time;
    textui::appendFixed(line, sat.azimuth, 7, 1);
    textui::appendFixed(line, sat.elevation, 6, 1);
    textui::appendFixed(line, sat.phase, 6, 0);
    textui::appendFixed(line, sat.subLatitude, 6, 1);
    textui::appendFixed(line, sat.subLongitude, 7, 1);
    textui::appendFixed(line, sat.range, 7, 0);
    textui::appendFixed(line, sat.height, 6, 0);
    // Keeps a mode that fills all five columns apart from the height.
    line += ' ';
    appendRightAligned(line, mode, kModeWidth);
    // The view covers just the one character, which has no terminating zero, so its length is
    // given; width 2 puts a blank before it.
    appendRightAligned(line, std::string_view(&visibility, 1), kVisibilityWidth);
    return line;
}

// A SatState carries the look angles of one station, so the first station's come separately, and
// the height is taken from the second's state.
std::string twoSiteDataLine(const std::string& time, const LookAngles& first,
                            const orbit::SatState& second, const std::string& mode,
                            char visibility) {
    std::string line;
    line.reserve(kDataLineCapacity);
    line += time;
    textui::appendFixed(line, first.azimuthDeg, 7, 1);
    textui::appendFixed(line, first.elevationDeg, 6, 1);
    textui::appendFixed(line, first.range, 8, 0);
    line += ' ';
    textui::appendFixed(line, second.azimuth, 7, 1);
    textui::appendFixed(line, second.elevation, 6, 1);
    textui::appendFixed(line, second.range, 8, 0);
    line += ' ';
    textui::appendFixed(line, second.height, 6, 0);
    appendRightAligned(line, mode, kModeWidth);
    appendRightAligned(line, std::string_view(&visibility, 1), kVisibilityWidth);
    return line;
}

// The trailing blank separates this part from the maximum that the caller appends. With a time of
// five characters the part is 18 characters longer than the date.
std::string shortAosPart(const std::string& date, const std::string& time, long double azimuthDeg,
                         const std::string& mode) {
    return date + " " + time + fixed(azimuthDeg, 6, 1) + " " + rightAligned(mode, kShortModeWidth) +
           " ";
}

// The degree sign is a single byte in code page 437, so with its two blanks it takes three
// columns, and the part is 5 + 6 + 5 + 3 = 19 long.
std::string shortMaxPart(const std::string& time, long double azimuthDeg,
                         long double elevationDeg) {
    return time + fixed(azimuthDeg, 6, 1) + fixed(elevationDeg, 5, 1) + std::string("°  "_cp);
}

// There is no separate blank before the mode as in the AOS part; the width of 5 leaves one for
// modes of up to four characters.
std::string shortLosPart(const std::string& time, long double azimuthDeg, const std::string& mode) {
    return time + fixed(azimuthDeg, 6, 1) + rightAligned(mode, kModeWidth);
}

// The long form adds three to its page count for each separator, so the number of entries must
// stay three here and in newOrbitSeparator. The width includes the date and the closing stars,
// which gives both languages the same right edge.
std::vector<std::string> newDateSeparator(bool english, const std::string& date) {
    const std::string label = english ? " ***  new date: " : " *** neues Datum: ";
    return {"", rightAligned(label + date + "  ***", kNewDateWidth), ""};
}

// The number is made an integer first because std::to_string would print a long double with six
// decimals. Only the label is aligned, so the number starts after column 40 and grows to the
// right.
std::vector<std::string> newOrbitSeparator(long double orbitNumber) {
    return {"",
            rightAligned("*** Orbit-Nr. ", kOrbitLabelWidth) +
                std::to_string(platform::clampedInteger<long long>(orbitNumber)) + " ***",
            ""};
}

std::string endText(bool english) {
    return english ? rightAligned("*** End of Prediction ***", kEndTextWidthEnglish)
                   : rightAligned("*** Ende der Vorhersage ***", kEndTextWidthGerman);
}

// English has one message for every case. In German the pass text must match exactly, including
// the blank before GEO?, and any other text gets the general message at the end.
std::vector<std::string> hopelessSearchLines(bool english, const std::string& aosText) {
    if (english) return {"Satellite unvisible during the computed period!!!"};
    if (aosText == " GEO?")
        return {std::string("Satellit ist wahrscheinlich geostationär und im betrachteten"_cp),
                "Zeitraum nicht sichtbar!!!"};
    if (aosText == "DECAY") return {"Satellit befindet sich auf keiner Umlaufbahn mehr!!!"};
    return {"Satellit wird im betrachteten Zeitraum nicht sichtbar!!!"};
}

// A vector, though it holds one line, so that the caller can end the listing with it the same way
// as with hopelessSearchLines.
std::vector<std::string> staysVisibleLines(bool english) {
    return {english ? "Satellite stays visible during the computed period!!!"
                    : "Satellit bleibt im betrachteten Zeitraum sichtbar!!!"};
}

}  // namespace prediction::listing
