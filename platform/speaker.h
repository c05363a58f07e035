// The PC speaker; this base is silent.
#pragma once

namespace platform {

class Speaker {
  public:
    virtual ~Speaker() = default;
    virtual void toneOn(int frequencyHz) {}
    virtual void toneOff() {}
};

}  // namespace platform
