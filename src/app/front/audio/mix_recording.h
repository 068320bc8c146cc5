#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/front/audio/voice_mixer.h"
#include "platform/audio/wav_writer.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

// `--audio-out FILE.wav` without an audio device (headless, or a window whose device does
// not open): the voices are mixed as the game's real time passes, and every frame of the
// mix goes to the file.
class RecordingMixer : public VoiceMixer {
 public:
  RecordingMixer(const std::filesystem::path& file, int rate);
  void advance(double real_seconds) override;
  bool recording() const { return wav_.is_open(); }

 private:
  WavWriter wav_;
  double due_ = 0;  // frames owed to the file, with the fraction a frame time leaves
  std::vector<float> block_;
};

// Carries what the device's thread mixed to the game thread without a lock or an
// allocation on the device's side: one writer (the device), one reader (the game).
class MixTap {
 public:
  explicit MixTap(size_t capacity_frames) : ring_(capacity_frames * 2) {}
  // Device thread. Frames that do not fit are dropped and counted.
  void push(const float* stereo, int frames);
  // Game thread: hands everything waiting to `wav`.
  void drain(WavWriter& wav);
  uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

 private:
  std::vector<float> ring_;
  std::atomic<size_t> head_{0};  // floats written, ever
  std::atomic<size_t> tail_{0};  // floats read, ever
  std::atomic<uint64_t> dropped_{0};
};

// The mixer of the play command: the SDL device (recording into `record_to` when it is
// given), or, when no device opens and a recording is asked for, a RecordingMixer. nullptr
// (and a warning: the game goes on silent) when there is neither.
std::unique_ptr<Mixer> open_front_mixer(const std::filesystem::path& record_to);

// Headless runs: installs a RecordingMixer into the engine's audio when `record_to` is
// given (a file that cannot be made is logged and the run goes on silent).
void record_headless_audio(Engine& engine, const std::filesystem::path& record_to);

inline constexpr int kMixRate = 48000;

}  // namespace gallows::front
