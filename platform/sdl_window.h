// One SDL window that shows the display: the text screen at 640 x 400 or the framebuffer at
// 640 x 480, scaled to the window's size. It reads the window's keys into the DOS model and
// keeps the pointer in the program's pixels. Used by the window backend for the whole run and
// by the terminal backend for a visit of the graphics screen.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/png_file.h"

namespace platform {

// Nothing when a window can be opened now (DISPLAY or WAYLAND_DISPLAY is set); else why not.
std::optional<GraphicsRefusal> windowDisplayMissing();

class SdlWindow {
  public:
    // Nothing, with the reason in `error`, when SDL cannot open a window.
    static std::unique_ptr<SdlWindow> open(DisplayMode mode, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows the display's screen of its mode; draws only when something changed.
    void show(const Display& display);

    // Takes the window's events, waiting up to `timeoutMs` for the first (0: only what is
    // there, negative: no limit). Keys go to `keys`. True when a key, a mouse event or the
    // close came in.
    bool pump(int timeoutMs, std::deque<std::uint8_t>& keys);
    bool closed() const;   // the user closed the window (or asked the program to end)
    bool exposed() const;  // the window system lost the picture: show() draws it again

    // The pointer in the program's pixels: 8 per cell in text mode (x 0..639, y 0..199),
    // the framebuffer's pixels in graphics mode.
    MouseReading mouse();
    MouseMotion takeMotion();
    void moveMouseTo(int xPixels, int yPixels);
    void setMouseRange(int xMin, int xMax, int yMin, int yMax);

    // What the window shows now, read back from its renderer, as colour numbers; nothing
    // when it cannot be read or holds a colour outside the palette.
    std::optional<IndexedPicture> capture();

  private:
    struct State;  // SDL's window, renderer and texture; the pointer; the key translator
    explicit SdlWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform
