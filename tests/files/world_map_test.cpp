/*
 * Checks how WELT.MAP becomes lists of land areas, water areas and water lines, and how bad input
 * ends the reading. Each test hands file text to the fixture, which writes it to a temporary
 * current directory, runs the reader and returns the fatal line, or an empty string if there was
 * none. The map stays in the fixture between loads, so a test can read twice and see what the
 * second reading does to the first one's objects.
 */
#include "files/world_map.h"

#include <gtest/gtest.h>

#include <string>

#include "files/fatal_error.h"
#include "platform/cp437.h"
#include "platform/headless_platform.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"

namespace {

using namespace platform::literals;

class WorldMapFile : public ::testing::Test {
  protected:
    // Result is set only when the reader returns. After a fatal error it keeps its old value, and
    // the returned line tells the outcome.
    std::string load(const std::string& content, bool* result = nullptr) {
        dir.write("WELT.MAP", content);
        try {
            const bool ok = files::readWorldMap(s.kit, s.worldMap, s.settings.english);
            if (result) *result = ok;
        } catch (const files::FatalError& e) {
            return e.line();
        }
        return "";
    }
    const files::WorldMap& map() const { return s.worldMap; }

    // The order of these members counts: the directory becomes current before the rest is built,
    // and the platform must exist before the state that is built on it and outlive it.
    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

// The keyword may stand alone, before a name or after one. Text after the two numbers is ignored,
// and the pair after END is not added to the Rhein line, which keeps its two points.
TEST_F(WorldMapFile, ReadsTheThreeKindsWithNegatedLongitudes) {
    bool ok = false;
    ASSERT_EQ(load("# world\n\nwobjekt\n  10.5   -20\n-9.5 43.0 trailing\nIberia WOBJEKT\n1 2\n"
                   "LOBJEKT Bodensee\n9.5 47.6\nROBJEKT Rhein\n7 50\n8 51\nEND\n1 2\n",
                   &ok),
              "");
    EXPECT_TRUE(ok);
    ASSERT_EQ(map().landAreas.size(), 2u);
    ASSERT_EQ(map().landAreas[0].points.size(), 2u);
    EXPECT_FLOAT_EQ(map().landAreas[0].points[0].negatedLongitudeDeg, -10.5f);
    EXPECT_FLOAT_EQ(map().landAreas[0].points[0].latitudeDeg, -20.0f);
    EXPECT_FLOAT_EQ(map().landAreas[0].points[1].negatedLongitudeDeg, 9.5f);
    EXPECT_EQ(map().landAreas[1].points.size(), 1u);
    ASSERT_EQ(map().waterAreas.size(), 1u);
    ASSERT_EQ(map().waterLines.size(), 1u);
    EXPECT_EQ(map().waterLines[0].points.size(), 2u);
}

// The first load fills the map, so the empty list at the end shows that a failed reading also
// drops the old objects.
TEST_F(WorldMapFile, MissingFileGivesFalseAndAnEmptyMap) {
    ASSERT_EQ(load("WOBJEKT\n1 2\n"), "");
    dir.remove("WELT.MAP");
    EXPECT_FALSE(files::readWorldMap(s.kit, s.worldMap, s.settings.english));
    EXPECT_TRUE(map().landAreas.empty());
}

TEST_F(WorldMapFile, StatusLineOnlyInTextMode) {
    ASSERT_EQ(load("END\n"), "");
    EXPECT_EQ(s.kit.statusText, "reading world map");
    s.kit.statusText.clear();
    s.run.graphicsActive = true;
    s.settings.english = false;
    ASSERT_EQ(load("END\n"), "");
    EXPECT_EQ(s.kit.statusText, "");
}

struct ErrorCase {
    std::string text;
    bool english;
    std::string line;
};

TEST_F(WorldMapFile, BadNumbersStopWithTheLineOfTheFile) {
    const ErrorCase cases[] = {
        {"# c\nWOBJEKT\nx 1\n", true, "welt.map : line  3 : bad longitude!!!"},
        {"WOBJEKT\n10.5\t20\n", true, "welt.map : line  2 : bad longitude!!!"},
        {"WOBJEKT\n10.5\n", true, "welt.map : line  2 : bad latitude!!!"},
        {"WOBJEKT\n10.5 1e99\n", false, "welt.map : Zeile 2 : Breite falsch!!!"},
        {"\n\nWOBJEKT\n,5 1\n", false, std::string("welt.map : Zeile 4 : Länge falsch!!!"_cp)},
    };
    for (const auto& c : cases) {
        s.settings.english = c.english;
        EXPECT_EQ(load(c.text), c.line) << c.text;
    }
}

// LEGEND contains END, so the point 2 2 after it is not read and the area keeps one point.
TEST_F(WorldMapFile, AnyWordContainingEndStopsReading) {
    ASSERT_EQ(load("WOBJEKT\n1 1\nLEGEND\n2 2\n"), "");
    EXPECT_EQ(map().landAreas[0].points.size(), 1u);
}

TEST_F(WorldMapFile, WaterOnlyMapReadsWithoutLand) {
    bool ok = false;
    ASSERT_EQ(load("LOBJEKT\n1 1\n", &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(map().landAreas.empty());
    EXPECT_EQ(map().waterAreas.size(), 1u);
}

// Of 130 areas 128 stay, and of 400 points 350, without an error. The remainder by 180 keeps the
// longitudes between 0 and 179, so that only the number of points is excessive.
TEST_F(WorldMapFile, ExcessObjectsAndPointsAndStrayPointsAreDropped) {
    std::string text = "5 5\n";  // before any object
    for (int i = 0; i < 130; ++i) text += "WOBJEKT\n1 1\n";
    text += "LOBJEKT\n";
    for (int i = 0; i < 400; ++i) text += std::to_string(i % 180) + " 1\n";
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(map().landAreas.size(), 128u);
    EXPECT_EQ(map().landAreas[0].points.size(), 1u);
    ASSERT_EQ(map().waterAreas.size(), 1u);
    EXPECT_EQ(map().waterAreas[0].points.size(), 350u);
}

// If the second reading added to the first, there would be two areas here.
TEST_F(WorldMapFile, ReadingAgainStartsEmptyAndFreeEmpties) {
    ASSERT_EQ(load("WOBJEKT\n1 1\n"), "");
    ASSERT_EQ(load("WOBJEKT\n1 1\n"), "");
    EXPECT_EQ(map().landAreas.size(), 1u);
    files::freeWorldMap(s.worldMap);
    EXPECT_TRUE(map().landAreas.empty());
    EXPECT_TRUE(map().waterAreas.empty());
    EXPECT_TRUE(map().waterLines.empty());
}

}  // namespace
