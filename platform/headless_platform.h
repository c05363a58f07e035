// The test double of all five devices: scripted keys and mouse, a virtual clock that delays
// advance, recorded tones and port writes, and the screen readable as text.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/devices.h"

namespace platform {

struct ToneEvent {
    int frequencyHz = 0;   // 0 = speaker off
    long double atMs = 0;  // virtual time of the event
};

class HeadlessPlatform : public Display,
                         public Input,
                         public Clock,
                         public Speaker,
                         public ParallelPort {
  public:
    // Scripted input. Keys are DOS codes: a character, or 0 followed by the scan code.
    void pushKey(std::uint8_t code) { keys_.push_back(code); }
    void pushKeys(const std::string& text);
    void pushExtendedKey(std::uint8_t scanCode);
    // A mouse state that holds from the next mouseState() call on, for `polls` readings.
    void pushMouse(MouseReading reading, int polls = 1);
    void pushMotion(MouseMotion motion) { motions_.push_back(motion); }
    void setMousePresent(bool present) { mousePresent_ = present; }
    // Called when the program blocks for a key and none is scripted: lets a test end a loop.
    // Without a hook a blocking read with no key left ends the run with an exception.
    void setOutOfKeys(std::function<void()> hook) { outOfKeys_ = std::move(hook); }

    // The graphics mode as a terminal without a display would refuse it (nothing: granted),
    // and the user closing the graphics window.
    void setGraphicsRefusal(std::optional<GraphicsRefusal> refusal) {
        graphicsRefusal_ = std::move(refusal);
    }
    void closeGraphicsWindow() { graphicsClosed_ = true; }
    // A termination signal as the unattended backend notes it.
    void requestTermination() { terminationRequested_ = true; }

    // Virtual clock.
    void setClock(int year, int month, int day, long double secondsOfDay);
    // The time zone's offset the readings report (the clock itself shows local time).
    void setUtcOffsetSeconds(long seconds) { utcOffsetSeconds_ = seconds; }
    long double elapsedMs() const { return elapsedMs_; }

    // Reading back.
    std::string rowText(int row) const;  // 80 characters, code page 437 bytes
    std::string rowText(int row, int firstColumn, int width) const;
    std::uint8_t attrAt(int column, int row) const { return screen().at(column, row).attr; }
    const std::vector<ToneEvent>& tones() const { return tones_; }
    const std::vector<std::pair<int, std::uint8_t>>& portWrites() const { return portWrites_; }
    int presentCount() const { return presentCount_; }

    // The devices.
    void present() override { ++presentCount_; }
    std::optional<GraphicsRefusal> setMode(DisplayMode mode) override;
    bool graphicsClosed() const override { return graphicsClosed_; }
    bool keyPressed() override;
    std::uint8_t readKey() override;
    void flushKeys() override { keys_.clear(); }
    void waitForInput(int maxMs) override;
    bool terminationRequested() const override { return terminationRequested_; }
    bool mousePresent() override { return mousePresent_; }
    MouseReading mouseState() override;
    MouseMotion mouseMotion() override;
    void mouseMoveTo(int xPixels, int yPixels) override;
    LocalClockReading localClock() override;
    // The virtual time that delays and waits have taken; setting the clock leaves it alone.
    long double steadyMs() override { return elapsedMs_; }
    void delayMs(int ms) override;
    void toneOn(int frequencyHz) override;
    void toneOff() override;
    bool writeData(int lpt, std::span<const std::uint8_t> values) override {
        for (std::uint8_t value : values) portWrites_.emplace_back(lpt, value);
        return true;
    }

    // Advances the virtual clock (also done by delays and input waits).
    void advanceMs(long double ms);

  private:
    std::deque<std::uint8_t> keys_;
    std::deque<std::pair<MouseReading, int>> mouseScript_;
    MouseReading mouse_{};
    std::deque<MouseMotion> motions_;
    bool mousePresent_ = false;
    std::function<void()> outOfKeys_;
    int clockYear_ = 2018, clockMonth_ = 1, clockDay_ = 21;
    long double clockSeconds_ = 12 * 3600.0L;
    long utcOffsetSeconds_ = 0;
    long double elapsedMs_ = 0;
    std::vector<ToneEvent> tones_;
    std::vector<std::pair<int, std::uint8_t>> portWrites_;
    int presentCount_ = 0;
    std::optional<GraphicsRefusal> graphicsRefusal_;
    bool graphicsClosed_ = false;
    bool terminationRequested_ = false;
};

// Thrown by a blocking read on the headless backend when no scripted key is left
// and no out-of-keys hook supplied one.
struct OutOfScriptedInput : NoInputLeft {
    const char* what() const noexcept override { return "no scripted key left"; }
};

}  // namespace platform
