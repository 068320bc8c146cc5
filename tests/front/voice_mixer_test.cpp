// The window's mixer: voices play, loop, stop, pause and change volume as the audio
// device renders them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/front/audio/voice_mixer.h"

namespace gallows::front {
namespace {

// At 1000 frames a second one output frame is one millisecond, so positions in seconds can be read
// straight off frame counts: 60 frames rendered is 0.06 s.
constexpr int kRate = 1000;

// A mono clip of `frames` samples, every one at `level`.
std::shared_ptr<SampleBuffer> flat_clip(int frames, int16_t level, int rate = kRate) {
  auto clip = std::make_shared<SampleBuffer>();
  clip->sample_rate = rate;
  clip->channels = 1;
  clip->samples.assign(static_cast<size_t>(frames), level);
  return clip;
}

std::vector<float> render(VoiceMixer& mixer, int frames) {
  // Output is interleaved stereo, left at 2 * frame and right one after it. The 99 filler is far
  // outside the range of sound, so a sample the mixer failed to write would stand out instead of
  // passing for silence.
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
  mixer.render(out.data(), frames);
  return out;
}

TEST(VoiceMixer, PlaysAClipToItsEndAtItsVolumeAndThenLetsItGo) {
  VoiceMixer mixer(kRate);
  VoiceSettings half;
  half.volume = 0.5f;
  // 16384 is half of the 16-bit full scale of 32768, so at volume 0.5 each side gets 0.25.
  const VoiceId voice = mixer.play(flat_clip(100, 16384), 0, half);
  ASSERT_NE(voice, 0u);

  std::vector<float> out = render(mixer, 60);
  EXPECT_FLOAT_EQ(out[0], 0.25f) << "left: half of half scale";
  EXPECT_FLOAT_EQ(out[1], 0.25f) << "a mono clip plays on both sides";
  EXPECT_TRUE(mixer.is_active(voice));
  EXPECT_NEAR(mixer.position(voice), 0.06, 1e-9);

  // 40 of the 100 frames are left: frame 39 of this block is the last to sound and frame 40 the
  // first silent one.
  out = render(mixer, 60);
  EXPECT_FLOAT_EQ(out[2 * 39], 0.25f) << "the clip's last frame";
  EXPECT_FLOAT_EQ(out[2 * 40], 0.0f) << "silence after the end";
  EXPECT_FALSE(mixer.is_active(voice));
  EXPECT_EQ(mixer.voice_count(), 0u);
}

TEST(VoiceMixer, LoopsPausesStopsAndMixesVoicesTogether) {
  VoiceMixer mixer(kRate);
  VoiceSettings loop;
  loop.loop = true;
  const VoiceId looping = mixer.play(flat_clip(10, 8192), 0, loop);
  const VoiceId short_one = mixer.play(flat_clip(5, 8192), 0, {});
  std::vector<float> out = render(mixer, 25);
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "two voices add up";
  EXPECT_FLOAT_EQ(out[2 * 24], 0.25f) << "the loop goes on";
  EXPECT_FALSE(mixer.is_active(short_one));
  // Position wraps with the loop: 25 frames leave 5 into the third pass, 0.005 s.
  EXPECT_NEAR(mixer.position(looping), 0.005, 1e-9) << "25 frames into a 10-frame loop";

  mixer.set_paused(looping, true);
  out = render(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_TRUE(mixer.is_active(looping)) << "a paused voice still has sound to give";
  EXPECT_NEAR(mixer.position(looping), 0.005, 1e-9) << "and keeps its place";

  mixer.set_paused(looping, false);
  // Copied from the loop settings because an update hands over a whole set, and looping must stay
  // on.
  VoiceSettings muted = loop;
  muted.mute = true;
  mixer.update(looping, muted);
  EXPECT_FLOAT_EQ(render(mixer, 4)[0], 0.0f) << "muted";
  mixer.stop(looping);
  EXPECT_FALSE(mixer.is_active(looping));
}

TEST(VoiceMixer, FollowsTheClipsRateAndPitchAndStartsAtAnOffset) {
  VoiceMixer mixer(kRate);
  // Half the output rate: each clip frame lasts two output frames.
  const VoiceId slow = mixer.play(flat_clip(10, 16384, kRate / 2), 0, {});
  render(mixer, 10);
  // Position counts clip time: 10 output frames use up 5 clip frames, which at 500 a second last
  // 0.01 s.
  EXPECT_NEAR(mixer.position(slow), 0.01, 1e-9);

  VoiceSettings fast;
  fast.pitch = 2;
  const VoiceId quick = mixer.play(flat_clip(100, 16384), 0.05, fast);
  EXPECT_NEAR(mixer.position(quick), 0.05, 1e-9);
  render(mixer, 10);
  // At pitch 2 the 10 frames cover 20 of the clip's: 0.05 + 0.02 s.
  EXPECT_NEAR(mixer.position(quick), 0.07, 1e-9);
  // Frame 99 is the clip's last, so the next two frames run past its end.
  mixer.seek(quick, 0.099);
  render(mixer, 2);
  EXPECT_FALSE(mixer.is_active(quick));

  EXPECT_EQ(mixer.play(nullptr, 0, {}), 0u) << "nothing to play";
  EXPECT_EQ(mixer.play(flat_clip(0, 0), 0, {}), 0u) << "an empty clip";
}

TEST(VoiceMixer, ClipsTheSumInsteadOfWrappingRound) {
  VoiceMixer mixer(kRate);
  // The four add up to about 3.66 times full scale.
  for (int i = 0; i < 4; ++i) mixer.play(flat_clip(10, 30000), 0, {});
  EXPECT_FLOAT_EQ(render(mixer, 1)[0], 1.0f);
}

TEST(VoiceMixer, PanTurnsDownTheFarSideAndLeavesTheNearSideAtFull) {
  struct Case {
    float pan;
    float left, right;
  };
  // Pan p scales the far side by 1 - |p|: at -0.25 the right gets 0.5 * 0.75 = 0.375. A pan of 7
  // acts as 1.
  const Case cases[] = {{0, 0.5f, 0.5f},     {1, 0, 0.5f},           {-1, 0.5f, 0},
                        {0.5f, 0.25f, 0.5f}, {-0.25f, 0.5f, 0.375f}, {7, 0, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pan);
    // A new mixer for each case keeps the earlier voices out of the sum.
    VoiceMixer mixer(kRate);
    VoiceSettings settings;
    settings.pan = c.pan;
    mixer.play(flat_clip(10, 16384), 0, settings);
    const std::vector<float> out = render(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], c.left);
    EXPECT_FLOAT_EQ(out[1], c.right);
  }
}

}  // namespace
}  // namespace gallows::front
