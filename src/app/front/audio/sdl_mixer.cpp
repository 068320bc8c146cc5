#include <SDL.h>

#include "app/front/audio/voice_mixer.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

constexpr int kRate = 48000;
constexpr int kBufferFrames = 1024;

// The voice mixer fed to an SDL audio device; the device closes before the voices go.
class SdlMixer : public VoiceMixer {
 public:
  explicit SdlMixer(int rate) : VoiceMixer(rate) {}
  ~SdlMixer() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
  }

  bool open() {
    SDL_AudioSpec want{};
    want.freq = output_rate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlMixer::fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlMixer*>(self)->render(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
  }

  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Mixer> open_sdl_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("no sound: SDL audio cannot start ({})", SDL_GetError());
    return nullptr;
  }
  auto mixer = std::make_unique<SdlMixer>(kRate);
  if (!mixer->open()) {
    log::warn("no sound: no audio device opens ({})", SDL_GetError());
    return nullptr;
  }
  return mixer;
}

}  // namespace gallows::front
