// The lines of a prediction listing as texts: the heading block, the data lines of the three
// forms, the separators, the end text and the messages of a hopeless search. Values in,
// code page 437 text out; the listing decides when each one is written.
#pragma once

#include <string>
#include <vector>

#include "state/program_state.h"

namespace screens::listing {

inline constexpr int kShortRuleLength = 63;
inline constexpr int kOneSiteRuleLength = 63;
inline constexpr int kTwoSiteRuleLength = 66;

std::string stationLine(bool english, const std::string& call, const std::string& locator);
std::string satelliteLine(bool english, const std::string& name, long catalogNumber);
std::string shortFormColumns();
std::string oneSiteColumns(bool english);
std::string twoSiteColumns(bool english);
std::string rule(int length);
// "QTH 1: ..." for observer 1 or 2; the second station's line ends with its name.
std::string qthLine(int number, const orbit::Observer& site, const std::string& locator);
std::string qrbLine(long double distance, bool miles);
std::string dateLine(const std::string& date);

std::string oneSiteDataLine(const std::string& time, const orbit::SatState& sat,
                            const std::string& mode, char visibility);
// The look angles of observer 1, then those of observer 2 with the satellite's height.
struct LookAngles {
    long double azimuthDeg = 0, elevationDeg = 0, range = 0;
};
std::string twoSiteDataLine(const std::string& time, const LookAngles& first,
                            const orbit::SatState& second, const std::string& mode,
                            char visibility);

// The three parts of a short-form line; times are hh:mm.
std::string shortAosPart(const std::string& date, const std::string& time, long double azimuthDeg,
                         const std::string& mode);
std::string shortMaxPart(const std::string& time, long double azimuthDeg, long double elevationDeg);
std::string shortLosPart(const std::string& time, long double azimuthDeg, const std::string& mode);

// Three lines each: an empty line, the separator, an empty line.
std::vector<std::string> newDateSeparator(bool english, const std::string& date);
std::vector<std::string> newOrbitSeparator(long double orbitNumber);

std::string endText(bool english);
// The lines after the empty line, for the pass texts " GEO?", "DECAY" and "UNVIS".
std::vector<std::string> hopelessSearchLines(bool english, const std::string& aosText);
// The line after the empty line for a satellite that does not set within the period.
std::vector<std::string> staysVisibleLines(bool english);

}  // namespace screens::listing
