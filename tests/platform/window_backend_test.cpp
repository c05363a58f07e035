// The window backend in a virtual X server. WindowBackend.UnderXvfb starts this test binary
// again under xvfb-run with SDL's dummy audio, where the WindowInXvfb tests open the window,
// draw, read the window's pixels back and send it SDL events.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "child_run_support.h"
#include "platform/sdl_tone.h"
#include "platform/text_screen_picture.h"
#include "platform/window_platform.h"

namespace platform {
namespace {

constexpr const char* kChildVariable = "CELVISTA_WINDOW_TEST_CHILD";

using child_run::fileText;
using child_run::leakCheckSettings;
using child_run::onPath;

TEST(WindowBackend, UnderXvfb) {
    if (std::getenv(kChildVariable)) GTEST_SKIP() << "this is the run inside xvfb-run";
    if (!onPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is missing (Debian packages xvfb and xauth): the window "
                        "backend is not tested";
    const std::string log = ::testing::TempDir() + "window_backend_under_xvfb.log";
    const std::string command = leakCheckSettings() + std::string(kChildVariable) +
                                "=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' "
                                "/proc/" +
                                std::to_string(getpid()) +
                                "/exe --gtest_filter='WindowInXvfb.*' >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = fileText(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 4 tests."), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

class WindowInXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv(kChildVariable))
            GTEST_SKIP() << "runs inside xvfb-run, started by WindowBackend.UnderXvfb";
        std::string error;
        window_ = WindowPlatform::open(error);
        ASSERT_TRUE(window_) << error;
        // The X server's own first events (the pointer entering the new window) come in
        // before the test's.
        for (int i = 0; i < 5; ++i) window_->waitForInput(50);
        window_->mouseState();
        window_->mouseMotion();
    }

    // Sends an event as the window system would.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void pushKey(SDL_Keycode key, std::uint16_t modifiers) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        push(e);
    }
    static void pushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        push(e);
    }

    std::unique_ptr<WindowPlatform> window_;
};

TEST_F(WindowInXvfb, ShowsTheTextScreenAndTheFramebuffer) {
    for (auto& c : window_->screen().cells) c = Cell{' ', 0x17};
    window_->screen().at(1, 1) = Cell{201, 0x1E};  // the double-line corner, yellow on blue
    window_->screen().at(40, 13) = Cell{'A', 0x4F};
    window_->screen().at(80, 25) = Cell{132, 0x70};  // ä, black on light grey
    window_->screen().cursorShape = CursorShape::Hidden;
    auto shown = window_->capture();
    ASSERT_TRUE(shown);
    IndexedPicture expected;
    drawTextScreen(window_->screen(), expected);
    EXPECT_EQ(shown->width, 640);
    EXPECT_EQ(shown->height, 400);
    EXPECT_TRUE(shown->pixels == expected.pixels);
    // The corner's outer line: columns 2..7 of the glyph's seventh row (the VGA's 0x3F).
    EXPECT_EQ(shown->pixels[6 * 640 + 2], 14);
    EXPECT_EQ(shown->pixels[6 * 640 + 7], 14);
    EXPECT_EQ(shown->pixels[6 * 640 + 1], 1);

    ASSERT_FALSE(window_->setMode(DisplayMode::Graphics));
    Framebuffer& fb = window_->framebuffer();
    fb.clear(1);
    fb.bar(10, 20, 29, 39, 14);
    fb.line(0, 479, 639, 0, 15);
    shown = window_->capture();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->height, 480);
    EXPECT_TRUE(std::equal(shown->pixels.begin(), shown->pixels.end(), fb.pixels().begin(),
                           fb.pixels().end()));
    EXPECT_EQ(shown->pixels[20 * 640 + 10], 14);
    EXPECT_EQ(shown->pixels[479 * 640 + 0], 15);

    // Back to text, the cells show again at their own height.
    ASSERT_FALSE(window_->setMode(DisplayMode::Text));
    shown = window_->capture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->height, 400);
    EXPECT_TRUE(shown->pixels == expected.pixels);
}

TEST_F(WindowInXvfb, KeysArriveAsDosBytes) {
    pushKey(SDLK_F1, KMOD_NONE);
    pushKey(SDLK_a, KMOD_NONE);
    pushText("a");
    pushKey(SDLK_s, KMOD_LCTRL);
    pushText("s");         // dropped: Ctrl+S has its code
    pushText("\xC3\xBC");  // ü
    pushKey(SDLK_RETURN, KMOD_LCTRL);
    const std::uint8_t expected[] = {0, 59, 'a', 19, 129, 10};
    for (std::uint8_t code : expected) {
        ASSERT_TRUE(window_->keyPressed());
        EXPECT_EQ(window_->readKey(), code);
    }
    EXPECT_FALSE(window_->keyPressed());
}

TEST_F(WindowInXvfb, MouseInPixelsOfEachMode) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;  // column 13, row 4 of the text screen
    e.button.y = 50;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    // The click is seen once although it was over before the reading; 8 pixels per cell.
    MouseReading r = window_->mouseState();
    EXPECT_EQ(r.buttons, 1);
    EXPECT_EQ(r.xPixels, 96);
    EXPECT_EQ(r.yPixels, 24);
    EXPECT_EQ(window_->mouseState().buttons, 0);

    ASSERT_FALSE(window_->setMode(DisplayMode::Graphics));
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 601;
    e.button.y = 455;
    push(e);
    r = window_->mouseState();
    EXPECT_EQ(r.buttons, 2);
    EXPECT_EQ(r.xPixels, 601);
    EXPECT_EQ(r.yPixels, 455);
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(WindowInXvfb, WaitsSleepAndEndEarlyForAKey) {
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = processCpuSeconds();
    auto start = Clock::now();
    window_->delayMs(300);  // a delay lasts, whatever events come meanwhile
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));
    while (Clock::now() - start < std::chrono::milliseconds(700)) window_->waitForInput(100);
    EXPECT_LT(processCpuSeconds() - cpuBefore, 0.15) << "the waits must sleep, not spin";

    pushKey(SDLK_ESCAPE, KMOD_NONE);
    start = Clock::now();
    window_->waitForInput(5000);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(window_->readKey(), 27);

    // The tone device of the dummy driver takes tones; delays keep their length.
    SdlTone tone;
    EXPECT_TRUE(tone.audible());
    start = Clock::now();
    tone.toneOn(880);
    window_->delayMs(100);
    tone.toneOff();
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace platform
