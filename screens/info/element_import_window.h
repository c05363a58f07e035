// The element update of the element window: the bulletin's name asked for in the " Input "
// window, the elements taken (see files/element_import.h), and a failure shown there.
#pragma once

#include <vector>

#include "files/settings.h"
#include "orbit/element_set.h"
#include "textui/text_kit.h"

namespace screens {

void importElements(textui::TextKit& kit, const files::Settings& settings,
                    orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup,
                    int slot);
// Every entry at once from a catalogue file in any form, asked for in the same window; the
// counts of the update are shown there (see files::importAllElements).
void importAllElements(textui::TextKit& kit, const files::Settings& settings,
                       orbit::SatelliteCatalog& catalog, std::vector<orbit::PassEvent>& passBackup);

}  // namespace screens
