/*
 * Renews the text of ELEMENTE.DAT from another element file. readFreshSets gathers the newest set
 * for each catalogue number, with its lines as written where they can be found; refreshElementText
 * then splits the old text into entries, compares epochs and rewrites just the lines of entries
 * that have a newer set. Entries in the two-line form get a whole new pair, keyword entries get
 * new values inside their lines. Edits are collected by line index and applied in one final copy,
 * so other lines keep their bytes and line ends. The counts and the list of updated entries travel
 * with the new text and feed refreshSummary.
 */
#include "files/element_refresh.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "files/element_file.h"
#include "files/key_line.h"
#include "files/raw_lines.h"
#include "platform/file_replace.h"

namespace files {

namespace {

constexpr std::size_t kLineColumns = 80;
// 68 columns of data and the check digit in column 69, which is index 68 in the code below.
constexpr std::size_t kElementLineColumns = 69;

std::string view(std::string_view text, std::size_t columns = kLineColumns) {
    return upperCaseAscii(text.substr(0, columns));
}

// The key is the text from the first character that is not a blank up to the colon. It is empty
// when there is no colon, nothing but blanks, or nothing before the colon. The colon's position is
// handed back for reading the value.
std::string keyOf(const std::string& line, std::size_t& colon) {
    colon = line.find(':');
    const std::size_t start = line.find_first_not_of(' ');
    if (colon == std::string::npos || start == std::string::npos || start >= colon) return {};
    return line.substr(start, colon - start);
}

// The pattern must hold exactly one long double conversion (with the L), as the value is passed as
// one; text beyond 63 characters is cut.
std::string format(const char* pattern, long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// The check sum of the two-line form: digits count by value, a minus sign as 1, everything else as
// 0. "1 25544U" gives 1+2+5+5+4+4 = 21, so 1. Column 69 is not counted, so the sum can be taken
// while an old digit still stands there.
int digitSum(const std::string& line) {
    int sum = 0;
    for (std::size_t i = 0; i < 68 && i < line.size(); ++i) {
        if (line[i] >= '0' && line[i] <= '9') sum += line[i] - '0';
        if (line[i] == '-') sum += 1;
    }
    return sum % 10;
}

// The two-line exponent form: sign, five digits of the mantissa after an implied point, the
// exponent's sign and digit (0.38550e-4 is " 38550-4"). Zero is written as the catalogues
// write it: " 00000-0" for the second derivative, " 00000+0" for BSTAR.
std::string exponentField(long double value, const char* zero) {
    // Written as a negated comparison so that a NaN also ends up here; zero has to, because its
    // logarithm has no finite value.
    if (!(std::fabs(value) >= 1e-15L)) return zero;
    // Chosen so that the mantissa lies from 0.1 to below 1. For 0.00003855 the logarithm is about
    // -4.41, the floor -5 and the exponent -4, leaving 0.3855 and the digits 38550.
    int exponent = int(std::floor(std::log10(std::fabs(value)))) + 1;
    long long mantissa = std::llround(std::fabs(value) / std::pow(10.0L, exponent) * 1e5L);
    // Rounding can carry into a sixth digit: 0.9999996 becomes 100000, which would widen the
    // field. It is turned into 10000 with the exponent raised to 1.
    if (mantissa >= 100000) {
        mantissa /= 10;
        ++exponent;
    }
    // The field has room for one exponent digit, so a value outside that range is written as zero.
    if (exponent > 9 || exponent < -9) return zero;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%c%05lld%c%d", value < 0 ? '-' : ' ', mantissa,
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

// The day of the year with its fraction, from the set's day number.
long double dayOfYear(const orbit::ElementSet& e) {
    // Takes the days before the year off the day number again. With epochYear 124 and epoch
    // 16802.5 the product 123 * 365.25 is cut to 44925, and 16802.5 - 44925 + 28124 is day 1.5.
    return e.epoch - std::trunc((e.epochYear - 1) * 365.25L) + 28124;
}

std::string epochText(const orbit::ElementSet& e) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d%012.8Lf", int(e.epochYear) % 100, dayOfYear(e));
    return buffer;
}

// An entry of ELEMENTE.DAT as the reader takes it.
struct Entry {
    std::string name;  // as ELEMENTE.DAT writes it
    // Stays 0 when no number could be read; refreshElementText passes over such an entry.
    std::int32_t number = 0;
    long double epoch = 0;
    bool twoLine = false;
    std::size_t line1 = 0;                                      // two-line: its line 1
    std::vector<std::pair<std::size_t, std::string>> keyLines;  // keyword: line and key
};

// Finds the entries of both forms in one pass and keeps line indexes instead of text, so that the
// caller can replace single lines. endLine becomes the index of the end mark, or the number of
// lines when there is none.
std::vector<Entry> entriesOf(const std::vector<RawLine>& lines, std::size_t& endLine) {
    std::vector<Entry> entries;
    endLine = lines.size();
    bool keywordOpen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = view(lines[i].text);
        if (line == "END" || line == "ENDE") {
            endLine = i;
            break;
        }
        if (line.size() >= 2 && line[0] == '1' && line[1] == ' ') {
            keywordOpen = false;
            Entry e;
            e.twoLine = true;
            e.line1 = i;
            if (i > 0) e.name = std::string(lines[i - 1].text.substr(0, kLineColumns));
            e.number = catalogNumberField(line);
            const std::string line2 =
                i + 1 < lines.size() ? view(lines[i + 1].text, kElementLineColumns) : "";
            orbit::ElementSet parsed;
            parseTwoLineSet(view(lines[i].text, kElementLineColumns), line2, parsed);
            e.epoch = parsed.epoch;
            entries.push_back(e);
            ++i;
            continue;
        }
        std::size_t colon = 0;
        const std::string key = keyOf(line, colon);
        if (key == "SATELLITE") {
            entries.emplace_back();
            // The limit to the line's size matters when no name follows the colon: the search then
            // gives npos, and substr would throw for a start beyond the end.
            const std::size_t start =
                std::min(line.find_first_not_of(" =", colon + 1), line.size());
            entries.back().name = line.substr(start, line.find(' ', start) - start);
            keywordOpen = true;
            continue;
        }
        // Keys outside a keyword entry are ignored. This also guards the next line, since
        // keywordOpen is set only after an entry has been added.
        if (!keywordOpen || key.empty()) continue;
        Entry& e = entries.back();
        e.keyLines.emplace_back(i, key);
        const std::string value = line.substr(colon + 1);
        if (key == "CATALOG NUMBER") {
            const std::size_t start = value.find_first_not_of(" =");
            // A number that cannot be read becomes 0, the mark for an entry to be left alone.
            if (start != std::string::npos)
                e.number = catalogNumberValue(value.substr(start, value.find(' ', start) - start))
                               .value_or(0);
        } else if (key == "EPOCH TIME") {
            // The value holds year and day without a gap: "24001.5" is split into 24, which goes
            // through the century rule, and day 001.5. Parts that cannot be read count as 0.
            std::size_t start = std::min(value.find_first_not_of(' '), value.size());
            const long double year =
                yearAfterCenturyRule(parseDecimal(value.substr(start, 2)).value_or(0));
            start = std::min(start + 2, value.size());
            const long double day =
                parseDecimal(value.substr(start, value.find(' ', start) - start)).value_or(0);
            e.epoch = epochFromYearDay(year, day);
        }
    }
    return entries;
}

// The keyword line with its value replaced (the key, the colon and what stands between the
// colon and the value are kept, and so is what follows the value).
std::string withValue(std::string_view line, const std::string& value) {
    // Callers pass lines from keyLines, which are known to have a colon. With 51.6390 as the new
    // value, "Inclination:  51.6400 deg" becomes "Inclination:  51.6390 deg".
    const std::size_t colon = line.find(':');
    std::size_t start = colon + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '=')) ++start;
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    return std::string(line.substr(0, start)) + value + std::string(line.substr(end));
}

