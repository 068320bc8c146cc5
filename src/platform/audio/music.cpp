/*
 * Renders a short looping piece into one mono buffer and turns note names into frequencies.
 * render_music checks the tempo, length and rate, sizes a float mix to the whole piece, then goes
 * through the tracks: a drum track mixes one rendered hit again and again, and a note track takes
 * its notes from a NoteCache. Both add their sound with mix_in. Volume and clamping to 16 bits
 * come last, once the sum is complete.
 */
#include "platform/audio/music.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/synth.h"
#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// The order matters: the index of a name is cast to Waveform, so the two have to agree.
const std::vector<std::string> kWaves{"Sine", "Square", "Triangle", "Saw"};
const std::vector<std::string> kDrums{"kick", "snare", "hat"};
constexpr float kLongestPiece = 60;  // seconds

// Adds `sound` into `out` from frame `at`, at `gain`; what runs past the end wraps round
// to the start, so the loop has no seam. The wrap is taken in whole runs rather than by a
// division per sample: a theme mixes a few million samples as its scene loads.
void mix_in(std::vector<float>& out, const SampleBuffer& sound, size_t at, float gain) {
  const int16_t* from = sound.samples.data();
  size_t left = sound.samples.size();
  // `out` must not be empty, as this divides by its size. With 10 frames in `out`, 6 samples from
  // frame 8 go to 8 and 9 first, then to 0 to 3.
  at %= out.size();
  while (left > 0) {
    const size_t run = std::min(left, out.size() - at);
    float* to = out.data() + at;
    for (size_t i = 0; i < run; ++i) to[i] += static_cast<float>(from[i]) * gain;
    from += run;
    left -= run;
    at = 0;
  }
}

// The notes of one piece, each rendered once: a melody and its chords come back bar after
// bar, and a note is the same samples wherever it stands.
class NoteCache {
 public:
  // Only frequency, length and wave tell notes apart, so the rest of the descriptor has to be the
  // same for every call on one cache, as render_music keeps it. Track gain is left to mix_in.
  const SampleBuffer& note(const SynthDescriptor& d) {
    for (const Entry& e : entries_)
      if (e.frequency == d.frequency && e.length == d.length && e.wave == d.wave) return e.samples;
    entries_.push_back({d.frequency, d.length, d.wave, synthesise(d)});
    return entries_.back().samples;
  }

 private:
  struct Entry {
    float frequency;
    float length;
    Waveform wave;
    SampleBuffer samples;
  };
  std::deque<Entry> entries_;  // a deque: a reference handed out stays good as it grows
};

SynthDescriptor drum(int kind, int rate) {
  SynthDescriptor d;
  d.sample_rate = rate;
  d.volume = 1;
  d.sustain = 0;
  d.attack = 0.002f;
  d.release = 0;
  switch (kind) {
    case 0:  // kick: a falling sine thump
      d.has_tone = true;
      d.frequency = 140;
      d.sweep_to = 40;
      d.length = 0.18f;
      d.decay = 0.18f;
      break;
    case 1:  // snare: a tone under a burst of noise
      d.has_tone = true;
      d.frequency = 190;
      d.noise = 0.7f;
      d.length = 0.14f;
      d.decay = 0.14f;
      break;
    default:  // hat: a tick of noise
      d.length = 0.04f;
      d.decay = 0.04f;
      break;
  }
  return d;
}

}  // namespace

// Takes a letter A to G, an optional # or b and one octave digit 0 to 8, and gives -1 for anything
// else. C4 lies 9 semitones below A4, so it comes to 440 * 2^(-9/12), about 261.6 Hz.
float note_frequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // The length test comes first, so "A#" without an octave is refused before anything past its end
  // is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
  const int octave = name[at] - '0';
  const int from_a4 = (octave - 4) * 12 + semitone - 9;
  return 440.0f * std::pow(2.0f, static_cast<float>(from_a4) / 12.0f);
}

