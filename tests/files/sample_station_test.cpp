// The bundled sample station reads without an error and gives what its comments promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/element_file.h"
#include "files/horizon_profile.h"
#include "files/mode_schedule.h"
#include "files/observer_file.h"
#include "files/settings_file.h"
#include "files/world_map.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/temp_dir.h"

namespace {

// Every test gets its own copy of the sample directory's entries and its own state, loaded before
// the test body runs, so no test sees what another has changed.
class SampleStation : public ::testing::Test {
  protected:
    SampleStation() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(CELVISTA_SOURCE_DIR) + "/sample"))
            std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
        // The settings come first because the calls below take them as input: the element reader
        // gets all of them, the mode schedules the language.
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        // Modes are later looked up through catalogue entries, so the catalogue must be filled
        // before the schedules are read.
        files::loadModeSchedules(s.catalog, s.settings.english);
    }
    int slotOf(int catalogNumber) const {
        // Catalogue slots run from 1 to count() inclusive, which leaves 0 free to mean that the
        // number was not found.
        for (int i = 1; i <= s.catalog.count(); ++i)
            if (s.catalog[i].catalogNumber == catalogNumber) return i;
        return 0;
    }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

TEST_F(SampleStation, SettingsDescribeTheClubStation) {
    EXPECT_EQ(s.settings.call, "DL0DA");
    EXPECT_EQ(s.settings.locator, "JO41RG");
    EXPECT_EQ(s.settings.locator2, "JO31OK");
    EXPECT_TRUE(s.settings.aosOn);
    EXPECT_TRUE(s.settings.soundOn);
    EXPECT_TRUE(s.settings.english);
    EXPECT_NEAR(double(s.observers[1].latitude), 51.263, 1e-9);
    EXPECT_EQ(s.observers[1].altitude, 205);
    EXPECT_EQ(s.settings.qthList.size(), 4u);
    EXPECT_TRUE(s.settings.timeShiftAuto);
}

TEST_F(SampleStation, ElementsAreUsableAndOrdered) {
    EXPECT_EQ(s.catalog.count(), 400);
    for (int i = 1; i <= s.catalog.count(); ++i) {
        EXPECT_TRUE(files::satelliteElementsUsable(s.catalog[i])) << i;
        // Names have a fixed width of 11 characters, filled up with blanks, so a comparison must
        // include them, as with "AO-7" and its seven blanks below.
        EXPECT_EQ(s.catalog[i].name.size(), 11u);
    }
    const int order[] = {25544, 7530, 24278, 27607, 39444, 43017, 43137, 25338, 28654, 33591};
    // The array counts from 0 and the catalogue from 1, hence i + 1: order[0] = 25544 is expected
    // in slot 1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.catalog[i + 1].catalogNumber, order[i]) << i;
    EXPECT_EQ(s.catalog[2].name, "AO-7       ");  // keyword form
    EXPECT_TRUE(s.catalog[1].marked);
    // Epochs of the bulletin: 2018 January 20-21 (day numbers 14630-14631), a few older.
    EXPECT_NEAR(double(s.catalog[1].epoch), 14630.9, 0.1);
}

TEST_F(SampleStation, ModeSchedulesAndObservers) {
    // Modes are three characters wide as well, so the single letter B comes back with two blanks.
    EXPECT_EQ(files::modeFor(s.catalog[slotOf(7530)], 10), "B  ");
    EXPECT_EQ(files::modeFor(s.catalog[slotOf(39444)], 100), "U/V");
    EXPECT_EQ(files::modeFor(s.catalog[slotOf(25544)], 200), "APR");
    EXPECT_EQ(files::modeFor(s.catalog[slotOf(25338)], 0), "---");
    files::loadObserverList(s.kit, s.observerList, s.settings.english);
    EXPECT_GE(s.observerList.count, 40);
    const auto horizon = files::readHorizonProfile();
    // The lines below dereference the optional, so the test has to stop here if no profile was
    // read.
    ASSERT_TRUE(horizon.has_value());
    EXPECT_EQ(horizon->front().azimuthDeg, -180);
    EXPECT_EQ(horizon->back().azimuthDeg, 180);
}

TEST_F(SampleStation, WorldMapIsNaturalEarthLandCutAtTheDateLine) {
    ASSERT_TRUE(files::readWorldMap(s.kit, s.worldMap, s.settings.english));
    const auto& map = s.worldMap;
    EXPECT_GE(map.landAreas.size(), 100u);
    EXPECT_LE(map.landAreas.size(), std::size_t(files::kMaxMapObjects));
    // Stops the test unless there is exactly one water area, since waterAreas[0] is read further
    // down.
    ASSERT_EQ(map.waterAreas.size(), 1u);  // the Caspian Sea
    EXPECT_TRUE(map.waterLines.empty());
    int polar = 0;
    for (const auto* list : {&map.landAreas, &map.waterAreas}) {
        for (const auto& object : *list) {
            EXPECT_GE(object.points.size(), 3u);
            EXPECT_LE(object.points.size(), std::size_t(files::kMaxMapPoints));
            bool west = false, east = false, pole = false;
            for (const auto& point : object.points) {
                // The map stores longitudes with the sign turned round; a stored -47 becomes 47
                // degrees east here.
                const float lon = -point.negatedLongitudeDeg;
                EXPECT_TRUE(lon >= -180 && lon <= 180 && point.latitudeDeg >= -90 &&
                            point.latitudeDeg <= 90);
                // The comparison is exact on purpose: a shape cut at the date line must have its
                // points on the edge itself, not merely near it.
                west = west || lon == -180;
                east = east || lon == 180;
                pole = pole || point.latitudeDeg == -90;
            }
            // Only Antarctica, closed through the pole's corners, reaches both edges: no
            // other object fills a band across the map.
            if (west && east) {
                EXPECT_TRUE(pole);
                ++polar;
            }
        }
    }
    EXPECT_EQ(polar, 1);
    // Both start at the far end of their range, so the first point already replaces them.
    float minLon = 180, maxLat = -90;
    for (const auto& point : map.waterAreas[0].points) {
        minLon = std::min(minLon, -point.negatedLongitudeDeg);
        maxLat = std::max(maxLat, point.latitudeDeg);
    }
    EXPECT_NEAR(minLon, 47, 1.5);  // the Caspian's western shore
    EXPECT_NEAR(maxLat, 47, 1.5);  // and its northern one
}

}  // namespace
