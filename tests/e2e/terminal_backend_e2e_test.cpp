// The real program in a terminal: the size check, leaving the full screen on the way out,
// the end on SIGTERM and a stop from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <regex>
#include <string>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

constexpr const char* kSizeMessage = "needs a terminal of at least 80 x 25 characters";

constexpr std::array kCheckedModes = {"icanon", "echo", "isig", "icrnl", "ixon"};

// Runs the program under a shell that then reports its exit status and the terminal modes
// that full-screen use changes, on one line: "MODES: isig icanon echo ...".
std::string wrappedCommand() {
    return "sh -c " +
           e2e::shellQuote(
               "\"$0\"; echo \"EXIT:$?\"; printf 'MODES: %s\\n' \"$(stty -a | "
               "tr -s ' ;\\n' '\\n\\n\\n' | grep -x -E -e '-?(icanon|echo|isig|icrnl|ixon)' | "
               "tr '\\n' ' ')\"; exec sleep 600") +
           " " + e2e::shellQuote(CELVISTA_BINARY);
}

// Waits until the program has taken over the terminal (its alternate screen).
void waitForFullScreen(const TmuxSession& s) {
    TmuxSession::waitFor([&] { return s.format("#{alternate_on}") == "1" || s.exited(); });
    ASSERT_EQ(s.format("#{alternate_on}"), "1") << s.captureAll();
}

// After the program: it left the alternate screen, switched the mouse reporting off, shows
// the cursor again, and the terminal is back in its line mode.
void expectTerminalRestored(const TmuxSession& s) {
    ASSERT_TRUE(s.waitForText("MODES:")) << s.captureAll();
    EXPECT_EQ(s.format("#{alternate_on}"), "0");
    EXPECT_EQ(s.format("#{mouse_any_flag}"), "0");
    EXPECT_EQ(s.format("#{mouse_sgr_flag}"), "0");
    EXPECT_EQ(s.format("#{cursor_flag}"), "1");
    const std::string text = s.capture();
    const std::size_t start = text.find("MODES:");
    const std::string modes = text.substr(start, text.find('\n', start) - start) + " ";
    for (const char* mode : kCheckedModes)
        EXPECT_NE(modes.find(std::string(" ") + mode + " "), std::string::npos) << modes;
}

int reportedExit(const std::string& text) {
    std::smatch m;
    const std::regex exitLine("EXIT:([0-9]+)");
    return std::regex_search(text, m, exitLine) ? std::stoi(m[1]) : -1;
}

TEST(TerminalBackend, SmallTerminalShowsTheSizeMessageUntilItIsLargeEnough) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(CELVISTA_BINARY, station.path(), 60, 20);
    ASSERT_TRUE(s.started());
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    ASSERT_TRUE(s.waitForText(kSizeMessage)) << s.capture();
    EXPECT_TRUE(s.waitForText("(now 60x20)")) << s.capture();

    s.resize(70, 25);
    EXPECT_TRUE(s.waitForText("(now 70x25)")) << s.capture();

    s.resize(80, 25);
    EXPECT_TRUE(s.waitForTextGone(kSizeMessage)) << s.capture();
    EXPECT_FALSE(s.capture().find_first_not_of(" \n") == std::string::npos)
        << "the program's screen is drawn after the resize";
}

TEST(TerminalBackend, SigtermRestoresTheTerminalAndEndsWithStatusOne) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(wrappedCommand(), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    EXPECT_EQ(s.format("#{mouse_any_flag}"), "1");
    EXPECT_EQ(s.format("#{mouse_sgr_flag}"), "1");

    const auto program = s.childPid();
    ASSERT_TRUE(program);
    ASSERT_EQ(kill(*program, SIGTERM), 0);
    expectTerminalRestored(s);
    EXPECT_EQ(reportedExit(s.captureAll()), 1) << s.captureAll();
}

// A crash, an abort (also a sanitizer's) or a quit gives the terminal back before the signal
// takes its course: the shell sees the program end by that signal.
TEST(TerminalBackend, FatalSignalsRestoreTheTerminalFirst) {
    for (const int signal : {SIGSEGV, SIGABRT, SIGQUIT}) {
        SCOPED_TRACE(signal);
        e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
        TmuxSession s(wrappedCommand(), station.path());
        ASSERT_TRUE(s.started());
        ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
        ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
        ASSERT_EQ(s.format("#{mouse_any_flag}"), "1");
        const auto program = s.childPid();
        ASSERT_TRUE(program);
        ASSERT_EQ(kill(*program, signal), 0);
        expectTerminalRestored(s);
        // The signal's own end; under a sanitizer its report ends the program with 1.
        const int status = reportedExit(s.captureAll());
        EXPECT_TRUE(status == 128 + signal || status == 1) << s.captureAll();
    }
}

