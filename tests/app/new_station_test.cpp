// celvista --new-station: the folder gets the sample's station files, not its skyline, and the
// user is told the next two steps; a folder in use is left alone.
#include "app/new_station.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app_fixture.h"

namespace {

namespace fs = std::filesystem;

// The macro has to be a string literal, because it is joined with "/sample" when the file is
// compiled.
const std::string kSample = CELVISTA_SOURCE_DIR "/sample";

// Binary mode keeps line ends as they are, so two files compare byte for byte. A file that cannot
// be opened gives an empty string and no error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Folders count as entries too, but nothing below them is listed. The set makes the comparison
// independent of the order in which the directory is read; a folder that does not exist throws.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(NewStation, CopiesTheStationFilesAndNamesTheNextSteps) {
    testing_files::TempDir dir;
    std::string out, err;
    // The first candidate does not exist, so the search has to go on to the second. The parent
    // folder "home" is not there either and has to be made along with "station".
    ASSERT_EQ(app::makeNewStation("home/station", {"missing", kSample}, out, err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out,
              "Station folder home/station made from the sample station.\n"
              "Next:\n"
              "  1. Set CALL and LOCATOR (or LONGITUDE, LATITUDE and HEIGHT) in "
              "home/station/SATELLIT.INI.\n"
              "  2. Put fresh element sets into home/station/ELEMENTE.DAT (the sample's date "
              "from January 2018).\n"
              "Then start celvista in that folder: cd home/station && celvista\n");
    const std::set<std::string> expected = {"SATELLIT.INI", "ROTOR.INI", "OBSERVER.DAT",
                                            "SATMODE.DAT",  "WELT.MAP",  "ELEMENTE.DAT"};
    // This exact comparison also shows that each file exists, which the loop below cannot: two
    // unreadable files would both read as empty and pass as equal.
    EXPECT_EQ(namesIn("home/station"), expected) << "no umgebung.dat, no batch job";
    for (const std::string& name : expected)
        EXPECT_EQ(bytesOf(fs::path("home/station") / name), bytesOf(fs::path(kSample) / name))
            << name;
    // The leading newline ties the match to the start of a line, so the same words further along
    // in a line do not count.
    EXPECT_NE(bytesOf("home/station/SATELLIT.INI").find("\nTIME = AUTO;"), std::string::npos);
    EXPECT_NE(bytesOf("home/station/SATELLIT.INI").find("\nROTOR = 0;"), std::string::npos);
    // The files are the user's to edit.
    EXPECT_NE(fs::status("home/station/SATELLIT.INI").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST(NewStation, AFolderInUseOrNoSampleChangesNothing) {
    testing_files::TempDir dir;
    fs::create_directory("used");
    dir.write("used/SATELLIT.INI", "CALL = MINE;\n");
    std::string out, err;
    EXPECT_EQ(app::makeNewStation("used", {kSample}, out, err), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "celvista: used is not empty; nothing was changed\n");
    EXPECT_EQ(bytesOf("used/SATELLIT.INI"), "CALL = MINE;\n");
    EXPECT_EQ(namesIn("used").size(), 1u);

    // A folder with only some of the files is no sample.
    fs::create_directory("partial");
    dir.write("partial/SATELLIT.INI", "CALL = X;\n");
    // Emptied so that the exact comparison below sees the text of this call alone.
    err.clear();
    EXPECT_EQ(app::makeNewStation("fresh", {"partial"}, out, err), 1);
    EXPECT_EQ(err, "celvista: the sample station is not installed (looked in partial)\n");
    EXPECT_FALSE(fs::exists("fresh"));

    // An empty folder that exists is taken.
    fs::create_directory("empty");
    // The six names are those of the full copy in the test above.
    EXPECT_EQ(app::makeNewStation("empty", {kSample}, out, err), 0);
    EXPECT_EQ(namesIn("empty").size(), 6u);
}

}  // namespace
