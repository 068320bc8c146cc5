#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace gallows {

class AssetNode;

enum class Waveform { kSine, kSquare, kTriangle, kSaw };

// A sound made from a few numbers instead of a recording: a tone (optionally sweeping to
// a second frequency), white noise, or a mix, shaped by an attack/decay/sustain/release
// envelope.
struct SynthDescriptor {
  float length = 0.5f;  // seconds
  float volume = 0.8f;  // 0-1
  int sample_rate = 22050;
  bool has_tone = false;
  float frequency = 440;
  float sweep_to = -1;  // end frequency; below 0: no sweep
  Waveform wave = Waveform::kSine;
  float noise = 0;  // share of noise in the mix, 0-1
  float attack = 0.01f, decay = 0.05f, sustain = 0.8f, release = 0.1f;
};

SampleBuffer synthesise(const SynthDescriptor& d);

// std::lround for the sample range, without the library call: a menu theme written as
// notes rounds millions of samples as the scene loads. Equal to std::lround for every float
// of [-32767, 32767] (the integer part is exact there, and so is what is left of it).
inline int16_t round_sample(float x) {
  const int whole = static_cast<int>(x);
  const float rest = x - static_cast<float>(whole);
  return static_cast<int16_t>(whole + (rest >= 0.5f) - (rest <= -0.5f));
}

// Reads the descriptor keys of a sound entry. Throws AssetFormatError.
SynthDescriptor read_synth_descriptor(const AssetNode& root);

}  // namespace gallows
