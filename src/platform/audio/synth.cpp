#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

const std::vector<std::string> kWaves{"Sine", "Square", "Triangle", "Saw"};
constexpr float kLongestSound = 30;  // seconds; music comes from files

float envelope(const SynthDescriptor& d, float t) {
  const float release_start = std::max(0.0f, d.length - d.release);
  float level;
  if (d.attack > 0 && t < d.attack) {
    level = t / d.attack;
  } else if (d.decay > 0 && t < d.attack + d.decay) {
    level = 1 + (d.sustain - 1) * ((t - d.attack) / d.decay);
  } else {
    level = d.sustain;
  }
  if (d.release > 0 && t >= release_start)
    level *= std::max(0.0f, 1 - (t - release_start) / d.release);
  return level;
}

// The first sample whose time, taken as the sample loop takes it, is at least `edge`
// seconds. The times rise with the index, so a guess from the product, moved a sample at a
// time, lands on exactly the sample the per-sample test would have picked.
size_t first_sample_from(float edge, int rate, size_t count) {
  const auto time_of = [rate](size_t i) {
    return static_cast<float>(i) / static_cast<float>(rate);
  };
  const double guess = std::ceil(static_cast<double>(edge) * rate);
  size_t i = guess <= 0 ? 0 : std::min(count, static_cast<size_t>(guess));
  while (i > 0 && time_of(i - 1) >= edge) --i;
  while (i < count && time_of(i) < edge) ++i;
  return i;
}

float wave(Waveform w, double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  switch (w) {
    case Waveform::kSquare:
      return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::kTriangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::kSaw:
      return static_cast<float>(2 * p - 1);
    default:
      return static_cast<float>(std::sin(2 * std::numbers::pi * p));
  }
}

}  // namespace

SampleBuffer synthesise(const SynthDescriptor& d) {
  SampleBuffer out;
  out.sample_rate = d.sample_rate;
  out.channels = 1;
  const auto count = static_cast<size_t>(std::lround(d.length * static_cast<float>(d.sample_rate)));
  out.samples.resize(count);
  // A fixed seed: the same descriptor always sounds (and tests) the same.
  uint32_t noise_state = 0x2545F491u;
  double phase = 0;
  const float noise_share = d.has_tone ? d.noise : 1.0f;
  const bool sweeps = d.sweep_to >= 0 && d.length > 0;
  // A steady sine is a point turning round the unit circle by the same angle each sample:
  // a complex multiply instead of a sine call per sample (a theme's notes are millions of
  // samples as the menu loads). Put back on the circle now and then, so rounding never
  // lets it drift.
  const bool turning = d.has_tone && !sweeps && d.wave == Waveform::kSine;
  const double step = 2 * std::numbers::pi * static_cast<double>(d.frequency) / d.sample_rate;
  const double steady_advance = static_cast<double>(d.frequency) / d.sample_rate;  // cycles
  const double step_cos = std::cos(step), step_sin = std::sin(step);
  double turn_cos = 1, turn_sin = 0;
  // Between the end of the decay and the start of the release the envelope holds at the
  // sustain level: most of a note. Those samples skip the envelope's divisions, and a
  // steady tone does not even need its time.
  const size_t attack_end = d.attack > 0 ? first_sample_from(d.attack, d.sample_rate, count) : 0;
  const size_t hold_from =
      d.decay > 0
          ? std::max(attack_end, first_sample_from(d.attack + d.decay, d.sample_rate, count))
          : attack_end;
  const size_t hold_until =
      d.release > 0 ? first_sample_from(std::max(0.0f, d.length - d.release), d.sample_rate, count)
                    : count;
  const auto turn = [&](size_t i) {
    const auto tone = static_cast<float>(turn_sin);
    const double c = turn_cos * step_cos - turn_sin * step_sin;
    turn_sin = turn_sin * step_cos + turn_cos * step_sin;
    turn_cos = c;
    if ((i & 1023) == 1023) {
      const double back = 1 / std::sqrt(turn_cos * turn_cos + turn_sin * turn_sin);
      turn_cos *= back;
      turn_sin *= back;
    }
    return tone;
  };
  const auto any_sample = [&](size_t i) {
    const bool holding = i >= hold_from && i < hold_until;
    const float t =
        holding && !sweeps ? 0.0f : static_cast<float>(i) / static_cast<float>(d.sample_rate);
    float tone = 0;
    if (turning) {
      tone = turn(i);
    } else if (d.has_tone) {
      tone = wave(d.wave, phase);
      if (sweeps) {
        const float f = d.frequency + (d.sweep_to - d.frequency) * (t / d.length);
        phase += static_cast<double>(f) / d.sample_rate;
      } else {
        phase += steady_advance;
      }
    }
    float noise = 0;
    if (noise_share > 0) {  // a pure tone (every note of a theme) draws no noise
      noise_state ^= noise_state << 13;
      noise_state ^= noise_state >> 17;
      noise_state ^= noise_state << 5;
      noise = static_cast<float>(noise_state) / 2147483648.0f - 1.0f;
    }
    const float mixed = tone * (1 - noise_share) + noise * noise_share;
    const float level = holding ? d.sustain : envelope(d, t);
    const float v = std::clamp(mixed * level * d.volume, -1.0f, 1.0f);
    out.samples[i] = round_sample(v * 32767.0f);
  };
  size_t i = 0;
  if (d.has_tone && !sweeps && noise_share == 0 && hold_from < hold_until) {
    // The held stretch of a steady pure tone, the bulk of a theme's notes, in a loop of its
    // own with nothing to test per sample: the same sums as above, so the same samples.
    for (; i < hold_from; ++i) any_sample(i);
    const float held = d.sustain;
    const auto hold = [&](auto next_tone) {
      for (; i < hold_until; ++i) {
        const float v = std::clamp(next_tone() * held * d.volume, -1.0f, 1.0f);
        out.samples[i] = round_sample(v * 32767.0f);
      }
    };
    if (turning) {
      hold([&] { return turn(i); });
    } else {
      hold([&] {
        const float tone = wave(d.wave, phase);
        phase += steady_advance;
        return tone;
      });
    }
  }
  for (; i < count; ++i) any_sample(i);
  return out;
}

