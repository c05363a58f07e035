// TRANSPON.DAT: frequencies and passbands to the list, the exact error lines, and the
// uplink on a linear transponder's line.
#include "files/transponder_file.h"

#include <gtest/gtest.h>

#include "tests/files/fatal_line.h"

namespace {

// A comment and a blank line stand first and add nothing to the list, and the keywords are taken
// in lower, mixed or upper case.
TEST(TransponderFile, LinesGiveDownlinkUplinkAndTheSense) {
    const files::TransponderList list = files::parseTransponders(
        {"# comment", "", "7530   down 145.975-145.925  Up 432.125-432.175  inverting",
         "27607  DOWN 436.795  UP 145.850"},
        true);
    ASSERT_EQ(list.size(), 2u);
    const files::Transponder* ao7 = files::transponderFor(list, 7530);
    ASSERT_NE(ao7, nullptr);
    // The line writes the passband's upper edge first, yet lowMHz is the smaller number, so the
    // edges come out in order. The L suffixes matter, as the comparison is exact.
    EXPECT_EQ(ao7->down.lowMHz, 145.925L);
    EXPECT_EQ(ao7->down.highMHz, 145.975L);
    EXPECT_TRUE(ao7->inverting);
    const files::Transponder* so50 = files::transponderFor(list, 27607);
    ASSERT_NE(so50, nullptr);
    EXPECT_EQ(so50->up.centreMHz(), 145.850L);
    EXPECT_FALSE(so50->inverting);
    // A number without a line gives null rather than an error.
    EXPECT_EQ(files::transponderFor(list, 25544), nullptr);
}

TEST(TransponderFile, TheUplinkFollowsTheDownlinkOnThePassbandsLine) {
    const files::Transponder ao7{7530, {145.925L, 145.975L}, {432.125L, 432.175L}, true};
    EXPECT_NEAR(double(ao7.uplinkForMHz(145.950L)), 432.150, 1e-9);  // the centres
    // 145.930 lies 0.020 MHz below the downlink centre 145.950, so inverting puts the uplink 0.020
    // above 432.150, at 432.170.
    EXPECT_NEAR(double(ao7.uplinkForMHz(145.930L)), 432.170, 1e-9);  // inverting
    files::Transponder straight = ao7;
    straight.inverting = false;
    // Without inversion the offset keeps its sign: 432.150 - 0.020 = 432.130.
    EXPECT_NEAR(double(straight.uplinkForMHz(145.930L)), 432.130, 1e-9);
}

// A missing keyword or a word left over makes the line wrong, while a keyword followed by no
// usable number makes the frequency wrong. The bad line stands second, after a comment, so the 2
// in the messages also shows that comment lines are counted.
TEST(TransponderFile, BadLinesEndWithTheLineAndTheMessage) {
    struct {
        const char* line;
        const char* english;
        const char* german;
    } const cases[] = {
        {"AO-7 DOWN 145.9 UP 435.1", "transpon.dat: line  2 : wrong line!!!",
         "transpon.dat: Zeile 2 : Zeile falsch!!!"},
        {"7530 DOWN 145.9", "transpon.dat: line  2 : wrong line!!!",
         "transpon.dat: Zeile 2 : Zeile falsch!!!"},
        {"7530 DOWN 145.9 UP", "transpon.dat: line  2 : wrong frequency!!!",
         "transpon.dat: Zeile 2 : Frequenz falsch!!!"},
        {"7530 DOWN 145,9x UP 435", "transpon.dat: line  2 : wrong frequency!!!",
         "transpon.dat: Zeile 2 : Frequenz falsch!!!"},
        {"7530 DOWN -1 UP 435", "transpon.dat: line  2 : wrong frequency!!!",
         "transpon.dat: Zeile 2 : Frequenz falsch!!!"},
        {"7530 DOWN 145.9 UP 435 TONE", "transpon.dat: line  2 : wrong line!!!",
         "transpon.dat: Zeile 2 : Zeile falsch!!!"},
    };
    for (const auto& c : cases) {
        for (const bool english : {true, false}) {
            EXPECT_EQ(testing_files::fatalLineOf([&] {
                          files::parseTransponders({"# first", c.line}, english);
                      }),
                      english ? c.english : c.german)
                << c.line;
        }
    }
}

}  // namespace
