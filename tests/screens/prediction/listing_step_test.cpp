#include "prediction/listing_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screens/menu/menu_actions.h"
#include "screens/tracking/tracking_row.h"
#include "tests/files/file_size_limit.h"
#include "tests/screens/prediction/listing_fixture.h"

namespace {

using screens_test::job;
using screens_test::ListingTest;

bool isDataLine(const std::string& line) {
    return line.size() > 8 && line[2] == ':' && line[5] == ':';
}

long double column(const std::string& line, std::size_t first, std::size_t width) {
    return std::stold(line.substr(first, width));
}

TEST_F(ListingTest, PagesEndWithAFormFeedLineAndStartWithTheHeadingBlock) {
    addSet(screens_test::kNoaa19);
    const std::vector<std::string> lines = runJob(job("NOAA 19", 2, 1, "PAGES"));
    // Nobody watches a batch job: no pass waited for the clock, no pause or signal took time.
    EXPECT_EQ(p.waits, 0);
    EXPECT_EQ(p.elapsedMs(), 0);
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : lines) {
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back().push_back(line);
    }
    ASSERT_GE(pages.size(), 5u);
    EXPECT_TRUE(pages.back().empty());  // the listing ends with its form-feed line
    pages.pop_back();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::vector<std::string>& page = pages[i];
        SCOPED_TRACE(i);
        ASSERT_GE(page.size(), 7u);
        EXPECT_EQ(page[0], "Sat-Tracking for DL0DA in JO41RG");
        EXPECT_EQ(page[1], "Satellite: NOAA 19                       Catalog number: 33591");
        EXPECT_EQ(page[2], "");
        EXPECT_EQ(page[3], " Time      Az.     El. Phase  SSB   SSL    QRB Height Mode Vis.");
        EXPECT_EQ(page[4], std::string(63, '-'));
        EXPECT_TRUE(page[5].starts_with("                             *** ") &&
                    page[5].ends_with(" ***"))
            << page[5];
        // The heading counts 5 lines; the page breaks before the next data line once 57 are
        // counted, and a separator adds 3 at once.
        if (i + 1 < pages.size()) {
            EXPECT_GE(page.size(), 58u);
            EXPECT_LE(page.size(), 61u);
            EXPECT_TRUE(isDataLine(page.back())) << page.back();
        }
        // The first data line of a page comes after a new orbit separator.
        const auto firstData = std::find_if(page.begin(), page.end(), isDataLine);
        ASSERT_NE(firstData, page.end());
        EXPECT_EQ(*(firstData - 1), "");
        EXPECT_TRUE((firstData - 2)->starts_with("                          *** Orbit-Nr. "));
    }
    EXPECT_EQ(pages.back()[pages.back().size() - 1],
              "                            *** End of Prediction ***");
}

TEST_F(ListingTest, SeparatorsForANewDateAndANewOrbit) {
    addSet(screens_test::kNoaa19);
    const std::vector<std::string> lines = runJob(job("NOAA 19", 2, 1, "SEPS"));
    const auto date = std::find(lines.begin(), lines.end(),
                                "                        ***  new date: 22 JAN 18  ***");
    ASSERT_NE(date, lines.end());
    EXPECT_EQ(*(date - 1), "");
    EXPECT_EQ(*(date + 1), "");
    long double lastOrbit = 0;
    int orbitSeparators = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.starts_with("                          *** Orbit-Nr. ")) continue;
        ++orbitSeparators;
        EXPECT_EQ(lines[i - 1], "");
        EXPECT_EQ(lines[i + 1], "");
        const long double orbit = std::stold(line.substr(40));
        // A heading block forgets the orbit, so a new page repeats the separator.
        if (lines[i - 2].starts_with("                             *** "))
            EXPECT_GE(orbit, lastOrbit);
        else
            EXPECT_GT(orbit, lastOrbit);
        lastOrbit = orbit;
        // The orbit of the line after it is the separator's.
        ASSERT_TRUE(isDataLine(lines[i + 2]) || lines[i + 2] == "\f") << lines[i + 2];
    }
    EXPECT_GE(orbitSeparators, 8);
}