SynthDescriptor read_synth_descriptor(const AssetNode& root) {
  SynthDescriptor d;
  d.length = root["length"].real();
  if (!(d.length > 0) || d.length > kLongestSound)
    root["length"].fail("a synthesised sound lasts more than 0 and at most 30 seconds");
  d.volume = root.real_or("volume", d.volume);
  if (d.volume < 0 || d.volume > 1) root["volume"].fail("volume runs from 0 to 1");
  d.sample_rate = root.integer_or("sampleRate", d.sample_rate);
  if (d.sample_rate < 8000 || d.sample_rate > 48000)
    root["sampleRate"].fail("the sample rate must lie between 8000 and 48000");
  const float nyquist = static_cast<float>(d.sample_rate) / 2;
  if (root.has("tone")) {
    const AssetNode tone = root["tone"];
    tone.allow_only({"frequency", "to", "wave"});
    d.has_tone = true;
    d.frequency = tone["frequency"].real();
    if (!(d.frequency > 0) || d.frequency > nyquist)
      tone["frequency"].fail("the frequency must lie above 0 and at most half the sample rate");
    if (tone.has("to")) {
      d.sweep_to = tone["to"].real();
      if (!(d.sweep_to > 0) || d.sweep_to > nyquist)
        tone["to"].fail("the frequency must lie above 0 and at most half the sample rate");
    }
    d.wave = static_cast<Waveform>(tone.choice_or("wave", kWaves, 0));
  }
  if (root.has("noise")) {
    d.noise = root["noise"].real();
    if (d.noise < 0 || d.noise > 1) root["noise"].fail("noise runs from 0 to 1");
  } else if (!d.has_tone) {
    root.fail("a synthesised sound needs a tone, noise or both");
  }
  if (root.has("envelope")) {
    const AssetNode env = root["envelope"];
    env.allow_only({"attack", "decay", "sustain", "release"});
    d.attack = env.real_or("attack", d.attack);
    d.decay = env.real_or("decay", d.decay);
    d.sustain = env.real_or("sustain", d.sustain);
    d.release = env.real_or("release", d.release);
    if (d.attack < 0 || d.decay < 0 || d.release < 0)
      env.fail("attack, decay and release cannot be below 0");
    if (d.sustain < 0 || d.sustain > 1) env["sustain"].fail("sustain runs from 0 to 1");
  }
  return d;
}

}  // namespace gallows