// True when the keyword line's value reads as the same number as `value`; the epoch's text
// is compared as it stands.
bool sameValue(std::string_view line, const std::string& value) {
    const std::size_t colon = line.find(':');
    std::size_t start = colon + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '=')) ++start;
    const std::string_view old = line.substr(start, line.find(' ', start) - start);
    if (old == value) return true;
    // Numbers in different notations are equal here, so "51.64" and "51.6400" cause no edit. A
    // text that does not read as a number counts as changed.
    const auto a = realValue(old);
    const auto b = realValue(value);
    return a && b && *a == *b;
}

// Gives the new text for a key, with the decimals the element is written with. Other keys, such as
// CATALOG NUMBER, give an empty string, which tells the caller to leave the line alone.
std::string keywordValue(const std::string& key, const orbit::ElementSet& e) {
    if (key == "EPOCH TIME") return epochText(e);
    if (key == "INCLINATION") return format("%.4Lf", e.inclination);
    if (key == "RA OF NODE") return format("%.4Lf", e.raan);
    if (key == "ECCENTRICITY") return format("%.7Lf", e.eccentricity);
    if (key == "ARG OF PERIGEE") return format("%.4Lf", e.argPerigee);
    if (key == "MEAN ANOMALY") return format("%.4Lf", e.meanAnomaly);
    if (key == "MEAN MOTION") return format("%.8Lf", e.meanMotion);
    if (key == "DECAY RATE") return format("%.8Lf", e.decayRate);
    if (key == "EPOCH REV") return format("%.0Lf", e.epochRev);
    return {};
}

}  // namespace

