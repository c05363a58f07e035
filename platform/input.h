// The input devices: the keyboard in the DOS model and the mouse in pixels. This base has
// neither: no key ever comes, and a blocking read throws NoInputLeft.
#pragma once

#include <cstdint>
#include <exception>

namespace platform {

// Mouse buttons as bits: 1 left, 2 right, 4 middle.
struct MouseReading {
    int buttons = 0;
    int xPixels = 0;
    int yPixels = 0;
};

struct MouseMotion {
    int dxMickeys = 0;
    int dyMickeys = 0;
};

// Thrown by a blocking read when no key can ever come.
struct NoInputLeft : std::exception {
    const char* what() const noexcept override { return "no key can come"; }
};

class Input {
  public:
    virtual ~Input() = default;

    // Keyboard, DOS model: a character, or 0 followed by the scan code on the next read.
    virtual bool keyPressed() { return false; }
    virtual std::uint8_t readKey() { throw NoInputLeft{}; }  // blocks until a key is there
    virtual void flushKeys() {
        while (keyPressed()) readKey();
    }

    // Waits until a key or a mouse event is available or the time has passed; lets
    // interactive loops follow the clock without spinning a core.
    virtual void waitForInput(int maxMs) {}

    // Mouse. Positions are pixels, 8 per text cell.
    virtual bool mousePresent() { return false; }
    virtual MouseReading mouseState() { return {}; }
    virtual MouseMotion mouseMotion() { return {}; }  // counted since the last call
    virtual void mouseShow() {}
    virtual void mouseHide() {}
    virtual void mouseMoveTo(int xPixels, int yPixels) {}
    virtual void mouseRange(int xMin, int xMax, int yMin, int yMax) {}

    // Serves a termination request that came in since input was last read: the program
    // ends with the terminal restored. Long computations call it now and then.
    virtual void serveSignals() {}
    // True once the program has been asked to end (SIGTERM, SIGINT, SIGHUP) by a backend
    // that leaves the ending to the program: a batch job without a terminal stops its
    // listing after its last complete line and ends as stopped.
    virtual bool terminationRequested() const { return false; }

    // True when a person can answer (a terminal or a window).
    virtual bool interactive() const { return false; }
};

}  // namespace platform
