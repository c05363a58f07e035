// The display device: the program writes the cell screen, the backend shows it. This base
// keeps the screen in memory only (runs without a terminal).
#pragma once

#include <optional>
#include <string>

#include "platform/framebuffer.h"
#include "platform/screen_buffer.h"

namespace platform {

// What the display shows: the 80 x 25 text screen or the 640 x 480 graphics framebuffer.
enum class DisplayMode { Text, Graphics };

// Why the display cannot show graphics now, for an error box: code page 437 texts.
struct GraphicsRefusal {
    std::string english;
    std::string german;
};

class Display {
  public:
    virtual ~Display() = default;

    // The backend shows the screen when the program polls or waits for input, delays, or
    // calls present().
    ScreenBuffer& screen() { return screen_; }
    const ScreenBuffer& screen() const { return screen_; }
    virtual void present() {}

    // The graphics screen; shown instead of the cells while the mode is Graphics.
    Framebuffer& framebuffer() { return framebuffer_; }
    const Framebuffer& framebuffer() const { return framebuffer_; }
    DisplayMode mode() const { return mode_; }
    // Switches the mode; this base only notes it (the framebuffer stays in memory). A backend
    // that cannot show graphics now says why and stays in Text. Asked each time, so a display
    // that comes or goes while the program runs is seen.
    virtual std::optional<GraphicsRefusal> setMode(DisplayMode mode) {
        mode_ = mode;
        return std::nullopt;
    }
    // True once the user has closed the window that shows the graphics (taken as Quit);
    // cleared by the next setMode.
    virtual bool graphicsClosed() const { return false; }

    // Leaves the full screen (restores the terminal); safe to call more than once.
    virtual void shutdown() {}

  protected:
    void noteMode(DisplayMode mode) { mode_ = mode; }

  private:
    ScreenBuffer screen_{};
    Framebuffer framebuffer_{};
    DisplayMode mode_ = DisplayMode::Text;
};

}  // namespace platform