std::pair<std::string, std::string> twoLineLinesOf(const orbit::ElementSet& e,
                                                   const std::string& designatorLine) {
    // The set itself is not asked for the designator; it is copied from columns 10-17 of the given
    // line. A shorter or empty line leaves eight blanks, so the columns after it do not move.
    std::string designator = designatorLine.size() >= 17 ? designatorLine.substr(9, 8) : "";
    designator.resize(8, ' ');
    const std::string number = catalogNumberColumns(e.catalogNumber);
    std::string dot = format("%.8Lf", std::fabs(e.decayRate));  // "0.00002078"
    // The sign has its own column and the zero before the point is dropped: -0.00002078 becomes
    // "-.00002078".
    dot = (e.decayRate < 0 ? "-" : " ") + dot.substr(dot.find('.'));
    char line1[160];
    // The last 0 only holds the place of the check digit. The set number is reduced to four digits
    // for its field, and a set without a classification is written as U.
    std::snprintf(line1, sizeof line1, "1 %s%c %s %s %s %s %s 0 %4d0", number.c_str(),
                  e.classification ? e.classification : 'U', designator.c_str(),
                  epochText(e).c_str(), dot.c_str(),
                  exponentField(e.meanMotionDdot, " 00000-0").c_str(),
                  exponentField(e.bstar, " 00000+0").c_str(), e.elementSetNumber % 10000);
    // The point is implied in this field: "0.0006703" is written as "0006703".
    const std::string eccentricity = format("%.7Lf", e.eccentricity).substr(2, 7);
    char line2[160];
    // The revolution number has five columns, so its higher digits are dropped: 123456 is written
    // as 23456.
    std::snprintf(line2, sizeof line2, "2 %s %8.4Lf %8.4Lf %s %8.4Lf %8.4Lf %11.8Lf%5lld0",
                  number.c_str(), e.inclination, e.raan, eccentricity.c_str(), e.argPerigee,
                  e.meanAnomaly, e.meanMotion, std::llround(e.epochRev) % 100000);
    std::string a = line1, b = line2;
    // Brings both lines to exactly 69 columns, so that index 68 exists and is the last one when
    // the check digits go in.
    a.resize(kElementLineColumns, ' ');
    b.resize(kElementLineColumns, ' ');
    a[68] = char('0' + digitSum(a));
    b[68] = char('0' + digitSum(b));
    return {a, b};
}