// Start-up reading notices a termination request: an element file of one endless line (4 GB,
// sparse, so it costs no disk) would take many seconds to skip.
TEST(TerminalBackend, SigtermDuringTheStartUpReadingEndsAtOnce) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    const std::string elements = station.path() + "/ELEMENTE.DAT";
    ASSERT_EQ(truncate(elements.c_str(), 4LL << 30), 0);
    TmuxSession s(wrappedCommand(), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    usleep(500'000);  // well inside the reading, which draws nothing meanwhile
    ASSERT_FALSE(s.exited());
    const auto program = s.childPid();
    ASSERT_TRUE(program);
    ASSERT_EQ(kill(*program, SIGTERM), 0);
    ASSERT_TRUE(s.waitForText("MODES:", 2000)) << "still reading: " << s.capture();
    expectTerminalRestored(s);
    EXPECT_EQ(reportedExit(s.captureAll()), 1) << s.captureAll();
}

TEST(TerminalBackend, NormalEndLeavesTheFullScreen) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(wrappedCommand(), station.path());
    ASSERT_TRUE(s.started());
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForTextGone("Important!!!")) << s.capture();
    // The tracking screen asks before it ends on Esc; a program without it ends by itself.
    auto asks = [&] { return s.capture().find("Quit Program?") != std::string::npos; };
    auto ended = [&] { return s.capture().find("EXIT:") != std::string::npos; };
    for (int attempt = 0; attempt < 3 && !ended(); ++attempt) {
        s.sendKey("Escape");
        if (TmuxSession::waitFor([&] { return asks() || ended(); }, 3000) && asks()) s.sendKey("y");
    }
    expectTerminalRestored(s);
    EXPECT_EQ(reportedExit(s.captureAll()), 0) << s.captureAll();
}

TEST(TerminalBackend, StopFromOutsideGivesTheTerminalBackUntilContinued) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s("bash --norc --noprofile -i", station.path());
    ASSERT_TRUE(s.started());
    s.sendText(e2e::shellQuote(CELVISTA_BINARY));
    s.sendKey("Enter");
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    const auto program = s.childPid();
    ASSERT_TRUE(program);

    ASSERT_EQ(kill(*program, SIGTSTP), 0);
    ASSERT_TRUE(s.waitForFormat("#{alternate_on}", "0")) << s.capture();
    EXPECT_EQ(s.format("#{mouse_any_flag}"), "0");
    EXPECT_EQ(s.format("#{cursor_flag}"), "1");
    ASSERT_TRUE(s.waitForText("Stopped")) << s.capture();

    s.sendText("fg");
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForFormat("#{alternate_on}", "1")) << s.capture();
    EXPECT_TRUE(s.waitForFormat("#{mouse_any_flag}", "1"));
    EXPECT_TRUE(s.waitForText("Important!!!")) << "the screen is drawn again: " << s.capture();
    s.sendKey("Enter");
    EXPECT_TRUE(s.waitForTextGone("Important!!!")) << "keys arrive again: " << s.capture();
}

TEST(TerminalBackend, MouseClickReachesTheProgram) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    TmuxSession s(CELVISTA_BINARY, station.path());
    ASSERT_TRUE(s.started());
    ASSERT_NO_FATAL_FAILURE(waitForFullScreen(s));
    ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
    // The notice waits for a key or a click: a left click at column 11, row 6.
    s.sendText("\x1b[<0;11;6M\x1b[<0;11;6m");
    EXPECT_TRUE(s.waitForTextGone("Important!!!")) << s.capture();
}

TEST(BackendChoice, UnusableBackendIsNamedAndEndsWithStatusOne) {
    const struct {
        const char* environment;
        const char* message;
    } cases[] = {
        {"DISPLAY= WAYLAND_DISPLAY= CELVISTA_BACKEND=window",
         "the window backend needs a graphics display"},
        {"CELVISTA_BACKEND=vga", "CELVISTA_BACKEND=vga is not known; use terminal, headless"},
        {"TERM=dumb", "the terminal of type \"dumb\" cannot move the cursor"},
    };
    for (const auto& c : cases) {
        const std::string command = "sh -c " +
                                    e2e::shellQuote(std::string(c.environment) +
                                                    " \"$0\"; echo \"EXIT:$?\"; exec sleep 600") +
                                    " " + e2e::shellQuote(CELVISTA_BINARY);
        TmuxSession s(command, CELVISTA_SAMPLE_DIR);
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.waitForText("EXIT:")) << s.capture();
        EXPECT_NE(s.capture().find(c.message), std::string::npos) << s.capture();
        EXPECT_EQ(reportedExit(s.capture()), 1) << c.environment;
    }
}

}  // namespace
