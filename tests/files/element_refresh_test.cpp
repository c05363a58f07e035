// Refreshing every set of ELEMENTE.DAT from a catalogue file, on the sample station's file
// and the January 2018 catalogue.
#include "files/element_refresh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "element_lines.h"
#include "files/element_file.h"
#include "platform/headless_platform.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"

namespace {

using files_test::patched;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

const std::string kFixture = CELVISTA_SOURCE_DIR "/tests/fixtures/elements-2018-01.tle";
const std::string kSample = CELVISTA_SOURCE_DIR "/sample/ELEMENTE.DAT";

// Every two-line pair of the catalogue written again from its values passes the pair test and
// reads to the same values; the catalogue's own layout comes out byte for byte except where
// a hand-made set writes a value otherwise ("082.5471", "-.00000000", a BSTAR of zero as
// " 00000-0" where this writes " 00000+0").
TEST(TwoLineLines, EveryPairOfARealCatalogueIsWrittenAgain) {
    const auto lines = linesOf(readBytes(kFixture));
    files::Settings settings;
    int compared = 0, same = 0;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        orbit::ElementSet e;
        files::parseTwoLineSet(lines[i + 1], lines[i + 2], e);
        const auto [line1, line2] = files::twoLineLinesOf(e, lines[i + 1]);
        ASSERT_TRUE(files::checkTwoLineSet(settings, line1, line2)) << line1 << "\n" << line2;
        orbit::ElementSet again;
        files::parseTwoLineSet(line1, line2, again);
        for (const auto& [a, b] : {std::pair{e.epoch, again.epoch},
                                   {e.decayRate, again.decayRate},
                                   {e.meanMotionDdot, again.meanMotionDdot},
                                   {e.bstar, again.bstar},
                                   {e.inclination, again.inclination},
                                   {e.raan, again.raan},
                                   {e.eccentricity, again.eccentricity},
                                   {e.argPerigee, again.argPerigee},
                                   {e.meanAnomaly, again.meanAnomaly},
                                   {e.meanMotion, again.meanMotion},
                                   {e.epochRev, again.epochRev}})
            EXPECT_EQ(a, b) << lines[i];
        EXPECT_EQ(again.catalogNumber, e.catalogNumber);
        EXPECT_EQ(again.elementSetNumber, e.elementSetNumber);
        EXPECT_EQ(again.classification, e.classification);
        const bool zeroBstar = lines[i + 1].substr(53, 8) == " 00000-0";
        same += line2 == lines[i + 2] && (line1 == lines[i + 1] || zeroBstar);
        ++compared;
    }
    EXPECT_EQ(compared, 979);
    EXPECT_GE(same, 955);  // 957: the others are hand-made sets of the amateur list
}

class Refresh : public ::testing::Test {
  protected:
    files::FreshSets fresh(const std::string& name, const std::string& text) {
        dir.write(name, text);
        return files::readFreshSets(s.kit, s.settings, name);
    }
    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

// The catalogue one day later: every carried set of the sample is replaced, in its own form
// and under its own name line; nothing else changes, and a second run changes nothing.
TEST_F(Refresh, ReplacesExactlyTheCarriedSetsAndASecondRunNothing) {
    auto catalogue = linesOf(readBytes(kFixture));
    for (std::size_t i = 1; i < catalogue.size(); i += 3) {
        const long double day = std::stold(catalogue[i].substr(20, 12)) + 1;
        char text[16];
        std::snprintf(text, sizeof text, "%012.8Lf", day);
        catalogue[i] = patched(catalogue[i], 21, text);
    }
    const files::FreshSets newer = fresh("newer.tle", joined(catalogue, "\n"));
    const std::string sample = readBytes(kSample);
    const files::RefreshedFile once = files::refreshElementText(sample, newer, false);
    EXPECT_EQ(once.counts.updated, 400);
    EXPECT_EQ(once.counts.notInFile + once.counts.current + once.counts.olderInFile, 0);

    // The expected file, line by line: each two-line pair becomes the newer file's pair, the
    // keyword entries take the new epoch only (their other values read as before).
    auto expected = linesOf(sample);
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        if (expected[i].rfind("1 ", 0) == 0) {
            for (std::size_t j = 1; j < catalogue.size(); j += 3)
                if (catalogue[j].substr(2, 5) == expected[i].substr(2, 5)) {
                    expected[i] = catalogue[j];
                    expected[i + 1] = catalogue[j + 1];
                }
        } else if (expected[i].rfind("EPOCH TIME: ", 0) == 0) {
            const long double day = std::stold(expected[i].substr(14)) + 1;
            char text[32];
            std::snprintf(text, sizeof text, "EPOCH TIME: %s%012.8Lf",
                          expected[i].substr(12, 2).c_str(), day);
            expected[i] = text;
        }
    }
    EXPECT_EQ(once.text, joined(expected, "\r\n"));
    const files::RefreshedFile twice = files::refreshElementText(once.text, newer, false);
    EXPECT_EQ(twice.text, once.text);
    EXPECT_EQ(twice.counts.updated, 0);
    EXPECT_EQ(twice.counts.current, 400);
}