FreshSets readFreshSets(textui::TextKit& kit, const Settings& settings,
                        const std::string& fileName) {
    // A catalogue of its own, so reading the fresh sets does not touch the one the program works
    // with.
    orbit::SatelliteCatalog catalog;
    readElementSets(kit, settings, catalog, fileName);
    FreshSets fresh;
    for (int slot = 1; slot <= catalog.count(); ++slot) {
        const orbit::ElementSet& e = catalog[slot];
        // A number that occurs again keeps the set with the later epoch, while its place in the
        // order stays that of its first appearance. On equal epochs the first set stays.
        const auto [it, isNew] = fresh.byNumber.try_emplace(e.catalogNumber);
        if (isNew) fresh.order.push_back(e.catalogNumber);
        if (isNew || e.epoch > it->second.set.epoch) it->second.set = e;
    }
    // The pairs as written, where the file holds the two-line form.
    const auto text = platform::readWholeFile(fileName);
    // The sets are complete without the raw text; where the lines stay empty, twoLineLinesOf
    // builds them when they are needed.
    if (!text) return fresh;
    const std::vector<RawLine> lines = splitLines(*text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string line1 = view(lines[i].text, kElementLineColumns);
        if (line1.size() < 2 || line1[0] != '1' || line1[1] != ' ') continue;
        const std::string line2 = view(lines[i + 1].text, kElementLineColumns);
        if (!checkTwoLineSet(settings, line1, line2)) continue;
        orbit::ElementSet parsed;
        parseTwoLineSet(line1, line2, parsed);
        const auto it = fresh.byNumber.find(parsed.catalogNumber);
        // Lines are kept only if they belong to the chosen set, so a pair with another epoch is
        // passed over. The test for an empty line1 lets the first fitting pair win.
        if (it != fresh.byNumber.end() && it->second.line1.empty() &&
            parsed.epoch == it->second.set.epoch) {
            it->second.line1 = line1;
            it->second.line2 = line2;
        }
    }
    return fresh;
}

