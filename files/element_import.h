// Fresh elements for one satellite from a two-line bulletin: asked for in the " Input "
// window, put into the catalogue entry and written into ELEMENTE.DAT (the previous file is
// kept as elemente.old).
#pragma once

#include <vector>

#include "files/settings.h"
#include "orbit/element_set.h"
#include "textui/text_kit.h"

namespace files {

// The entry in the slot takes the new elements and forgets its next pass (also in
// passBackup, the copy kept while a prediction or the world map runs).
void importElements(textui::TextKit& kit, const Settings& settings,
                    orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup,
                    int slot);

// Every entry at once from a catalogue file in any form, asked for in the same window: the
// entries the file carries with a newer epoch take its elements, in memory and in
// ELEMENTE.DAT (as celvista --update-elements does), and the counts are shown.
void importAllElements(textui::TextKit& kit, const Settings& settings,
                       orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup);

}  // namespace files
