// The tracking list in the real program at a terminal: the list, a satellite search and the
// end on Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

// The program under a shell that writes its exit status into the pane when it has ended.
std::string reportingCommand() {
    // The quoted path after the script becomes its $0, so the path needs no second level of
    // quoting. The final sleep keeps the pane's process running after the status is printed.
    return "sh -c " + e2e::shellQuote("\"$0\"; echo \"EXIT:$?\"; exec sleep 600") + " " +
           e2e::shellQuote(CELVISTA_BINARY);
}

// Rows count from 1, as on the screen. A row outside the capture gives an empty string, so a
// comparison fails instead of reading past the end.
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

    // line() takes a single capture without waiting, so both texts must be on the screen before
    // the rows are compared.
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
    // Typed in lower case, yet it must find "AO-92".
    s.sendText("ao-92");
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText("Selection: Prediction for AO-92")) << s.capture();
    EXPECT_TRUE(s.waitForTextGone(" satellite search ")) << s.capture();
    // Skips the first column, where the earlier check saw "*"; the name's 5 characters and 6
    // blanks make up the 11 compared.
    EXPECT_EQ(line(s, 5).substr(1, 11), "AO-92      ") << s.capture();
    EXPECT_EQ(line(s, 24).substr(0, 8), " 7/400  ");

    // Esc only raises the question; the program ends after "y".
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

// F1 shows the legend over the list in the station's language; Esc puts the list back.
TEST(TrackingList, F1ShowsTheLegendInEnglishAndGerman) {
    struct Case {
        bool english;
        std::string title, legend, closing, afterwards;
    };
    const Case cases[] = {
        {true, " Help ", "Vrel     range rate, km/s: negative while the satellite comes nearer",
         "Esc or F1 closes this window", "Selection: Prediction for ISS (ZARYA)"},
        {false, " Hilfe ", "Vrel     Radialgeschwindigkeit, km/s: negativ, solange er näher kommt",
         "Esc oder F1 schließt dieses Fenster", "Anwahl: Vorhersage für ISS (ZARYA)"},
    };
    for (const Case& c : cases) {
        e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
        if (!c.english)
            std::ofstream(std::filesystem::path(station.path()) / "SATELLIT.INI", std::ios::app)
                << "ENGLISH = 0;\n";
        TmuxSession s(reportingCommand(), station.path());
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.waitForText(c.english ? "Important!!!" : "Achtung!!!")) << s.capture();
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText(c.afterwards)) << s.capture();
        s.sendKey("F1");
        ASSERT_TRUE(s.waitForText(c.closing)) << s.capture();
        EXPECT_NE(line(s, 1).find(c.title), std::string::npos) << s.capture();
        EXPECT_NE(s.capture().find(c.legend), std::string::npos) << s.capture();
        EXPECT_NE(s.capture().find(" GEO?"), std::string::npos);
        s.sendKey("Escape");
        ASSERT_TRUE(s.waitForTextGone(c.closing)) << s.capture();
        EXPECT_NE(s.capture().find(c.afterwards), std::string::npos) << s.capture();
        EXPECT_NE(line(s, 3).find("Az.   El. Phase  SSB   SSL    QRB"), std::string::npos)
            << s.capture();
    }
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