// Decides per entry by epoch and builds the new text from the parts. A satellite that stands twice
// in the file is counted twice. With addNew, fresh sets whose number the file lacks are added.
RefreshedFile refreshElementText(const std::string& elementFileText, const FreshSets& fresh,
                                 bool addNew) {
    const std::vector<RawLine> lines = splitLines(elementFileText);
    std::size_t endLine = 0;
    const std::vector<Entry> entries = entriesOf(lines, endLine);
    RefreshedFile result;
    // Replacement texts by line; a line without one is copied as it stands.
    std::map<std::size_t, std::string> replaced;
    std::map<std::int32_t, bool> inFile;
    for (const Entry& entry : entries) {
        if (entry.number == 0) continue;
        // Noted before the epochs are compared, so that an entry that is current or newer than the
        // fresh set is not added a second time below.
        inFile[entry.number] = true;
        const auto it = fresh.byNumber.find(entry.number);
        if (it == fresh.byNumber.end()) {
            ++result.counts.notInFile;
            continue;
        }
        const FreshSets::Fresh& f = it->second;
        if (f.set.epoch < entry.epoch) {
            ++result.counts.olderInFile;
            continue;
        }
        if (f.set.epoch == entry.epoch) {
            ++result.counts.current;
            continue;
        }
        ++result.counts.updated;
        std::string_view name = entry.name;
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        result.updated.emplace_back(entry.number, std::string(name));
        if (entry.twoLine) {
            const std::string oldLine1(lines[entry.line1].text);
            auto pair = f.line1.empty() ? twoLineLinesOf(f.set, view(oldLine1))
                                        : std::pair{f.line1, f.line2};
            // The number in the form the entry has it (five digits or Alpha-5).
            const std::string ownNumber = view(oldLine1).substr(2, 5);
            // One number can stand in the files in two spellings. The entry's own spelling is put
            // into both lines, and the check digits are worked out again because the counted
            // digits may differ.
            if (pair.first.substr(2, 5) != ownNumber) {
                pair.first.replace(2, 5, ownNumber);
                pair.second.replace(2, 5, ownNumber);
                pair.first[68] = char('0' + digitSum(pair.first));
                pair.second[68] = char('0' + digitSum(pair.second));
            }
            replaced[entry.line1] = pair.first;
            if (entry.line1 + 1 < lines.size()) replaced[entry.line1 + 1] = pair.second;
        } else {
            for (const auto& [line, key] : entry.keyLines) {
                const std::string value = keywordValue(key, f.set);
                // A value that reads as before keeps its text ("-3.100e-07").
                if (!value.empty() && !sameValue(lines[line].text, value))
                    replaced[line] = withValue(lines[line].text, value);
            }
        }
    }
    std::string added;
    // Added lines follow the first line's end; an empty file, or a first line without an end,
    // gives CR LF.
    const std::string_view lineEnd =
        lines.empty() || lines.front().end.empty() ? std::string_view("\r\n") : lines.front().end;
    if (addNew)
        for (const std::int32_t number : fresh.order) {
            // The order list holds each number once, so no set is added twice; number 0 is left
            // out.
            if (number == 0 || inFile.count(number)) continue;
            const FreshSets::Fresh& f = fresh.byNumber.at(number);
            // No old line exists to take a designator from, so built lines leave those columns
            // blank. Added sets are in the two-line form, whatever form the other entries have.
            const auto pair =
                f.line1.empty() ? twoLineLinesOf(f.set, "") : std::pair{f.line1, f.line2};
            added.append(f.set.fullName).append(lineEnd);
            added.append(pair.first).append(lineEnd).append(pair.second).append(lineEnd);
            ++result.counts.added;
        }
    result.text.reserve(elementFileText.size() + added.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // New sets go in front of the end mark, because the reader stops there and would not see
        // them behind it.
        if (i == endLine) {
            // A last line without its end gets one before the added sets follow.
            result.text += added;
            // Emptied so that the append after the loop does not write the sets again.
            added.clear();
        }
        const auto it = replaced.find(i);
        result.text.append(it == replaced.end() ? std::string(lines[i].text) : it->second);
        std::string_view end = lines[i].end;
        if (end.empty() && !added.empty() && i + 1 == lines.size()) end = lineEnd;
        result.text.append(end);
    }
    // Without an end mark the index is never met in the loop, and the sets are added here, at the
    // end of the text.
    result.text += added;
    return result;
}

// Gives one line of counts and then one line for each updated entry, with its number as the
// two-line form writes it. The number of added sets appears only when adding was asked for.
std::string refreshSummary(bool english, const RefreshedFile& result, bool addNew) {
    const RefreshCounts& c = result.counts;
    std::string text =
        english
            ? "ELEMENTE.DAT: " + std::to_string(c.updated) + " updated, " +
                  std::to_string(c.current) + " already current, " + std::to_string(c.olderInFile) +
                  " older in the file, " + std::to_string(c.notInFile) + " not in the file"
            : "ELEMENTE.DAT: " + std::to_string(c.updated) + " erneuert, " +
                  std::to_string(c.current) + " schon aktuell, " + std::to_string(c.olderInFile) +
                  " in der Datei \x84lter, " + std::to_string(c.notInFile) + " nicht in der Datei";
    if (addNew) text += ", " + std::to_string(c.added) + (english ? " added" : " neu");
    text += "\n";
    for (const auto& [number, name] : result.updated)
        text += (english ? "  updated " : "  erneuert ") + catalogNumberColumns(number) + " " +
                name + "\n";
    return text;
}

}  // namespace files
