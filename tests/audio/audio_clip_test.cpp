/*
 * Checks how sounds come into being, either decoded from WAV bytes or synthesised from a
 * descriptor, and how asset entries choose between the two. The WAV input is built in memory by
 * wav_bytes, so a test can damage one part of a file that is otherwise well formed. Synthesised
 * samples are compared with a reference worked out from the sample's index. Refusals are checked
 * by their message, which has to name the file or the place in the entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/audio/wav_reader.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::HasSubstr;

// A WAV file image: RIFF header, format chunk, optional extra chunk, data chunk.
std::vector<uint8_t> wav_bytes(int channels, int rate, int bits, const std::vector<uint8_t>& data,
                               uint16_t format = 1, bool extra_chunk = false) {
  std::vector<uint8_t> out;
  auto put = [&](const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  // The numbers are copied as they lie in memory, which gives the byte order of a WAV file on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { put(&v, 4); };
  auto u16 = [&](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  // The overall size is left at 0, so decoding these images must rely on the sizes of the chunks.
  u32(0);
  put("WAVE", 4);
  if (extra_chunk) {
    put("LIST", 4);
    // The size says 3 but four bytes follow. A reader that skipped exactly 3 would land on the pad
    // byte and miss the format chunk.
    u32(3);
    put("abc\0", 4);  // odd size, padded
  }
  put("fmt ", 4);
  // The length of the six fields below: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  u32(16);
  u16(format);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  // Bytes per second, followed by bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(static_cast<uint16_t>(bits));
  put("data", 4);
  u32(static_cast<uint32_t>(data.size()));
  put(data.data(), data.size());
  return out;
}

class AudioClipTest : public MediaTest {};

TEST_F(AudioClipTest, WavFilesDecodeToSixteenBitSamples) {
  // Low byte first, left and right in turn: 00 80 is -32768, ff 7f is 32767, 01 00 is 1 and ff ff
  // is -1. Four samples over two channels make two frames.
  const std::vector<uint8_t> pcm16{0x00, 0x80, 0xff, 0x7f, 0x01, 0x00, 0xff, 0xff};
  SampleBuffer stereo = decode_wav(wav_bytes(2, 8000, 16, pcm16, 1, true), "s.wav");
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.frames(), 2u);
  EXPECT_EQ(stereo.samples, (std::vector<int16_t>{-32768, 32767, 1, -1}));
  EXPECT_DOUBLE_EQ(stereo.seconds(), 2.0 / 8000);

  // 8-bit samples are unsigned with silence at 128, so each becomes (value - 128) x 256, and 255
  // gives 127 x 256 = 32512. The three data bytes also form an odd chunk with no pad byte at the
  // end of the file.
  SampleBuffer mono8 = decode_wav(wav_bytes(1, 11025, 8, {0, 128, 255}), "m.wav");
  EXPECT_EQ(mono8.samples, (std::vector<int16_t>{-32768, 0, 32512}));
}

TEST_F(AudioClipTest, BrokenWavFilesAreRefusedWithTheirName) {
  std::vector<uint8_t> truncated = wav_bytes(1, 8000, 16, {1, 2, 3, 4});
  // The data chunk still claims four bytes, but only two are left.
  truncated.resize(truncated.size() - 2);
  std::vector<uint8_t> no_data = wav_bytes(1, 8000, 16, {});
  // With no samples the data chunk is just its 8-byte header, so this removes the chunk entirely
  // and leaves the format chunk whole.
  no_data.resize(no_data.size() - 8);
  struct Case {
    std::vector<uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {{'R', 'I', 'F', 'F'}, "not a WAV file"},
      {truncated, "a chunk runs past the end of the file"},
      {no_data, "the data chunk is missing"},
      {wav_bytes(1, 8000, 16, {1, 2}, 3), "only uncompressed PCM"},
      {wav_bytes(6, 8000, 16, {1, 2}), "only mono and stereo"},
      {wav_bytes(1, 8000, 24, {1, 2, 3}), "only 8- and 16-bit"},
      {wav_bytes(1, 100, 16, {1, 2}), "sample rate 100 is out of range"},
  };
  for (const Case& c : cases) {
    try {
      decode_wav(c.bytes, "sounds/bad.wav");
      // Recorded without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.expected;
    } catch (const AssetFormatError& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("sounds/bad.wav: ") + c.expected));
    }
  }
}

TEST_F(AudioClipTest, ASynthesisedSoundHasItsLengthItsEnvelopeAndAlwaysTheSameSamples) {
  SynthDescriptor d;
  d.has_tone = true;
  d.frequency = 440;
  d.length = 0.5f;
  d.sample_rate = 8000;
  d.attack = 0.1f;
  d.release = 0.1f;
  d.noise = 0.2f;
  const SampleBuffer a = synthesise(d);
  // 0.5 s at 8000 samples per second.
  EXPECT_EQ(a.samples.size(), 4000u);
  // Noise is part of this sound, so equal samples mean that the noise repeats exactly from call to
  // call.
  EXPECT_EQ(a.samples, synthesise(d).samples);
  auto peak = [&](size_t from, size_t to) {
    int p = 0;
    for (size_t i = from; i < to; ++i) p = std::max(p, std::abs(static_cast<int>(a.samples[i])));
    return p;
  };
  // The first 40 samples are 5 ms of a 100 ms attack, where the envelope has reached at most 5
  // percent. The middle stretch, 0.2 to 0.3 s, touches neither the attack nor the release.
  EXPECT_LT(peak(0, 40), peak(1600, 2400) / 4) << "the attack rises from silence";
  EXPECT_LT(peak(3960, 4000), peak(1600, 2400) / 4) << "the release falls to silence";
  // The extra 1 leaves room for rounding.
  EXPECT_LE(peak(0, 4000), static_cast<int>(32767 * d.volume) + 1);
}

// The envelope rises, falls to the sustain level, holds and releases the same way whatever
// its segments are, including the corner cases: a segment of no length, a release longer
// than the sound, a decay that runs into the release. A square wave is a steady +-1, so
// each sample's size is the envelope at its time.
TEST_F(AudioClipTest, TheEnvelopeShapesEverySampleWhateverItsSegments) {
  struct Case {
    const char* what;
    float length, attack, decay, sustain, release;
  };
  const Case cases[] = {
      {"the usual shape", 0.5f, 0.01f, 0.08f, 0.6f, 0.06f},
      {"no attack", 0.3f, 0, 0.05f, 0.5f, 0.1f},
      {"no decay", 0.3f, 0.02f, 0, 0.7f, 0.1f},
      {"no release", 0.3f, 0.02f, 0.05f, 0.4f, 0},
      {"a release longer than the sound", 0.2f, 0.01f, 0.02f, 0.8f, 0.5f},
      {"a decay running into the release", 0.2f, 0.05f, 0.2f, 0.3f, 0.1f},
      {"only a hold", 0.25f, 0, 0, 0.9f, 0},
  };
  for (const Case& c : cases) {
    SynthDescriptor d;
    d.has_tone = true;
    d.wave = Waveform::kSquare;
    d.frequency = 50;
    d.sample_rate = 22050;
    d.volume = 1;
    d.length = c.length;
    d.attack = c.attack;
    d.decay = c.decay;
    d.sustain = c.sustain;
    d.release = c.release;
    const SampleBuffer s = synthesise(d);
    int worst = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
      const double t = static_cast<double>(i) / d.sample_rate;
      // The reference envelope holds the sustain level unless the attack or decay is under way. In
      // the usual shape at 0.05 s, half the decay has passed and the level is 1 - 0.4 x 0.04 /
      // 0.08 = 0.8. A segment of no length never meets its condition, so nothing is divided by
      // zero.
      double level = c.sustain;
      if (t < c.attack)
        level = t / c.attack;
      else if (t < c.attack + c.decay)
        level = 1 + (c.sustain - 1) * (t - c.attack) / c.decay;
      // A release longer than the sound starts at 0 and is cut off: 0.5 s of release in a 0.2 s
      // sound ends at a factor of 1 - 0.2 / 0.5 = 0.6.
      const double release_start = std::max(0.0, static_cast<double>(c.length) - c.release);
      if (c.release > 0 && t >= release_start)
        level *= std::max(0.0, 1 - (t - release_start) / c.release);
      const int expected = static_cast<int>(std::lround(32767 * level));
      // The wave swings between plus and minus, so the sign is dropped. Keeping the largest error
      // gives one result per case instead of one per sample.
      worst = std::max(worst, std::abs(std::abs(static_cast<int>(s.samples[i])) - expected));
    }
    EXPECT_LE(worst, 2) << c.what;
  }
}

// A steady sine keeps its pitch and its level to the last sample of the longest sound a
// descriptor may have: the tone is a turning point, not a sine call per sample, and a drift
// would be heard as a note going flat or fading.
TEST_F(AudioClipTest, ALongSteadyToneStaysOnItsSine) {
  SynthDescriptor d;
  d.has_tone = true;
  d.frequency = 1234.5f;
  // 30 s at 48000 samples per second is 1,440,000 samples, enough for a small error per step to
  // add up.
  d.length = 30;
  d.sample_rate = 48000;
  // With no segments and full sustain the envelope is 1 throughout, which leaves the bare tone.
  d.attack = d.decay = d.release = 0;
  d.sustain = 1;
  d.volume = 1;
  const SampleBuffer tone = synthesise(d);
  int worst = 0;
  for (size_t i = 0; i < tone.samples.size(); ++i) {
    // Worked out afresh from the index, so the reference gathers no error of its own along the
    // way.
    const double expected =
        32767 * std::sin(2 * M_PI * static_cast<double>(d.frequency) * double(i) / d.sample_rate);
    worst = std::max(worst, std::abs(tone.samples[i] - static_cast<int>(std::lround(expected))));
  }
  EXPECT_LE(worst, 1) << "samples off the sine by more than a step of the 16-bit scale";
}

TEST_F(AudioClipTest, SoundEntriesNameAWavFileNextToThemOrDescribeASound) {
  TempDir dir;
  dir.write("sounds/click.wav", [] {
    // 1600 bytes are 800 16-bit samples, which at 8000 per second last the 0.1 s checked below.
    const auto b = wav_bytes(1, 8000, 16, std::vector<uint8_t>(1600, 0));
    return std::string(b.begin(), b.end());
  }());
  dir.write("sounds/click.json", R"({"wav": "click.wav"})");
  dir.write("sounds/alarm.json",
            R"({"length": 1.5, "tone": {"frequency": 900, "to": 600, "wave": "Square"}})");
  // One name leads out of the sounds folder and the other has nothing before its extension. Both
  // must be turned down for the name itself, with one error logged for each.
  dir.write("sounds/escape.json", R"({"wav": "../secrets/key.wav"})");
  dir.write("sounds/hidden.json", R"({"wav": ".wav"})");
  AssetLibrary::instance().set_root(dir.path());

  ASSERT_NE(AssetRef<AudioClip>("click").get(), nullptr);
  EXPECT_FLOAT_EQ(AssetRef<AudioClip>("click")->length(), 0.1f);
  ASSERT_NE(AssetRef<AudioClip>("alarm").get(), nullptr);
  EXPECT_NEAR(AssetRef<AudioClip>("alarm")->length(), 1.5f, 1e-4);
  EXPECT_EQ(AssetRef<AudioClip>("escape").get(), nullptr);
  EXPECT_EQ(AssetRef<AudioClip>("hidden").get(), nullptr);
  EXPECT_EQ(logged(LogLevel::kError, "wav: expected the name of a .wav file in the sounds folder"),
            2);
}

TEST_F(AudioClipTest, BadSoundDescriptorsAreRefusedWithTheFileAndThePlace) {
  // The lengths 0 and 600 share a message because it covers both ends of the allowed range. In the
  // last case "tone" is refused because the entry names a WAV file; without "wav" it is a valid
  // key.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"length": 0.5})", "a synthesised sound needs a tone, noise or both"},
      {R"({"length": 0, "noise": 1})", "length: a synthesised sound lasts more than 0"},
      {R"({"length": 600, "noise": 1})", "length: a synthesised sound lasts more than 0"},
      {R"({"length": 1, "tone": {"frequency": 20000}})", "tone.frequency: the frequency must lie"},
      {R"({"length": 1, "tone": {"frequency": 440, "wave": "Noise"}})", "tone.wave: 'Noise'"},
      {R"({"length": 1, "noise": 1, "envelope": {"sustain": 2}})", "envelope.sustain: sustain"},
      {R"({"length": 1, "noise": 1, "sampleRate": 100})", "sampleRate: the sample rate"},
      {R"({"length": 1, "noise": 1, "pitch": 2})", "unknown key 'pitch'"},
      {R"({"wav": "a.wav", "tone": {}})", "unknown key 'tone'"},
  };
  for (const Case& c : cases) {
    // Stays in place when nothing is thrown, and matches none of the expected texts, so an
    // accepted entry fails.
    std::string message = "(accepted)";
    try {
      const AssetDocument doc = AssetDocument::parse(c.json, "entry.json");
      // The folder does not exist, and none of the expected messages concerns a missing file: each
      // fault lies in the entry itself.
      AudioClip::from_json(doc.root(), "/nonexistent");
    } catch (const AssetFormatError& e) {
      message = e.what();
    }
    EXPECT_THAT(message, HasSubstr(c.expected)) << c.json;
  }
}

}  // namespace
}  // namespace gallows::testing