// The short form with a minimum elevation above 0 lists the complete lines of exactly the
// passes whose highest elevation reaches the minimum.
TEST_F(ListingTest, ShortFormWithAMinimumElevationListsThePassesThatReachIt) {
    addSet(screens_test::kIss);
    prediction::BatchJob all = job("ISS (ZARYA)", 4, 1, "ALL");
    all.shortOutput = true;
    const std::vector<std::string> allLines = runJob(all);

    state::ProgramState& st = s;
    st.catalog[1].pass.aosTime = 0;
    st.run = state::RunState{};
    p.setClock(2018, 1, 21, 12 * 3600);
    prediction::BatchJob high = all;
    high.outputFile = "HIGH";
    high.minElevationDeg = 30;
    const std::vector<std::string> highLines = runJob(high);

    const auto passLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> passes;
        for (const std::string& line : lines)
            if (line.size() == 62 && line[9] == ' ' && line[12] == ':') passes.push_back(line);
        return passes;
    };
    const std::vector<std::string> allPasses = passLines(allLines),
                                   highPasses = passLines(highLines);
    std::vector<std::string> expected;
    for (const std::string& line : allPasses)
        if (column(line, 38, 5) >= 30) expected.push_back(line);
    ASSERT_GE(allPasses.size(), 10u);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_LT(expected.size(), allPasses.size());
    EXPECT_EQ(highPasses, expected);
}

}  // namespace

