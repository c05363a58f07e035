/*
 * Walks down the bulletin looking for a name line whose next two lines pass checkTwoLineSet.
 * nameFormsOf supplies the spellings to try, nameMatches compares each by position, and
 * findInBulletin judges the pair behind a match. A pair with the entry's own number ends the
 * search at once; otherwise all lines are tried before the outcome is settled.
 */
#include "files/bulletin_search.h"

#include <optional>
#include <string_view>

#include "files/element_file.h"
#include "files/key_line.h"
#include "files/satellite_names.h"
#include "platform/cp437.h"

namespace files {

namespace {

constexpr std::size_t kBulletinLineColumns = 80;
constexpr std::size_t kElementLineColumns = 69;

std::string elementLine(const std::string& raw) {
    return upperCaseAscii(std::string_view(raw).substr(0, kElementLineColumns));
}

bool matchesEntry(const NameForms& forms, const std::string& line) {
    return nameMatches(forms.cut, line) || nameMatches(forms.full, line) ||
           (!forms.designation.empty() && nameMatches(forms.designation, line));
}

}  // namespace

bool nameMatches(const std::string& name, const std::string& line) {
    // Without this test a blank name would pass through the loop below and match every line.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ' ') continue;
        // Only the line is raised to upper case, so a name holding small letters cannot match.
        if (i >= line.size() ||
            platform::asciiUpper(std::uint8_t(line[i])) != std::uint8_t(name[i]))
            return false;
    }
    return true;
}

BulletinPair findInBulletin(const Settings& settings, const std::vector<std::string>& lines,
                            const orbit::ElementSet& entry) {
    // An entry that has a number takes only a pair of that number: another satellite whose
    // name begins the same ("AO-7" and "AO-71") must never lend it its elements.
    const bool numbered = entry.catalogNumber != 0;
    const NameForms forms = nameFormsOf(entry);
    bool nameSeen = false;
    std::optional<BulletinPair> firstGood;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view nameLine =
            std::string_view(lines[i]).substr(0, kBulletinLineColumns);
        if (!matchesEntry(forms, std::string(nameLine))) continue;
        // A name within the last two lines has no room for a pair; it still counts as seen, which
        // gives BadChecksum if nothing better turns up.
        if (i + 2 >= lines.size()) {
            nameSeen = true;
            continue;
        }
        BulletinPair pair{BulletinOutcome::Found, elementLine(lines[i + 1]),
                          elementLine(lines[i + 2])};
        if (!checkTwoLineSet(settings, pair.line1, pair.line2)) {
            nameSeen = true;
            continue;
        }
        if (catalogNumberField(pair.line1) == entry.catalogNumber) return pair;
        // nameSeen stays untouched here, so a numbered entry that met only valid pairs of other
        // numbers ends as NoSuchSatellite.
        if (numbered) continue;
        nameSeen = true;
        if (!firstGood) firstGood = pair;
    }
    if (firstGood) return *firstGood;
    return {nameSeen ? BulletinOutcome::BadChecksum : BulletinOutcome::NoSuchSatellite, {}, {}};
}

}  // namespace files
