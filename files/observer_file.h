// OBSERVER.DAT: the list of places offered as the second station.
#pragma once

#include <vector>

#include "files/settings.h"
#include "textui/text_kit.h"

namespace files {

// Count 1 = not loaded, 0 = missing or empty (not read again), 2+ = loaded.
struct ObserverList {
    std::vector<Site> sites;
    int count = 1;
};

// Only when not loaded (count 1); a wrong line is shown in a window of the kit, in the
// language of `english`.
void loadObserverList(textui::TextKit& kit, ObserverList& list, bool english);
void freeObserverList(ObserverList& list);

}  // namespace files
