#include "app/front/audio/mix_recording.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace gallows::front {

RecordingMixer::RecordingMixer(const std::filesystem::path& file, int rate)
    : VoiceMixer(rate), wav_(file, rate) {
  if (!wav_.is_open())
    log::warn("--audio-out: {} cannot be written; nothing is recorded", file.string());
}

void RecordingMixer::advance(double real_seconds) {
  if (!(real_seconds > 0)) return;
  // The engine's frame time is a float: 0.02 s arrives as 0.0199999995. Read to ten
  // nanoseconds it is the frame time the run was given, so 100 frames of 0.02 s make
  // exactly 96000 frames of sound, not 95999 (the slack below covers the double's own
  // rounding).
  due_ += std::round(real_seconds * 1e8) / 1e8 * output_rate();
  const auto frames = static_cast<int>(std::floor(due_ + 1e-6));
  if (frames <= 0) return;
  due_ -= frames;
  const size_t floats = static_cast<size_t>(frames) * 2;
  if (block_.size() < floats) block_.resize(floats);  // grows once, to the longest frame
  render(block_.data(), frames);
  wav_.write(block_.data(), frames);
}

void MixTap::push(const float* stereo, int frames) {
  const size_t head = head_.load(std::memory_order_relaxed);
  const size_t tail = tail_.load(std::memory_order_acquire);
  const size_t floats = static_cast<size_t>(frames) * 2;
  if (ring_.size() - (head - tail) < floats) {
    dropped_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
    return;
  }
  for (size_t i = 0; i < floats; ++i) ring_[(head + i) % ring_.size()] = stereo[i];
  head_.store(head + floats, std::memory_order_release);
}

void MixTap::drain(WavWriter& wav) {
  const size_t head = head_.load(std::memory_order_acquire);
  size_t tail = tail_.load(std::memory_order_relaxed);
  while (tail < head) {
    // Up to the ring's end, then from its start.
    const size_t at = tail % ring_.size();
    const size_t run = std::min(head - tail, ring_.size() - at);
    wav.write(ring_.data() + at, static_cast<int>(run / 2));
    tail += run;
  }
  tail_.store(tail, std::memory_order_release);
}

void record_headless_audio(Engine& engine, const std::filesystem::path& record_to) {
  if (record_to.empty()) return;
  AudioSystem* audio = engine.subsystem<AudioSystem>();
  if (!audio) return;
  auto mixer = std::make_unique<RecordingMixer>(record_to, kMixRate);
  if (mixer->recording()) audio->set_mixer(std::move(mixer));
}

}  // namespace gallows::front