SampleBuffer render_music(const AssetNode& root) {
  root.allow_only({"music", "volume", "sampleRate"});
  const AssetNode music = root["music"];
  music.allow_only({"tempo", "beats", "tracks"});
  const float tempo = music["tempo"].real();
  if (!(tempo >= 30 && tempo <= 300))
    music["tempo"].fail("the tempo runs from 30 to 300 beats a minute");
  const float beats = music["beats"].real();
  const float seconds_per_beat = 60.0f / tempo;
  // At 120 beats a minute a beat lasts 0.5 seconds, which allows 120 beats. The limit also bounds
  // the memory for the mix.
  if (!(beats > 0) || beats * seconds_per_beat > kLongestPiece)
    music["beats"].fail("a piece lasts more than 0 beats and at most a minute");
  const int rate = root.integer_or("sampleRate", 22050);
  if (rate < 8000 || rate > 48000)
    root["sampleRate"].fail("the sample rate must lie between 8000 and 48000");
  const float volume = root.real_or("volume", 0.3f);
  if (volume < 0 || volume > 1) root["volume"].fail("volume runs from 0 to 1");

  const auto frames =
      static_cast<size_t>(std::lround(beats * seconds_per_beat * static_cast<float>(rate)));
  // A tiny fraction of a beat can round to 0 frames; one is kept, since the wraps below divide by
  // the size.
  std::vector<float> mix(std::max<size_t>(frames, 1), 0.0f);
  // Rounds from the beat counted from the start, so frame rounding does not add up from note to
  // note.
  const auto frame_of = [&](float beat) {
    return static_cast<size_t>(std::lround(beat * seconds_per_beat * static_cast<float>(rate)));
  };

  NoteCache notes_rendered;
  const AssetNode tracks = music["tracks"];
  for (size_t t = 0; t < tracks.size(); ++t) {
    const AssetNode track = tracks.at(t);
    track.allow_only({"wave", "drum", "volume", "notes", "step"});
    const float gain = track.real_or("volume", 0.5f);
    if (gain < 0 || gain > 1) track["volume"].fail("volume runs from 0 to 1");
    if (track.has("drum")) {
      const int kind = track["drum"].choice(kDrums);
      const float step = track.real_or("step", 0.25f);
      if (!(step > 0)) track["step"].fail("a drum step lasts more than 0 beats");
      const SampleBuffer hit = synthesise(drum(kind, rate));
      const std::string pattern = track["notes"].text();
      for (size_t i = 0; i < pattern.size(); ++i) {
        // Each character is one step: with the default of 0.25 beats, "x...x" hits on beats 0 and
        // 1. The pattern is gone through once, not repeated to fill the piece.
        if (pattern[i] == 'x')
          mix_in(mix, hit, frame_of(static_cast<float>(i) * step) % mix.size(), gain);
        else if (pattern[i] != '.')
          track["notes"].fail("a drum pattern is made of x (a hit) and . (a rest)");
      }
      continue;
    }
    SynthDescriptor note;
    note.sample_rate = rate;
    note.has_tone = true;
    note.volume = 1;
    note.wave = static_cast<Waveform>(track.choice_or("wave", kWaves, 0));
    note.attack = 0.01f;
    note.decay = 0.08f;
    note.sustain = 0.6f;
    note.release = 0.06f;
    const AssetNode notes = track["notes"];
    float beat = 0;
    for (size_t n = 0; n < notes.size(); ++n) {
      const AssetNode entry = notes.at(n);
      if (entry.size() != 2) entry.fail("a note is [\"C4\", beats] (or a chord, \"C3 E3 G3\")");
      const float length = entry.at(1).real();
      if (!(length > 0)) entry.at(1).fail("a note lasts more than 0 beats");
      const std::string names = entry.at(0).text();
      // A rest only moves the beat on.
      if (names != "-") {
        std::istringstream words(names);
        std::vector<float> chord;
        for (std::string word; words >> word;) {
          const float f = note_frequency(word);
          // Half the sample rate is the highest frequency samples can carry: at 8000 the limit is
          // 4000 Hz, so C8, at about 4186 Hz, is refused.
          if (f < 0 || f > static_cast<float>(rate) / 2)
            entry.at(0).fail("not a note this sample rate can play: " + word);
          chord.push_back(f);
        }
        note.length = length * seconds_per_beat;
        // The notes of a chord start on the same beat and share the gain: three notes at 0.6 get
        // 0.2 each. A blank name leaves the chord empty, so the loop and its division are skipped.
        for (const float f : chord) {
          note.frequency = f;
          mix_in(mix, notes_rendered.note(note), frame_of(beat) % mix.size(),
                 gain / static_cast<float>(chord.size()));
        }
      }
      beat += length;
    }
  }

  SampleBuffer out;
  out.sample_rate = rate;
  out.channels = 1;
  out.samples.resize(mix.size());
  // Overlapping tracks can add up past 16 bits, so the volume is applied to the whole sum before
  // it is clamped.
  for (size_t i = 0; i < mix.size(); ++i)
    out.samples[i] = round_sample(std::clamp(mix[i] * volume, -32767.0f, 32767.0f));
  return out;
}

}  // namespace gallows
