// `--audio-out`: what the mixer plays during a headless run lands in a WAV file that can be
// measured.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/automation/scenario_runner.h"
#include "app/front/audio/mix_recording.h"
#include "app/paths.h"
#include "front/recording_support.h"
#include "platform/audio/wav_reader.h"
#include "platform/audio/wav_writer.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

using recording::rms;
using recording::rms_between;
using recording::temp_wav;

// The main menu, recorded while `steps` run, with the music choice given ("music" 1 mutes).
SampleBuffer record_menu(int music_muted, const std::string& name,
                         const Value& steps = Value::array({{{"seconds", 2}}})) {
  const Value scenario = {{"dt", 0.02},
                          {"prefs", {{"music", music_muted}, {"Sound", 0}}},
                          {"steps", Value::array({{{"open", "MainMenu"}}})}};
  Value all = scenario;
  // The given steps go after the opening of the menu, so they run with it already on screen.
  for (const Value& step : steps) all["steps"].push_back(step);
  return recording::record(all, name);
}

TEST(AudioOut, ARecordedMenuHasMusicAndIsSilentWithTheMusicMuted) {
  const SampleBuffer playing = record_menu(0, "menu_music");
  EXPECT_EQ(playing.sample_rate, kMixRate);
  EXPECT_EQ(playing.channels, 2);
  // Every frame of the run's real time is in the file: 100 frames of 0.02 s.
  EXPECT_EQ(playing.frames(), static_cast<size_t>(2 * kMixRate));
  EXPECT_GT(rms(playing), 300.0) << "the menu music should be clearly audible";

  const SampleBuffer muted = record_menu(1, "menu_muted");
  // Silence is written too: the muted file is as long as the one with music, not empty.
  EXPECT_NEAR(static_cast<double>(muted.frames()), 2.0 * kMixRate, 2);
  EXPECT_LT(rms(muted), 1.0) << "\"music\" 1 mutes the menu";
}

// Three one-second stretches: playing, away, back. Each is measured over 0.8 s starting 0.1 s in,
// for example 1.1 to 1.9 s for the time away, so the moments around a focus change don't affect
// the levels.
TEST(AudioOut, TheMenuGoesQuietWhileThePlayerIsAwayAndPlaysOnWhenTheyReturn) {
  const SampleBuffer wav = record_menu(0, "menu_away",
                                       Value::array({{{"seconds", 1}},
                                                     {{"focus", false}},
                                                     {{"seconds", 1}},
                                                     {{"focus", true}},
                                                     {{"seconds", 1}}}));
  // The second spent away still takes up its place in the file; without it the later windows would
  // point at the wrong stretch.
  ASSERT_NEAR(static_cast<double>(wav.frames()), 3.0 * kMixRate, 2);
  EXPECT_GT(rms_between(wav, 0.1, 0.8), 300.0);
  EXPECT_LT(rms_between(wav, 1.1, 0.8), 1.0) << "away: silent";
  EXPECT_GT(rms_between(wav, 2.1, 0.8), 300.0) << "back: the music again";
}

TEST(AudioOut, TheWriterClipsLoudSamplesAndItsHeaderCountsTheFrames) {
  const std::filesystem::path file = temp_wav("writer");
  {
    // The inner block destroys the writer before the file is read back, so the reader sees a
    // finished file.
    WavWriter wav(file, 8000);
    ASSERT_TRUE(wav.is_open());
    // Interleaved left and right samples: six values make the three frames passed to write, which
    // counts frames and not samples.
    const float frames[] = {0.5f, -0.5f, 2.0f, -3.0f, 0.0f, 1.0f};
    wav.write(frames, 3);
  }
  const SampleBuffer read = read_wav_file(file.string());
  // Removed before the checks, so a failed ASSERT leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(read.sample_rate, 8000);
  ASSERT_EQ(read.frames(), 3u);
  // Full scale is 32767 and halves round away from zero: 0.5 * 32767 = 16383.5 becomes 16384, and
  // -0.5 becomes -16384. Clipping is symmetric, so -3.0 ends at -32767 and not at -32768.
  EXPECT_EQ(read.samples[0], 16384);
  EXPECT_EQ(read.samples[1], -16384);
  EXPECT_EQ(read.samples[2], 32767) << "louder than full scale is clipped, not wrapped";
  EXPECT_EQ(read.samples[3], -32767);
}

// A failed open is reported by recording() and not by an exception, and advancing the mixer
// afterwards must still work.
TEST(AudioOut, AFileThatCannotBeMadeLeavesTheRunSilentButRunning) {
  RecordingMixer mixer("/nonexistent-dir/x.wav", kMixRate);
  EXPECT_FALSE(mixer.recording());
  mixer.advance(0.1);  // nothing to write to, and no crash
}

}  // namespace
}  // namespace gallows::front
