// Saving and restoring the next-pass data around a prediction or the world map.
#include "prediction/pass_backup.h"

#include <gtest/gtest.h>

#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

class PassBackupTest : public TrackingTest {};

// Each slot gets its own numbers, so data restored into the wrong slot is caught: slot 2 carries
// AOS 102, a maximum of 20 at 202 and LOS 302. The two marks differ as well, Time for AOS and Geo
// for LOS, so swapping them would show.
TEST_F(PassBackupTest, RestoreGivesBackEverySatellitesSavedData) {
    addCopies(3);
    for (int slot = 1; slot <= 3; ++slot) {
        orbit::ElementSet& e = s.catalog[slot];
        e.pass.aosTime = 100 + slot;
        e.pass.aos = orbit::PassMark::Time;
        e.pass.maxElevation = 10.0L * slot;
        e.pass.maxElevationTime = 200 + slot;
        e.pass.losTime = 300 + slot;
        e.pass.los = orbit::PassMark::Geo;
    }
    prediction::savePassData(s);
    // Every saved field is overwritten after the save. The expectations below can then be met only
    // by what the restore writes back, not by values left in the catalogue.
    for (int slot = 1; slot <= 3; ++slot) {
        orbit::ElementSet& e = s.catalog[slot];
        e.pass.aosTime = e.pass.maxElevation = e.pass.maxElevationTime = e.pass.losTime = 0;
        e.pass.aos = e.pass.los = orbit::PassMark::Unvisible;
    }
    prediction::restorePassData(s);
    for (int slot = 1; slot <= 3; ++slot) {
        const orbit::ElementSet& e = s.catalog[slot];
        EXPECT_EQ(e.pass.aosTime, 100 + slot);
        EXPECT_EQ(e.pass.aos, orbit::PassMark::Time);
        EXPECT_EQ(e.pass.maxElevation, 10.0L * slot);
        EXPECT_EQ(e.pass.maxElevationTime, 200 + slot);
        EXPECT_EQ(e.pass.losTime, 300 + slot);
        EXPECT_EQ(e.pass.los, orbit::PassMark::Geo);
    }
}

}  // namespace
