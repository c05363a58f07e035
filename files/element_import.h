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

}  // namespace files
