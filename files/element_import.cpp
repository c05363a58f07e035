// The element update: the pair found in the bulletin and checked, the entry changed at once,
// ELEMENTE.DAT replaced only by a complete new file.
#include "files/element_import.h"

#include <optional>
#include <string>
#include <vector>

#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "files/element_file_update.h"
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

}  // namespace files