namespace {

TEST_F(ListingTest, TwoSitesListTheStepsInTheWindowThatTheSecondStationSeesToo) {
    addSet(screens_test::kNoaa19);
    const std::vector<std::string> oneSite = runJob(job("NOAA 19", 1, 1, "ONE"));
    s.catalog[1].pass.aosTime = 0;
    s.run = state::RunState{};
    s.run.twoSiteMode = true;
    s.observers[2].siteName = "Bochum";
    p.setClock(2018, 1, 21, 12 * 3600);
    const std::vector<std::string> twoSites = runJob(job("NOAA 19", 1, 1, "TWO"));

    ASSERT_GE(twoSites.size(), 12u);
    EXPECT_EQ(twoSites[3], "QTH 1:  51.26\xF8Lat.   9.42\xF8Long. (JO41RG)");
    EXPECT_EQ(twoSites[4], "QTH 2:  51.43\xF8Lat.   7.19\xF8Long. (JO31OK) Bochum");
    EXPECT_EQ(twoSites[5], "QRB  :    156km");
    EXPECT_EQ(twoSites[7], " Time      Az.    El.    QRB     Az.    El.    QRB  Height  Mode");
    EXPECT_EQ(twoSites[8], std::string(66, '-'));

    std::map<std::string, std::string> oneSiteElevation;
    for (const std::string& line : oneSite)
        if (isDataLine(line)) oneSiteElevation[line.substr(0, 8)] = line.substr(15, 6);
    int lines = 0;
    for (const std::string& line : twoSites) {
        if (!isDataLine(line)) continue;
        ++lines;
        ASSERT_EQ(line.size(), 65u) << line;
        const auto same = oneSiteElevation.find(line.substr(0, 8));
        ASSERT_NE(same, oneSiteElevation.end()) << line;
        EXPECT_EQ(line.substr(15, 6), same->second) << line;  // observer 1 in the window
        EXPECT_GE(column(line, 37, 6), 0) << line;            // observer 2 above the horizon
    }
    EXPECT_GE(lines, 20);
    EXPECT_LT(lines, int(oneSiteElevation.size()));
}

TEST_F(ListingTest, EscStopsThePredictionAndTheFileEndsWithItsLastLine) {
    addSet(screens_test::kNoaa19);
    s.batch = job("NOAA 19", 2, 1, "STOP");
    s.batch.satelliteGiven = true;
    s.settings.aosOn = false;
    start();
    for (int i = 0; i < 17 || s.listing.pageLines < 30; ++i) pass();
    ASSERT_TRUE(s.run.predicting);
    p.pushKey(27);
    pass();
    EXPECT_FALSE(s.run.predicting);
    EXPECT_FALSE(s.predictionOutput);
    const std::string text = file("STOP");
    EXPECT_TRUE(text.ends_with(" D\r\n") || text.ends_with(" E\r\n") || text.ends_with(" V\r\n"))
        << text.substr(text.size() - 80);
    EXPECT_EQ(text.find("End of Prediction"), std::string::npos);
    pass();
    EXPECT_TRUE(loop.ended);
    EXPECT_EQ(s.batchResult.outcome, prediction::BatchOutcome::Stopped);
}

TEST_F(ListingTest, ASatelliteThatHasDecayedEndsAGermanListingWithItsMessage) {
    s.settings.english = false;
    const int satellite = addSet(screens_test::kNoaa19);
    s.catalog[satellite].meanMotion = 17.5L;  // an orbit inside the Earth
    const std::vector<std::string> lines = runJob(job("NOAA 19", 1, 1, "DECAY"));
    const std::vector<std::string> end(lines.end() - 5, lines.end());
    EXPECT_EQ(end, (std::vector<std::string>{
                       "", "Satellit befindet sich auf keiner Umlaufbahn mehr!!!", "",
                       "                        *** Ende der Vorhersage ***", "\f"}));
}

// Menu item 1 as a user starts it: Enter on the list opens the dialog, Enter through its
// fields to the file name, the name typed, Enter on the last field; the list then writes the
// listing to its end. A file that cannot take the listing is said to be incomplete.
TEST_F(ListingTest, TheMenusPredictionWritesTheFileNamedInTheDialog) {
    const struct {
        const char* name;
        bool diskFull;
    } cases[] = {{"list", false}, {"FULL", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (s.catalog.count() == 0) addSet(screens_test::kNoaa19);
        std::optional<testing_files::FileSizeLimit> full;
        if (c.diskFull) full.emplace(2048);
        bool incompleteShown = false;
        bool editorShown = false;
        p.afterPresent = [&] {
            for (int row = 1; row <= 25; ++row)
                if (p.rowText(row).find("Listing incomplete: write error!!!") != std::string::npos)
                    incompleteShown = true;
            // The finished listing opens in the editor; Esc there ends it unchanged.
            if (!editorShown && p.rowText(3).find(" Editor ") != std::string::npos) {
                editorShown = true;
                // The header clock shows the real day again, not the listing's end a day on.
                EXPECT_NE(p.rowText(1).find("21 JAN 18"), std::string::npos) << p.rowText(1);
                p.pushKeys("\x1b");
            }
        };
        start();
        p.pushKeys(std::string(13, '\r') + "\x19" + c.name + "\r");  // Ctrl+Y empties the field
        pass();
        ASSERT_TRUE(s.run.predicting);
        ASSERT_TRUE(s.run.predictionToFile);
        for (int i = 0; i < 20000 && s.run.predicting; ++i) pass();
        EXPECT_FALSE(s.run.predicting);
        EXPECT_FALSE(s.predictionOutput);
        EXPECT_EQ(s.listing.writeFailed, c.diskFull);
        EXPECT_EQ(incompleteShown, c.diskFull);
        EXPECT_EQ(editorShown, !c.diskFull);
        if (c.diskFull) continue;
        const std::vector<std::string> lines = screens_test::splitLines(file("LIST"));
        ASSERT_GE(lines.size(), 10u);
        EXPECT_NE(lines[1].find("NOAA 19"), std::string::npos) << lines[1];
        EXPECT_GE(std::count_if(lines.begin(), lines.end(), isDataLine), 20);
        EXPECT_EQ(lines.back(), "\f");
        EXPECT_NE(lines[lines.size() - 2].find("*** End of Prediction ***"), std::string::npos);
    }
}

}  // namespace

namespace {

// A prediction on the screen stopped while its satellite is up in the real sky too: the row
// takes the LOS of the real pass, none of the simulated run's.
TEST_F(ListingTest, StoppingAPredictionLeavesNoPassTimeOfTheSimulatedRun) {
    const int iss = add("ISS (ZARYA)");
    s.settings.aosOn = true;
    const long double realRise = nextCrossing(iss, now(), true);
    setClockTo(realRise + 120.0L / 86400);
    const long double realSet = nextCrossing(iss, now(), false);
    start();
    pass(2);
    // The simulated run a pass later has searched its own LOS.
    const long double simulatedRise = nextCrossing(iss, realSet + 0.01L, true);
    s.run.savedAosOn = true;
    s.run.predicting = true;
    s.run.simulatedTime = simulatedRise + 120.0L / 86400;
    s.catalog[iss].pass.losTime = 0;
    state::updatePassTimesOf(s, iss);
    ASSERT_GT(s.catalog[iss].pass.losTime, simulatedRise);
    screens::executeMenuItem(s, 1, iss);
    ASSERT_FALSE(s.run.predicting);
    EXPECT_NEAR(double(s.catalog[iss].pass.losTime), double(realSet), 2.0 / 1440);
}

}  // namespace

namespace {

// The list's pass data belong to the real clock: a listing that starts before them (a start
// typed in the past) still lists its own passes instead of jumping to the list's next AOS.
TEST_F(ListingTest, AListingStartedBeforeTheListsPassDataListsItsOwnPasses) {
    const int noaa19 = addSet(screens_test::kNoaa19);
    s.catalog[noaa19].pass.aosTime = now() + 300;
    s.catalog[noaa19].pass.aos = orbit::PassMark::Time;
    const std::vector<std::string> lines = runJob(job("NOAA 19", 1, 1, "PAST"));
    EXPECT_GE(std::count_if(lines.begin(), lines.end(), isDataLine), 20);
    EXPECT_EQ(s.catalog[noaa19].pass.aosTime, now() + 300) << "the list's own data come back";
}

}  // namespace
