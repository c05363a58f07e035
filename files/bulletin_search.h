// Finding a satellite's element set in a two-line bulletin: a name line followed by line 1
// and line 2.
#pragma once

#include <string>
#include <vector>

#include "files/settings.h"
#include "orbit/element_set.h"

namespace files {

// True when the upper-cased line carries the name's characters in their positions; a blank
// of the name matches any character (so "NOAA 15" matches "NOAA-15", and "AO-10" also
// "AO-101"), and positions beyond the line's end match only a blank. A name of blanks only
// matches nothing.
bool nameMatches(const std::string& name, const std::string& line);

enum class BulletinOutcome { Found, NoSuchSatellite, BadChecksum };

struct BulletinPair {
    BulletinOutcome outcome = BulletinOutcome::NoSuchSatellite;
    std::string line1, line2;  // upper case, at most 69 characters each
};

// Of the name lines that match the entry and are followed by a pair that passes
// checkTwoLineSet, the first whose pair carries the entry's catalogue number; only for an
// entry without a number (0, as a keyword entry may be), failing that the first.
// BadChecksum when names matched but no pair passed (pairs of another number left aside),
// NoSuchSatellite when no name matched or only pairs of other numbers did.
BulletinPair findInBulletin(const Settings& settings, const std::vector<std::string>& lines,
                            const orbit::ElementSet& entry);

}  // namespace files