// Older and missing sets, a set without a number, lines after END and the sets added with
// --add-new; a file in OMM form writes pairs in the two-line columns.
TEST_F(Refresh, OlderMissingAndAddedSets) {
    const auto catalogue = linesOf(readBytes(kFixture));
    // ELEMENTE.DAT: FLOCK 2P-1 and JPSS-1 (the first two sets), a homemade set without a
    // number, END, and a copy of FLOCK 2P-1 that is no entry.
    const std::string unnumbered = "HOMEMADE\r\n" + patched(catalogue[1], 3, "00000") + "\r\n" +
                                   patched(catalogue[2], 3, "00000") + "\r\n";
    const std::string tail = "END\r\n" + catalogue[0] + "\r\n" + catalogue[1] + "\r\n";
    const std::string file =
        joined({catalogue.begin(), catalogue.begin() + 6}, "\r\n") + unnumbered + tail;
    // The update: FLOCK 2P-1 a day older, ISS new, JPSS-1 missing.
    const std::string older = patched(catalogue[1], 21, "019.92263222");
    std::string update = catalogue[0] + "\n" + older + "\n" + catalogue[2] + "\n";
    std::size_t iss = 0;
    while (catalogue[iss] != "ISS (ZARYA)") iss += 3;
    update += catalogue[iss] + "\n" + catalogue[iss + 1] + "\n" + catalogue[iss + 2] + "\n";
    const files::FreshSets sets = fresh("update.tle", update);

    const files::RefreshedFile kept = files::refreshElementText(file, sets, false);
    EXPECT_EQ(kept.text, file);
    EXPECT_EQ(kept.counts.olderInFile, 1);
    EXPECT_EQ(kept.counts.notInFile, 1);
    EXPECT_EQ(kept.counts.added, 0);

    const files::RefreshedFile added = files::refreshElementText(file, sets, true);
    EXPECT_EQ(added.counts.added, 1);
    const std::string issLines =
        "ISS (ZARYA)\r\n" + catalogue[iss + 1] + "\r\n" + catalogue[iss + 2] + "\r\n";
    EXPECT_EQ(added.text, joined({catalogue.begin(), catalogue.begin() + 6}, "\r\n") + unnumbered +
                              issLines + tail);
    EXPECT_EQ(files::refreshSummary(true, added, true),
              "ELEMENTE.DAT: 0 updated, 0 already current, 1 older in the file, 1 not in the "
              "file, 1 added\n");

    // The same sets as OMM JSON, made from the two-line sets: the same lines are written (the
    // international designator taken from the entry's old line 1).
    const std::string json =
        readBytes(CELVISTA_SOURCE_DIR "/tests/fixtures/omm/elements-2018-01-part.json");
    const files::FreshSets fromJson = fresh("part.json", json);
    const files::FreshSets fromTle = fresh(
        "part.tle", readBytes(CELVISTA_SOURCE_DIR "/tests/fixtures/omm/elements-2018-01-part.tle"));
    const std::string stale = joined({patched(catalogue[0 + 1], 21, "010.00000000")}, "\n");
    const std::string old = catalogue[0] + "\n" + stale + catalogue[2] + "\n" + "END\n";
    const files::RefreshedFile viaJson = files::refreshElementText(old, fromJson, false);
    EXPECT_EQ(viaJson.counts.updated, 1);
    EXPECT_EQ(viaJson.text, files::refreshElementText(old, fromTle, false).text);
    EXPECT_EQ(viaJson.text, catalogue[0] + "\n" + catalogue[1] + "\n" + catalogue[2] + "\nEND\n");
}

}  // namespace
