// The tracking list in the real program at a terminal: the list, a satellite search and the
// end on Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

// The program under a shell that writes its exit status into the pane when it has ended.
std::string reportingCommand() {
    return "sh -c " + e2e::shellQuote("\"$0\"; echo \"EXIT:$?\"; exec sleep 600") + " " +
           e2e::shellQuote(CELVISTA_BINARY);
}

std::string line(const TmuxSession& s, std::size_t row) {
    const std::vector<std::string> lines = s.lines();
    return row >= 1 && row <= lines.size() ? lines[row - 1] : std::string();
}

TEST(TrackingList, ListSearchAndQuit) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(reportingCommand(), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    s.sendKey("Enter");

    ASSERT_TRUE(s.waitForText("Sat-Tracking for DL0DA in JO41RG")) << s.capture();
    ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    EXPECT_EQ(line(s, 2), " 400 stored satellites");
    EXPECT_EQ(line(s, 3).substr(0, 20), " Satellite     Az.  ");
    EXPECT_EQ(line(s, 5).substr(0, 12), "*ISS (ZARYA)");
    EXPECT_EQ(line(s, 22),
              "   Prediction   Information   Worldmap     Two Sites     Locator   change Setup");
    EXPECT_EQ(line(s, 24).substr(0, 8), " 1/400  ");

    s.sendKey("C-s");
    ASSERT_TRUE(s.waitForText(" satellite search ")) << s.capture();
    s.sendText("ao-92");
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText("Selection: Prediction for AO-92")) << s.capture();
    EXPECT_TRUE(s.waitForTextGone(" satellite search ")) << s.capture();
    EXPECT_EQ(line(s, 5).substr(1, 11), "AO-92      ") << s.capture();
    EXPECT_EQ(line(s, 24).substr(0, 8), " 7/400  ");

    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForText("Quit Program?")) << s.capture();
    s.sendKey("y");
    ASSERT_TRUE(s.waitForText("EXIT:")) << s.captureAll();
    EXPECT_NE(s.captureAll().find("EXIT:0"), std::string::npos) << s.captureAll();
}

// Ctrl+C at the terminal asks before the program ends; in a form it leaves the form as Esc.
TEST(TrackingList, CtrlCAsksToQuit) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(reportingCommand(), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    s.sendKey("Enter");  // the prediction form
    ASSERT_TRUE(s.waitForText(" Prediction for ISS (ZARYA) ")) << s.capture();
    s.sendKey("C-c");
    s.sendKey("Escape");  // the prediction on the screen that the form started
    ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    s.sendKey("C-c");
    ASSERT_TRUE(s.waitForText("Quit Program?")) << s.capture();
    s.sendKey("n");
    ASSERT_TRUE(s.waitForTextGone("Quit Program?")) << s.capture();
    s.sendKey("C-c");
    ASSERT_TRUE(s.waitForText("Quit Program?")) << s.capture();
    s.sendKey("y");
    ASSERT_TRUE(s.waitForText("EXIT:")) << s.captureAll();
    EXPECT_NE(s.captureAll().find("EXIT:0"), std::string::npos) << s.captureAll();
}

// Without a UTF-8 locale the trend marks are the look-alikes "^" and "v": a rising satellite
// never looks like a setting one.
TEST(TrackingList, WithoutUtf8TheTrendMarksStayApart) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s("env LANG=C LC_ALL=C " + e2e::shellQuote(CELVISTA_BINARY), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    constexpr std::size_t kTrendColumn = 24;  // column 25, behind the elevation
    for (std::size_t row = 5; row <= 20; ++row) {
        const std::string text = line(s, row);
        ASSERT_GT(text.size(), kTrendColumn) << s.capture();
        EXPECT_NE(std::string("^v").find(text[kTrendColumn]), std::string::npos)
            << "row " << row << ": " << text;
    }
}

}  // namespace
