/*
 * Formats the lines of a prediction listing as plain strings, from the heading block through the
 * data rows to the separators and closing texts. The functions keep no state and write nothing:
 * the caller picks the form, joins the parts and writes the lines out, adding the line ends
 * itself. Headings and data rows agree only through hand-matched widths, so a changed field width
 * must be carried into the headings of both languages. A short-form row is the AOS, maximum and
 * LOS parts joined in that order.
 */
#include "screens/listing_lines.h"

#include <cmath>

#include "platform/cp437.h"
#include "textui/number_text.h"

namespace screens::listing {

namespace {

using namespace platform::literals;
using textui::fixed;

// Text that already fills the width comes back uncut, so an overlong value pushes the rest of its
// line to the right. The early return also keeps the subtraction from going negative, which as a
// size_t would ask for a huge string. "AB" in width 5 gets three blanks in front.
std::string rightAligned(const std::string& text, int width) {
    if (int(text.size()) >= width) return text;
    return std::string(std::size_t(width - int(text.size())), ' ') + text;
}

// The widths differ by one to balance the first label: 11 characters of "Satellite: " plus 35, or
// 10 of "Satellit: " plus 36, both make 46, so for the same name the number starts in the same
// column in either language.
constexpr int kCatalogLabelWidthEnglish = 35, kCatalogLabelWidthGerman = 36;
constexpr int kDateLineWidth = 46;
constexpr int kNewDateWidth = 53;
constexpr int kOrbitLabelWidth = 40;
// The 25-character English text gets 28 blanks in front, the 27-character German one 24.
constexpr int kEndTextWidthEnglish = 53, kEndTextWidthGerman = 51;
constexpr int kModeWidth = 5, kShortModeWidth = 4, kVisibilityWidth = 2;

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

// The length must not be negative, since the cast would turn it into an enormous size.
std::string rule(int length) {
    return std::string(std::size_t(length), '-');
}

std::string qthLine(int number, const orbit::Observer& site, const std::string& locator) {
    std::string line = "QTH " + std::to_string(number) + ": " + fixed(site.latitude, 6, 2) +
                       std::string("°Lat. "_cp) + fixed(site.longitude, 6, 2) +
                       std::string("°Long. ("_cp) + locator + ")";
    // The site name is appended for number 2 alone; any other number ends the line at the locator.
    if (number == 2) line += " " + site.siteName;
    return line;
}

// The flag changes just the unit text, so the distance must already be in miles or kilometres to
// match it.
std::string qrbLine(long double distance, bool miles) {
    return "QRB  : " + fixed(distance, 6, 0) + (miles ? "mi" : "km");
}

std::string dateLine(const std::string& date) {
    return rightAligned("*** " + date + " ***", kDateLineWidth);
}

std::string oneSiteDataLine(const std::string& time, const orbit::SatState& sat,
                            const std::string& mode, char visibility) {
    return time + fixed(sat.azimuth, 7, 1) + fixed(sat.elevation, 6, 1) + fixed(sat.phase, 6, 0) +
           fixed(sat.subLatitude, 6, 1) + fixed(sat.subLongitude, 7, 1) + fixed(sat.range, 7, 0) +
           fixed(sat.height, 6, 0) + " " + rightAligned(mode, kModeWidth) +
           rightAligned(std::string(1, visibility), kVisibilityWidth);
}

std::string twoSiteDataLine(const std::string& time, const LookAngles& first,
                            const orbit::SatState& second, const std::string& mode,
                            char visibility) {
    // The height comes from the second site's state, because the first site is passed as look
    // angles; it belongs to the satellite, not to a site.
    return time + fixed(first.azimuthDeg, 7, 1) + fixed(first.elevationDeg, 6, 1) +
           fixed(first.range, 8, 0) + " " + fixed(second.azimuth, 7, 1) +
           fixed(second.elevation, 6, 1) + fixed(second.range, 8, 0) + " " +
           fixed(second.height, 6, 0) + rightAligned(mode, kModeWidth) +
           rightAligned(std::string(1, visibility), kVisibilityWidth);
}

// With an 8-character date and a 5-character time this part takes 26 columns (8+1+5+6+1+4+1), the
// closing blank separating it from the maximum's time.
std::string shortAosPart(const std::string& date, const std::string& time, long double azimuthDeg,
                         const std::string& mode) {
    return date + " " + time + fixed(azimuthDeg, 6, 1) + " " + rightAligned(mode, kShortModeWidth) +
           " ";
}

std::string shortMaxPart(const std::string& time, long double azimuthDeg,
                         long double elevationDeg) {
    return time + fixed(azimuthDeg, 6, 1) + fixed(elevationDeg, 5, 1) + std::string("°  "_cp);
}

// The 5-column mode field includes the blank that shortAosPart writes separately, so modes of up
// to four letters look the same in both parts.
std::string shortLosPart(const std::string& time, long double azimuthDeg, const std::string& mode) {
    return time + fixed(azimuthDeg, 6, 1) + rightAligned(mode, kModeWidth);
}

// The blank lines around the text are elements of their own, so the caller has three lines to
// write and count. An 8-character date makes 29 characters in English, padded with 24 blanks.
std::vector<std::string> newDateSeparator(bool english, const std::string& date) {
    const std::string label = english ? " ***  new date: " : " *** neues Datum: ";
    return {"", rightAligned(label + date + "  ***", kNewDateWidth), ""};
}

// The orbit number may carry a fraction, which is cut and not rounded: 1234.9 prints as 1234. Only
// the label is aligned, so the digits start in column 41 however many there are.
std::vector<std::string> newOrbitSeparator(long double orbitNumber) {
    return {"",
            rightAligned("*** Orbit-Nr. ", kOrbitLabelWidth) +
                std::to_string(static_cast<long long>(std::trunc(orbitNumber))) + " ***",
            ""};
}

std::string endText(bool english) {
    return english ? rightAligned("*** End of Prediction ***", kEndTextWidthEnglish)
                   : rightAligned("*** Ende der Vorhersage ***", kEndTextWidthGerman);
}

// The text is compared exactly, including the leading blank of " GEO?"; a trimmed copy would fall
// through to the general message. English has one message for all cases.
std::vector<std::string> hopelessSearchLines(bool english, const std::string& aosText) {
    if (english) return {"Satellite unvisible during the computed period!!!"};
    if (aosText == " GEO?")
        return {std::string("Satellit ist wahrscheinlich geostationär und im betrachteten"_cp),
                "Zeitraum nicht sichtbar!!!"};
    if (aosText == "DECAY") return {"Satellit befindet sich auf keiner Umlaufbahn mehr!!!"};
    return {"Satellit wird im betrachteten Zeitraum nicht sichtbar!!!"};
}

}  // namespace screens::listing
