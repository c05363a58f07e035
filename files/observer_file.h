// OBSERVER.DAT: the list of places offered as the second station.
#pragma once

#include <vector>

#include "files/read_progress.h"
#include "files/settings.h"
#include "textui/status_sink.h"

namespace files {

// Count 1 = not loaded, 0 = missing or empty (not read again), 2+ = loaded.
struct ObserverList {
    std::vector<Site> sites;
    int count = 1;
};

// Only when not loaded (count 1); the status text while the file is looked for and the count
// of places every 32 and at the end; a stop leaves the list not loaded. Throws FatalError for
// a wrong line, in the language of `english`.
void loadObserverList(ObserverList& list, bool english, textui::StatusSink& status,
                      ReadProgress& progress);
void freeObserverList(ObserverList& list);

}  // namespace files
