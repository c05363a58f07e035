// Saving and restoring the next-pass data of all satellites.
#include "prediction/pass_backup.h"

namespace screens {

void allocatePassBackup(state::ProgramState& s) {
    // Slots count from 1: the extra entry lets a slot number index the backup directly, with entry
    // 0 unused.
    s.tracking.passBackup.resize(std::size_t(s.catalog.count() + 1));
}

void savePassData(state::ProgramState& s) {
    allocatePassBackup(s);
    for (int slot = 1; slot <= s.catalog.count(); ++slot)
        s.tracking.passBackup[std::size_t(slot)] = s.catalog[slot].pass;
}

void restorePassData(state::ProgramState& s) {
    // An empty backup gives -1, so nothing is restored; slots beyond the saved ones keep their
    // data.
    const int saved = int(s.tracking.passBackup.size()) - 1;
    for (int slot = 1; slot <= s.catalog.count() && slot <= saved; ++slot)
        s.catalog[slot].pass = s.tracking.passBackup[std::size_t(slot)];
}

}  // namespace screens
