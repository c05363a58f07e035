// The terminal's window for a visit of the graphics screen. TerminalWindowVisit.
// UnderTmuxAndXvfb starts this test binary again in a tmux pane inside xvfb-run, where the
// TerminalWindowVisitInTmux test opens the terminal backend, switches it to graphics and
// reads keys from the window (SDL events) and from the terminal (typed into the pane).
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "child_run_support.h"
#include "platform/terminal_platform.h"

namespace platform {
namespace {

constexpr const char* kChildVariable = "CELVISTA_VISIT_TEST_CHILD";

using child_run::fileText;
using child_run::leakCheckSettings;
using child_run::onPath;

TEST(TerminalWindowVisit, UnderTmuxAndXvfb) {
    if (std::getenv(kChildVariable)) GTEST_SKIP() << "this is the run inside tmux";
    for (const char* program : {"xvfb-run", "tmux"})
        if (!onPath(program))
            GTEST_SKIP() << program << " is missing: the terminal's graphics window is not tested";
    const std::string id = std::to_string(getpid());
    const std::string report = ::testing::TempDir() + "terminal_window_visit_" + id + ".json";
    const std::string socket = "celvista-visit-" + id;
    std::remove(report.c_str());
    // The pane runs the child; the key "x" is typed into it once the window is open.
    const std::string child =
        std::string(kChildVariable) + "=1 /proc/" + id +
        "/exe --gtest_filter=TerminalWindowVisitInTmux.* --gtest_output=json:" + report +
        "; tmux -L " + socket + " wait-for -S done";
    const std::string script =
        "tmux -L " + socket + " new-session -d -x 80 -y 25 \"" + child +
        "\" && sleep 2 && tmux -L " + socket + " send-keys x && timeout 30 tmux -L " + socket +
        " wait-for done; tmux -L " + socket + " kill-server 2>/dev/null; true";
    const std::string command = leakCheckSettings() +
                                "SDL_AUDIODRIVER=dummy TERM=xterm-256color xvfb-run -a sh -c '" +
                                script + "' >/dev/null 2>&1";
    std::system(command.c_str());
    const std::string output = fileText(report);
    ASSERT_FALSE(output.empty()) << "the run in tmux wrote no report";
    EXPECT_NE(output.find("\"failures\": 0"), std::string::npos) << output;
    EXPECT_NE(output.find("\"tests\": 1"), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(TerminalWindowVisitInTmux, OpensTakesBothKeyboardsReportsTheCloseAndCloses) {
    if (!std::getenv(kChildVariable))
        GTEST_SKIP() << "runs inside tmux, started by TerminalWindowVisit.UnderTmuxAndXvfb";
    std::string error;
    auto terminal = TerminalPlatform::open(error);
    ASSERT_TRUE(terminal) << error;

    // Nothing of SDL before the visit: availability is asked when graphics is entered.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    ASSERT_FALSE(terminal->setMode(DisplayMode::Graphics));
    EXPECT_EQ(terminal->mode(), DisplayMode::Graphics);
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    terminal->framebuffer().bar(0, 0, 639, 479, 1);
    terminal->present();
    EXPECT_TRUE(terminal->mousePresent());

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F1;
    push(e);
    EXPECT_EQ(terminal->readKey(), 0);
    EXPECT_EQ(terminal->readKey(), 59);
    // The key typed into the terminal arrives while the window is open.
    EXPECT_EQ(terminal->readKey(), 'x');

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 600;
    e.button.y = 450;
    push(e);
    const MouseReading mouse = terminal->mouseState();
    EXPECT_EQ(mouse.buttons, 1);
    EXPECT_EQ(mouse.xPixels, 600);
    EXPECT_EQ(mouse.yPixels, 450);

    EXPECT_FALSE(terminal->graphicsClosed());
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    push(e);
    terminal->waitForInput(2000);
    EXPECT_TRUE(terminal->graphicsClosed());

    ASSERT_FALSE(terminal->setMode(DisplayMode::Text));
    EXPECT_FALSE(terminal->graphicsClosed());
    EXPECT_EQ(terminal->mode(), DisplayMode::Text);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window is closed after the visit";

    // Without a display the mode is refused with the reason, in both languages.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const auto refusal = terminal->setMode(DisplayMode::Graphics);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->english, "No graphics display: DISPLAY and WAYLAND_DISPLAY are not set.");
    EXPECT_EQ(refusal->german,
              "Keine Grafikanzeige: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.");
    EXPECT_EQ(terminal->mode(), DisplayMode::Text);
    terminal->shutdown();
}

}  // namespace
}  // namespace platform
