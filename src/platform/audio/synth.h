#pragma once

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

// Reads the descriptor keys of a sound entry. Throws AssetFormatError.
SynthDescriptor read_synth_descriptor(const AssetNode& root);

}  // namespace gallows
