// The prediction dialog and the setup dialog in the real program at a terminal, as a new
// user would try them on the sample station.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

std::string line(const TmuxSession& s, std::size_t row) {
    const std::vector<std::string> lines = s.lines();
    return row >= 1 && row <= lines.size() ? lines[row - 1] : std::string();
}

// The program started on a copy of the sample station, past its notice, on the list.
class DialogsAtATerminal : public ::testing::Test {
  protected:
    e2e::TemporaryCopy station{CELVISTA_SAMPLE_DIR};
    TmuxSession s{e2e::shellQuote(CELVISTA_BINARY), station.path()};

    void SetUp() override {
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    }
    void sendRepeated(const std::string& key, int times) {
        s.sendKeys(std::vector<std::string>(std::size_t(times), key));
    }
    // The value after a label on a row (the pane's text is UTF-8, so the frame's cells take
    // more than one byte each), without its "_" fill; empty when the label is not there.
    std::string valueAfter(std::size_t row, const std::string& label, std::size_t width) {
        const std::string text = line(s, row);
        const std::size_t at = text.find(label);
        if (at == std::string::npos) return {};
        std::string value = text.substr(at + label.size(), width);
        while (!value.empty() && (value.back() == '_' || value.back() == ' ')) value.pop_back();
        return value;
    }
    std::string number(const std::string& digits) { return std::to_string(std::stoi(digits)); }
    // The header's date: "We, 03 MAY 95  12:00:00" from column 57 of row 1.
    std::string headerDate() { return line(s, 1).substr(56, 13); }
};

int monthNumber(const std::string& name) {
    constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (name == kMonths[i]) return int(i) + 1;
    return 0;
}

// Seconds since 1970 of a date and time of this century (two-digit year), UTC.
long long secondsOf(int year2, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = 100 + year2;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return static_cast<long long>(timegm(&tm));
}

// The header's clock "We, 03 MAY 95  12:00:00" in seconds.
long long headerSeconds(const std::string& header) {
    const std::string date = header.substr(56, 13), time = header.substr(71, 8);
    return secondsOf(std::stoi(date.substr(11, 2)), monthNumber(date.substr(7, 3)),
                     std::stoi(date.substr(4, 2)), std::stoi(time.substr(0, 2)),
                     std::stoi(time.substr(3, 2)), std::stoi(time.substr(6, 2)));
}

