#include <SDL.h>

#include <optional>

#include "app/front/audio/mix_recording.h"
#include "app/front/audio/voice_mixer.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

constexpr int kBufferFrames = 1024;
// The device's thread may get this far ahead of the game's frames before a recording
// drops sound (a frame that stalls for two seconds).
constexpr size_t kTapFrames = 2 * kMixRate;

// The voice mixer fed to an SDL audio device; the device closes before the voices go.
// With a recording, what the device plays is copied to the game thread, which writes it.
class SdlMixer : public VoiceMixer {
 public:
  explicit SdlMixer(int rate) : VoiceMixer(rate) {}
  ~SdlMixer() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (wav_) {
      tap_->drain(*wav_);
      if (tap_->dropped() > 0)
        log::warn("--audio-out: {} frames were lost while the game stalled", tap_->dropped());
    }
  }

  bool record(const std::filesystem::path& file) {
    wav_.emplace(file, output_rate());
    if (!wav_->is_open()) {
      log::warn("--audio-out: {} cannot be written; nothing is recorded", file.string());
      wav_.reset();
      return false;
    }
    tap_ = std::make_unique<MixTap>(kTapFrames);
    return true;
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

  void advance(double) override {
    if (wav_) tap_->drain(*wav_);
  }

 private:
  static void fill(void* self, Uint8* stream, int bytes) {
    auto* mixer = static_cast<SdlMixer*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    mixer->render(out, frames);
    if (mixer->tap_) mixer->tap_->push(out, frames);
  }

  SDL_AudioDeviceID device_ = 0;
  std::optional<WavWriter> wav_;
  std::unique_ptr<MixTap> tap_;  // set before the device opens, never changed after
};

std::unique_ptr<SdlMixer> open_device(const std::filesystem::path& record_to) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("no sound: SDL audio cannot start ({})", SDL_GetError());
    return nullptr;
  }
  auto mixer = std::make_unique<SdlMixer>(kMixRate);
  if (!record_to.empty()) mixer->record(record_to);
  if (!mixer->open()) {
    log::warn("no sound: no audio device opens ({})", SDL_GetError());
    return nullptr;
  }
  return mixer;
}

}  // namespace

std::unique_ptr<Mixer> open_front_mixer(const std::filesystem::path& record_to) {
  if (auto device = open_device(record_to)) return device;
  if (record_to.empty()) return nullptr;
  log::info("--audio-out: recording the mix without an audio device");
  auto recorder = std::make_unique<RecordingMixer>(record_to, kMixRate);
  if (!recorder->recording()) return nullptr;
  return recorder;
}

}  // namespace gallows::front
