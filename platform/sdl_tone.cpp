/*
 * Plays a square-wave beep through an SDL audio device. The constructor opens the device, toneOn
 * and toneOff set the frequency and unpause or pause it, and SDL's audio thread calls fill for the
 * samples. When SDL or a device is not available, the device number stays 0 and the other methods
 * do nothing.
 */
#include "platform/sdl_tone.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/sdl_library.h"

namespace platform {

namespace {

constexpr int kSampleRateHz = 44100;
constexpr std::int16_t kAmplitude = 6000;  // about a fifth of full scale: a beep, not a blast
constexpr int kLowestHz = 20, kHighestHz = 20000;

}  // namespace

struct SdlTone::State {
    const SdlFunctions* sdl = nullptr;  // set while a device is open
    SDL_AudioDeviceID device = 0;
    int sampleRateHz = kSampleRateHz;
    // Written by the caller of toneOn and toneOff while the audio thread reads it, hence atomic; 0
    // means silence.
    std::atomic<int> frequencyHz{0};
    double phase = 0;  // of the wave, 0 <= phase < 1; touched only by the audio thread

    static void fill(void* user, Uint8* stream, int bytes) {
        auto& s = *static_cast<State*>(user);
        auto* samples = reinterpret_cast<std::int16_t*>(stream);
        const int count = bytes / int(sizeof(std::int16_t));
        // Read once per buffer, so a new pitch starts at a buffer boundary.
        const int hz = s.frequencyHz.load(std::memory_order_relaxed);
        // The share of a wave each sample covers: 441 Hz at 44100 Hz gives 0.01, so 50 samples
        // high, then 50 low. The phase carries over between buffers, which keeps the wave
        // unbroken.
        const double step = double(hz) / s.sampleRateHz;
        for (int i = 0; i < count; ++i) {
            samples[i] = hz == 0 ? 0 : s.phase < 0.5 ? kAmplitude : std::int16_t(-kAmplitude);
            s.phase += step;
            if (s.phase >= 1) s.phase -= 1;
        }
    }
};

SdlTone::SdlTone() : state_(std::make_unique<State>()) {
    std::string error;
    const SdlFunctions* sdl = sdlFunctions(error);
    if (!sdl || sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &State::fill;
    wanted.userdata = state_.get();
    SDL_AudioSpec got{};
    state_->device =
        sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (state_->device == 0) {
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused, so fill does not run before the actual sample rate, which may
    // differ from the one wanted, is stored.
    state_->sdl = sdl;
    state_->sampleRateHz = got.freq;
}

SdlTone::~SdlTone() {
    if (state_->device == 0) return;
    // Closing the device ends the callbacks, which use the state, before the state is freed.
    state_->sdl->SDL_CloseAudioDevice(state_->device);
    state_->sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlTone::toneOn(int frequencyHz) {
    if (state_->device == 0) return;
    state_->frequencyHz = std::clamp(frequencyHz, kLowestHz, kHighestHz);
    state_->sdl->SDL_PauseAudioDevice(state_->device, 0);
}

void SdlTone::toneOff() {
    if (state_->device == 0) return;
    // Paused, the device costs nothing between tones.
    state_->sdl->SDL_PauseAudioDevice(state_->device, 1);
    state_->frequencyHz = 0;
}

bool SdlTone::audible() const {
    return state_->device != 0;
}

}  // namespace platform
