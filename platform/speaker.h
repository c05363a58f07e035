// The PC speaker; this base is silent.
#pragma once

namespace platform {

class Speaker {
  public:
    virtual ~Speaker() = default;
    virtual void toneOn(int frequencyHz) {}
    virtual void toneOff() {}
    // Whether someone may hear the tones; only then do they last their time.
    virtual bool heard() const { return true; }
};

// A run without a user (a batch job from cron): a tone takes no time, so that a file with
// thousands of refused element sets does not hold the job for minutes.
class UnheardSpeaker : public Speaker {
  public:
    bool heard() const override { return false; }
};

}  // namespace platform
