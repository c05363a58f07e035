// Fresh elements for one satellite from a two-line bulletin: put into the catalogue entry and
// written into ELEMENTE.DAT (the previous file is kept as elemente.old).
#pragma once

#include <string>
#include <vector>

#include "files/element_refresh.h"
#include "files/settings.h"
#include "orbit/element_set.h"

namespace files {

enum class ImportOutcome {
    Imported,
    WorkFileRefused,  // the bulletin named is tmp.dat, the work file of the update
    NoSuchFile,
    NoSuchSatellite,
    BadChecksum,
    // The entry has the new elements, but ELEMENTE.DAT could not be replaced ...
    FileNotUpdated,
    NoTwoLineEntry,  // ... or holds no two-line pair of the satellite
    NoElementSets,   // the catalogue file of a whole update holds no set that can be read
};

// The entry in the slot takes the new elements and forgets its next pass (also in
// passBackup, the copy kept while a prediction or the world map runs).
ImportOutcome importElements(const std::string& bulletinName, const Settings& settings,
                             orbit::SatelliteCatalog& catalog,
                             std::vector<orbit::PassEvent>& passBackup, int slot);

// Every entry at once from a catalogue file in any form: the entries the file carries with a
// newer epoch take its elements, in memory and in ELEMENTE.DAT (as celvista --update-elements
// does); the counts are those of the update.
struct WholeImport {
    ImportOutcome outcome = ImportOutcome::Imported;
    RefreshCounts counts;
};
WholeImport importAllElements(textui::TextKit& kit, const std::string& fileName,
                              const Settings& settings, orbit::SatelliteCatalog& catalog,
                              std::vector<orbit::PassEvent>& passBackup);

}  // namespace files
