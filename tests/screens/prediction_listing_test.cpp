/*
 * Runs whole batch predictions through the listing fixture and checks the text lines they produce.
 * One test splits the output at its form feeds and checks the page frame, and another follows the
 * date and orbit separators through the unbroken line sequence. The last runs the same short-form
 * job twice, with and without a minimum elevation, and derives the expected second listing from
 * the first. The checks rely on fixed column positions, so a change to the listing's layout has to
 * be carried into the helpers and literals here.
 */
#include "screens/prediction_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/listing_fixture.h"

namespace {

using screens_test::job;
using screens_test::ListingTest;

// A data line opens with its time, as in 13:37:00, which puts colons at 2 and 5. The length is
// tested first, so blank lines and form-feed lines are never indexed past their end.
bool isDataLine(const std::string& line) {
    return line.size() > 8 && line[2] == ':' && line[5] == ':';
}

// Positions count from 0. std::stold skips leading blanks but throws on a field without a number,
// so a shifted column tends to end the test with an exception.
long double column(const std::string& line, std::size_t first, std::size_t width) {
    return std::stold(line.substr(first, width));
}

TEST_F(ListingTest, PagesEndWithAFormFeedLineAndStartWithTheHeadingBlock) {
    addSet(screens_test::kNoaa19);
    const std::vector<std::string> lines = runJob(job("NOAA 19", 2, 1, "PAGES"));
    // Begins with one open page, and every form feed opens another. A listing that ends with a
    // form feed therefore leaves an empty page at the back, which is checked and then dropped
    // before the loop.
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
        // Fatal, because the fixed indexes below would read past the end of a shorter page.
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
            // The last page is left out, since it ends where the prediction ends, however few
            // lines it has by then.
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
    // Looks for the complete line, so the indentation and the date format are checked along with
    // the separator's presence.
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
        // The prefix matched above is 40 characters long, so the number starts at index 40.
        // Parsing stops by itself at the text after the number.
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
    state::BatchJob all = job("ISS (ZARYA)", 4, 1, "ALL");
    all.shortOutput = true;
    const std::vector<std::string> allLines = runJob(all);

    state::ProgramState& st = s;
    // The two listings are compared line by line, so the second run has to begin from the same
    // state and the same clock as the first, noon on 21 January 2018.
    st.catalog[1].aosTime = 0;
    st.run = state::RunState{};
    p.setClock(2018, 1, 21, 12 * 3600);
    state::BatchJob high = all;
    high.outputFile = "HIGH";
    high.minElevationDeg = 30;
    const std::vector<std::string> highLines = runJob(high);

    // Picks the pass lines by shape: exactly 62 characters, with a blank at 9 and a colon at 12.
    // Headings and separators fall out.
    const auto passLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> passes;
        for (const std::string& line : lines)
            if (line.size() == 62 && line[9] == ' ' && line[12] == ':') passes.push_back(line);
        return passes;
    };
    const std::vector<std::string> allPasses = passLines(allLines),
                                   highPasses = passLines(highLines);
    // The expectation comes from the unrestricted listing: its passes whose printed highest
    // elevation, five characters from 38, is at least 30.
    std::vector<std::string> expected;
    for (const std::string& line : allPasses)
        if (column(line, 38, 5) >= 30) expected.push_back(line);
    // These guard against an empty comparison. Some passes must reach 30 degrees and at least one
    // must miss it, or equal lists would say nothing about the filter.
    ASSERT_GE(allPasses.size(), 10u);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_LT(expected.size(), allPasses.size());
    EXPECT_EQ(highPasses, expected);
}

}  // namespace
