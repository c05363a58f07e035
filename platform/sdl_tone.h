// Tones of the PC speaker through SDL audio: a square wave of the current frequency. Without
// an audio device (or without SDL) it is silent; the caller's delays keep the timing either way.
#pragma once

#include <memory>

#include "platform/speaker.h"

namespace platform {

class SdlTone : public Speaker {
  public:
    SdlTone();  // opens the default audio device when there is one
    ~SdlTone() override;
    SdlTone(const SdlTone&) = delete;
    SdlTone& operator=(const SdlTone&) = delete;

    void toneOn(int frequencyHz) override;
    void toneOff() override;
    bool audible() const;  // an audio device is open

  private:
    struct State;  // the device and the wave's state, shared with SDL's audio thread
    std::unique_ptr<State> state_;
};

}  // namespace platform
