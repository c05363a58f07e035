// Saving and restoring the next-pass data around a prediction or the world map.
#include "screens/pass_backup.h"

#include <gtest/gtest.h>

#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

class PassBackupTest : public TrackingTest {};

// Every field of every slot gets its own value, so a mix-up between slots or between fields shows.
// Slot 2, for example, holds the times 102, 202 and 302 and the texts "02:00" and "12:30".
TEST_F(PassBackupTest, RestoreGivesBackEverySatellitesSavedData) {
    addCopies(3);
    for (int slot = 1; slot <= 3; ++slot) {
        state::ElementSet& e = s.catalog[slot];
        e.aosTime = 100 + slot;
        e.aosText = "0" + std::to_string(slot) + ":00";
        e.maxElevation = 10.0L * slot;
        e.maxElevationTime = 200 + slot;
        e.losTime = 300 + slot;
        e.losText = "1" + std::to_string(slot) + ":30";
    }
    screens::savePassData(s);
    // The data is overwritten between saving and restoring; otherwise a restore that did nothing
    // would pass.
    for (int slot = 1; slot <= 3; ++slot) {
        state::ElementSet& e = s.catalog[slot];
        e.aosTime = e.maxElevation = e.maxElevationTime = e.losTime = 0;
        e.aosText = e.losText = "UNVIS";
    }
    screens::restorePassData(s);
    for (int slot = 1; slot <= 3; ++slot) {
        const state::ElementSet& e = s.catalog[slot];
        // Equality is exact because the values are only copied, never calculated again.
        EXPECT_EQ(e.aosTime, 100 + slot);
        EXPECT_EQ(e.aosText, "0" + std::to_string(slot) + ":00");
        EXPECT_EQ(e.maxElevation, 10.0L * slot);
        EXPECT_EQ(e.maxElevationTime, 200 + slot);
        EXPECT_EQ(e.losTime, 300 + slot);
        EXPECT_EQ(e.losText, "1" + std::to_string(slot) + ":30");
    }
}

}  // namespace
