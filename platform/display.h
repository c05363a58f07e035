// The display device: the program writes the cell screen, the backend shows it. This base
// keeps the screen in memory only (runs without a terminal).
#pragma once

#include "platform/screen_buffer.h"

namespace platform {

class Display {
  public:
    virtual ~Display() = default;

    // The backend shows the screen when the program polls or waits for input, delays, or
    // calls present().
    ScreenBuffer& screen() { return screen_; }
    const ScreenBuffer& screen() const { return screen_; }
    virtual void present() {}

    // Leaves the full screen (restores the terminal); safe to call more than once.
    virtual void shutdown() {}

  private:
    ScreenBuffer screen_{};
};

}  // namespace platform
