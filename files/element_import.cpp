// The element update: the pair found in the bulletin and checked, the entry changed at once,
// ELEMENTE.DAT replaced only by a complete new file.
#include "files/element_import.h"

#include <optional>
#include <string>
#include <vector>

#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "files/element_file_update.h"
#include "files/element_refresh.h"
#include "files/fatal_error.h"
#include "files/satellite_names.h"
#include "orbit/pass_reset.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kElementFile = "ELEMENTE.DAT";
constexpr const char* kBackupFile = "elemente.old";
constexpr const char* kWorkFile = "tmp.dat";

std::optional<std::vector<std::string>> readBulletin(const std::string& name) {
    const auto file = platform::TextReader::open(name);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (file->readLine(line)) lines.push_back(line);
    return lines;
}

}  // namespace

ImportOutcome importElements(const std::string& bulletinName, const Settings& settings,
                             orbit::SatelliteCatalog& catalog,
                             std::vector<orbit::PassEvent>& passBackup, int slot) {
    // The work file is rewritten below; reading the bulletin from it would be a trap.
    if (platform::sameFile(bulletinName, kWorkFile)) return ImportOutcome::WorkFileRefused;
    const auto bulletin = readBulletin(bulletinName);
    if (!bulletin) return ImportOutcome::NoSuchFile;

    orbit::ElementSet& entry = catalog[slot];
    const BulletinPair pair = findInBulletin(settings, *bulletin, entry);
    if (pair.outcome == BulletinOutcome::NoSuchSatellite) return ImportOutcome::NoSuchSatellite;
    if (pair.outcome == BulletinOutcome::BadChecksum) return ImportOutcome::BadChecksum;

    const std::int32_t previousNumber = entry.catalogNumber;
    parseTwoLineSet(pair.line1, pair.line2, entry);
    orbit::forgetPassData(catalog, passBackup, slot);

    const auto oldFile = platform::readWholeFile(kElementFile);
    if (!oldFile) return ImportOutcome::FileNotUpdated;
    const ElementFileText newFile = replaceElementLines(*oldFile, std::string(fullNameOf(entry)),
                                                        previousNumber, pair.line1, pair.line2);
    // Without a replaced pair the new file would equal the old one, and rotating it would
    // push the real backup out of elemente.old.
    if (newFile.replacedPairs == 0) return ImportOutcome::NoTwoLineEntry;
    if (!platform::replaceKeepingBackup(kElementFile, kBackupFile, kWorkFile, newFile.text))
        return ImportOutcome::FileNotUpdated;
    return ImportOutcome::Imported;
}

WholeImport importAllElements(textui::TextKit& kit, const std::string& fileName,
                              const Settings& settings, orbit::SatelliteCatalog& catalog,
                              std::vector<orbit::PassEvent>& passBackup) {
    if (platform::sameFile(fileName, kWorkFile)) return {ImportOutcome::WorkFileRefused, {}};
    if (!platform::TextReader::open(fileName)) return {ImportOutcome::NoSuchFile, {}};
    FreshSets fresh;
    try {
        fresh = readFreshSets(kit, settings, fileName);
    } catch (const FatalError&) {
        return {ImportOutcome::NoElementSets, {}};
    }
    const auto oldFile = platform::readWholeFile(kElementFile);
    const RefreshedFile result =
        oldFile ? refreshElementText(*oldFile, fresh, false) : RefreshedFile{};
    // The entries in memory take what the file takes; name, modes and mark stay.
    for (const auto& [number, name] : result.updated) {
        const orbit::ElementSet& from = fresh.byNumber.at(number).set;
        for (int slot = 1; slot <= catalog.count(); ++slot) {
            orbit::ElementSet& e = catalog[slot];
            if (e.catalogNumber != number) continue;
            e.epochYear = from.epochYear;
            e.epoch = from.epoch;
            e.decayRate = from.decayRate;
            e.inclination = from.inclination;
            e.raan = from.raan;
            e.eccentricity = from.eccentricity;
            e.argPerigee = from.argPerigee;
            e.meanAnomaly = from.meanAnomaly;
            e.meanMotion = from.meanMotion;
            e.epochRev = from.epochRev;
            e.bstar = from.bstar;
            e.meanMotionDdot = from.meanMotionDdot;
            e.classification = from.classification;
            e.elementSetNumber = from.elementSetNumber;
            orbit::forgetPassData(catalog, passBackup, slot);
        }
    }
    if (!oldFile) return {ImportOutcome::FileNotUpdated, {}};
    if (result.text != *oldFile &&
        !platform::replaceKeepingBackup(kElementFile, kBackupFile, kWorkFile, result.text))
        return {ImportOutcome::FileNotUpdated, {}};
    return {ImportOutcome::Imported, result.counts};
}

}  // namespace files
