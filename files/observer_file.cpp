/*
 * Reads a text file of named places into the list a caller holds, at most once until that list is
 * freed. Each line goes through a parser that returns a place, returns nothing for a line that is
 * no entry, or reports a bad number through configError. The count in the list doubles as its
 * state, so loading starts only at 1, and both a stop and freeObserverList go back to 1. Progress
 * and status objects are told of the start, the growing number of places and the end.
 */
#include "files/observer_file.h"

#include <cmath>
#include <optional>

#include "files/key_line.h"
#include "files/settings_file.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kFileName = "OBSERVER.DAT";
constexpr std::size_t kMaxSites = 2000;
constexpr std::size_t kSiteNameWidth = 25;
constexpr int kProgressEvery = 32;
// Coordinates and heights no place on the Earth can have (degrees, metres).
constexpr float kMaxLongitudeDeg = 180, kMaxLatitudeDeg = 90, kMaxHeightM = 100000;

// One entry line: 'name' longitude, latitude, height; — nothing for any other line.
// A name that starts with "#" or with END marks a line that is not an entry.
std::optional<Site> parseSiteLine(bool english, const std::string& raw, int lineNumber) {
    const std::string line = configLineBuffer(raw, false);
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '=')) ++i;
    if (i >= line.size() || line[i] != '\'') return std::nullopt;
    const std::size_t nameStart = i + 1;
    // Without a closing quote find gives npos, and the name then runs to the last column of the
    // buffer.
    const std::size_t nameEnd = std::min(line.find('\'', nameStart), kConfigLineColumns - 1);
    const std::string name = line.substr(nameStart, nameEnd - nameStart);
    if (name.rfind("END", 0) == 0 || name.rfind("#", 0) == 0) return std::nullopt;
    std::size_t next = std::min(nameEnd + 1, line.size());
    // The lines after each call read the optional's value, so they rely on configError throwing.
    const auto fail = [&](const char* message) {
        configError(english, kFileName, message, lineNumber);
    };
    // Each call moves `next` behind the field it took, so the three reads must stay in this order.
    const auto longitudeDeg = singleValue(valueText(line, next, ',', &next));
    if (!longitudeDeg || std::fabs(*longitudeDeg) > kMaxLongitudeDeg) fail("observer longitude");
    const auto latitudeDeg = singleValue(fieldText(line, next, ',', &next));
    if (!latitudeDeg || std::fabs(*latitudeDeg) > kMaxLatitudeDeg) fail("observer latitude");
    const auto heightM = singleValue(fieldText(line, next, ';', &next));
    if (!heightM || std::fabs(*heightM) > kMaxHeightM) fail("observer height");
    return Site{name.substr(0, kSiteNameWidth), *longitudeDeg, *latitudeDeg, *heightM};
}

}  // namespace

void loadObserverList(ObserverList& list, bool english, textui::StatusSink& status,
                      ReadProgress& progress) {
    if (list.count != 1) return;
    status.show(english ? "reading observers" : "Observer lesen");
    const auto file = platform::TextReader::open(kFileName);
    if (!file) {
        // Count 0 makes later calls return at the first test, so a missing file is looked for
        // once.
        list.count = 0;
        status.clear();
        return;
    }
    progress.begin();

    std::vector<Site>& sites = list.sites;
    sites.clear();
    bool aborted = false;
    int lineNumber = 0;
    std::string raw;
    while (!aborted && sites.size() < kMaxSites && file->readLine(raw, kConfigLineColumns)) {
        ++lineNumber;
        auto site = parseSiteLine(english, raw, lineNumber);
        if (!site) continue;
        sites.push_back(std::move(*site));
        if (sites.size() % kProgressEvery == 0) progress.entriesRead(sites.size());
        // Asked only after an entry has been stored; lines that are skipped do not look for a
        // stop.
        aborted = progress.stopRequested();
    }
    progress.entriesRead(sites.size());
    // One entry leaves the list "not loaded" (count 1), so it is read again next time.
    list.count = int(sites.size());
    if (sites.size() < 2) sites.clear();
    // Must follow the assignment of the count, since it sets that back to 1 and drops the places
    // read so far.
    if (aborted) freeObserverList(list);

    progress.end();
    status.clear();
}

void freeObserverList(ObserverList& list) {
    list.sites.clear();
    list.count = 1;
}

}  // namespace files