TEST_F(DialogsAtATerminal, PredictionDialogChecksItsFieldsAndRunsTheListAhead) {
    // The dialog takes today's date and the current hour and minute at its opening: a moment
    // between the header's clock before and after (whole seconds, rounded, drawn by the list's
    // loop: allow for both).
    const long long before = headerSeconds(line(s, 1));
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText(" Prediction for ISS (ZARYA) ")) << s.capture();
    const long long after = headerSeconds(line(s, 1));
    const std::string today = headerDate();
    const auto field = [&](std::size_t row, const std::string& label) {
        const std::string value = valueAfter(row, label, 2);
        return value.empty() ? -1 : std::stoi(value);
    };
    const long long opened =
        secondsOf(field(11, "Year  : "), field(10, "Month : "), field(9, "Day   : "),
                  field(12, "Start (h) : "), field(12, "Start (min) : "), 0);
    constexpr long long kClockSlackSeconds = 2;
    EXPECT_GE(opened + 60, before - kClockSlackSeconds) << s.capture();
    EXPECT_LE(opened, after + kClockSlackSeconds) << s.capture();

    // A day that no month has: the error window, and back to the form.
    s.sendKey("C-y");
    s.sendText("32");
    sendRepeated("Enter", 13);
    ASSERT_TRUE(s.waitForText("Day wrong!!!")) << s.capture();
    EXPECT_NE(line(s, 9).find(" Error!!! "), std::string::npos) << s.capture();
    s.sendText("x");
    ASSERT_TRUE(s.waitForTextGone("Day wrong!!!")) << s.capture();
    EXPECT_EQ(valueAfter(9, "Day   : ", 2), "32") << s.capture();

    // Day 1 (2 when today is the first), at 0:00: the list runs from there in simulated time.
    const std::string startDay = std::stoi(today.substr(4, 2)) == 1 ? "2" : "1";
    s.sendKey("C-y");
    s.sendText(startDay);
    sendRepeated("Enter", 3);
    s.sendKey("C-y");
    s.sendText("0");
    s.sendKey("Enter");
    s.sendKey("C-y");
    s.sendText("0");
    sendRepeated("Enter", 9);
    ASSERT_TRUE(s.waitForTextGone(" Prediction for ISS (ZARYA) ")) << s.capture();
    ASSERT_TRUE(s.waitForText("Selection: Stop prediction")) << s.capture();
    const std::string simulatedDay = (startDay.size() == 1 ? "0" : "") + startDay;
    EXPECT_TRUE(TmuxSession::waitFor([&] { return headerDate().substr(4, 2) == simulatedDay; }))
        << s.capture();
    EXPECT_EQ(line(s, 22).substr(0, 14), "   Stop Pred. ");
    EXPECT_TRUE(TmuxSession::waitFor([&] {
        return line(s, 1).substr(71, 5) > std::string("00:05");
    })) << "the simulated clock runs: "
        << s.capture();

    // Esc stops the prediction: the clock is today's again.
    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    EXPECT_TRUE(TmuxSession::waitFor([&] {
        return headerDate().substr(4, 2) == today.substr(4, 2);
    })) << s.capture();
    EXPECT_EQ(line(s, 22).substr(0, 14), "   Prediction ");
}

TEST_F(DialogsAtATerminal, SetupDialogSwitchesToGermanAndMovesTheStation) {
    s.sendText("c");
    ASSERT_TRUE(s.waitForText(" Setup ")) << s.capture();
    EXPECT_EQ(valueAfter(9, "Locator   : ", 6), "JO41RG") << s.capture();
    EXPECT_EQ(valueAfter(19, "English on?  : ", 4), "YES") << s.capture();
    EXPECT_EQ(valueAfter(19, "SGP4 on?    : ", 2), "NO") << s.capture();

    // English off (the field before the last, the orbit model's): the form shows the German
    // labels for a moment before it closes.
    s.sendKeys({"Up", "Up", "n", "Enter", "Enter"});
    ASSERT_TRUE(s.waitForText("English ein? : NEIN")) << s.capture();
    ASSERT_TRUE(s.waitForText("Bahnverfolgung für DL0DA in JO41RG")) << s.capture();
    ASSERT_TRUE(s.waitForText("Anwahl: Parametereinstellungen")) << s.capture();
    EXPECT_EQ(line(s, 22),
              "   Vorhersage   Information   Weltkarte    zwei Orte     Locator    Einstellung");

    // A new locator moves the station.
    s.sendText("e");
    ASSERT_TRUE(s.waitForText(" Programmeinstellungen ")) << s.capture();
    s.sendKey("C-y");
    s.sendText("jo62qm");
    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForText("Bahnverfolgung für DL0DA in JO62QM")) << s.capture();

    // One that is no locator is refused.
    s.sendText("e");
    ASSERT_TRUE(s.waitForText(" Programmeinstellungen ")) << s.capture();
    s.sendKey("C-y");
    s.sendText("ZZ99ZZ");
    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForText("Locator   : JO62QM")) << s.capture();
    ASSERT_TRUE(s.waitForTextGone(" Programmeinstellungen ")) << s.capture();
    EXPECT_NE(line(s, 1).find("in JO62QM"), std::string::npos) << s.capture();

    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForText("Programm beenden?")) << s.capture();
    s.sendText("j");
    EXPECT_TRUE(s.waitForExit()) << s.captureAll();
}

}  // namespace
