// The window backend: the display in one SDL window (the text screen in an 8 x 16 font, or the
// framebuffer), the keys of the window in the DOS model, the mouse in pixels, and the real
// clock. Waits sleep in SDL's event wait; closing the window ends the program.
#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/png_file.h"

namespace platform {

class SdlWindow;

class WindowPlatform : public Display, public Input, public Clock {
  public:
    // Nothing, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<WindowPlatform> open(std::string& error);
    ~WindowPlatform() override;
    WindowPlatform(const WindowPlatform&) = delete;
    WindowPlatform& operator=(const WindowPlatform&) = delete;

    void present() override;
    std::optional<GraphicsRefusal> setMode(DisplayMode mode) override;
    void shutdown() override;

    bool keyPressed() override;
    std::uint8_t readKey() override;
    void flushKeys() override;
    void waitForInput(int maxMs) override;
    bool mousePresent() override { return true; }
    MouseReading mouseState() override;
    MouseMotion mouseMotion() override;
    void mouseMoveTo(int xPixels, int yPixels) override;
    void mouseRange(int xMin, int xMax, int yMin, int yMax) override;
    bool interactive() const override { return true; }

    LocalClockReading localClock() override;
    long double steadyMs() override;
    void delayMs(int ms) override;

    // What the window shows now, read back from it (for tests).
    std::optional<IndexedPicture> capture();

  private:
    struct State;  // the window and the keys read from it
    explicit WindowPlatform(std::unique_ptr<State> state);
    // Takes the window's events, waiting up to `timeoutMs`; ends the program when the
    // window has been closed. True when input came in.
    bool pump(int timeoutMs);
    std::unique_ptr<State> state_;
};

}  // namespace platform
