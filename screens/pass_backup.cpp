// Saving and restoring the next-pass data of all satellites.
#include "screens/pass_backup.h"

namespace screens {

void allocatePassBackup(state::ProgramState& s) {
    // Slots count from 1 as in the catalog, so there is one entry more than there are satellites
    // and entry 0 stays unused.
    s.tracking.passBackup.resize(std::size_t(s.catalog.count() + 1));
}

void savePassData(state::ProgramState& s) {
    allocatePassBackup(s);
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        const state::ElementSet& e = s.catalog[slot];
        s.tracking.passBackup[std::size_t(slot)] = state::PassBackup{
            e.aosTime, e.aosText, e.maxElevation, e.maxElevationTime, e.losTime, e.losText};
    }
}

void restorePassData(state::ProgramState& s) {
    // The size becomes an int before 1 is taken off, so an empty backup gives -1 and the loop does
    // nothing. Satellites added after the save lie above this number and keep their own values.
    const int saved = int(s.tracking.passBackup.size()) - 1;
    for (int slot = 1; slot <= s.catalog.count() && slot <= saved; ++slot) {
        const state::PassBackup& b = s.tracking.passBackup[std::size_t(slot)];
        state::ElementSet& e = s.catalog[slot];
        e.aosTime = b.aosTime;
        e.aosText = b.aosText;
        e.maxElevation = b.maxElevation;
        e.maxElevationTime = b.maxElevationTime;
        e.losTime = b.losTime;
        e.losText = b.losText;
    }
}

}  // namespace screens
