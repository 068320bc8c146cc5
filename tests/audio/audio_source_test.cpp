/*
 * Drives one AudioSource through whole engine frames, then a NullMixer by hand, to pin down when a
 * sound counts as playing. The fixture prepares a half-second clip and a source that stays quiet
 * until a test calls Play(). Frames then move the position on, and the tests read it back through
 * is_playing() and time(). The last test skips the engine and gives play offsets straight to the
 * mixer, so it can check voice ids and positions.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

class AudioSourceTest : public MediaTest {
 protected:
  AudioSourceTest() {
    add_tone_clip("beep", 0.5f);
    GameObject* o = engine.create_object("Alarm");
    // The object is off while the component is set up, so play_on_awake is already false when the
    // object is switched on.
    o->set_active(false);
    source = o->add_component<AudioSource>();
    source->clip = AssetRef<AudioClip>("beep");
    source->play_on_awake = false;
    o->set_active(true);
  }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ASourceStopsPlayingWhenItsClipEndsInRealTimeWhateverTheTimeScale) {
  source->Play();
  EXPECT_TRUE(source->is_playing());
  engine.set_time_scale(0);
  // Four frames reach 0.4 s of the 0.5 s clip. The fifth reaches its end, although a time scale of
  // 0 has stopped game time.
  frames(4, 0.1f);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.4f, 1e-4);
  frames(1, 0.1f);
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(field(*source, "isPlaying"), false);
}

TEST_F(AudioSourceTest, ALoopingSourceGoesOnUntilStopped) {
  source->set_loop(true);
  source->Play();
  frames(12, 0.1f);
  EXPECT_TRUE(source->is_playing());
  // 1.2 s of playing is two full passes of 0.5 s and 0.2 s of the third.
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->is_playing());
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PlayAlwaysStartsFromTheBeginning) {
  source->Play();
  frames(3, 0.1f);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0);
  // Without the restart these frames would bring the total to 0.7 s, past the clip's end.
  frames(4, 0.1f);
  EXPECT_TRUE(source->is_playing()) << "the restart plays the whole clip again";
}

TEST_F(AudioSourceTest, APausedSourceIsNotPlayingAndResumesWhereItWas) {
  source->Play();
  frames(2, 0.1f);
  source->Pause();
  EXPECT_FALSE(source->is_playing());
  // A whole second passes, twice the clip's length, so a position that moved during the pause
  // would show.
  frames(10, 0.1f);
  source->UnPause();
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, SwitchingASourceOffSilencesItAndPlayOnAwakeStartsItAgain) {
  source->Play();
  source->game_object().set_active(false);
  EXPECT_FALSE(source->is_playing());
  source->Play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(logged(LogLevel::kWarning, "cannot play while it is disabled"), 1);

  source->play_on_awake = true;
  source->game_object().set_active(true);
  EXPECT_TRUE(source->is_playing());
}

TEST_F(AudioSourceTest, ASourceWithoutAClipSaysSo) {
  source->clip = AssetRef<AudioClip>();
  source->Play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(logged(LogLevel::kWarning, "has no clip to play"), 1);
}

TEST_F(AudioSourceTest, SettingsStayInTheirRanges) {
  source->set_volume(3);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  source->set_volume(-1);
  EXPECT_FLOAT_EQ(source->volume(), 0);
  source->set_pitch(-2);
  EXPECT_FLOAT_EQ(source->pitch(), 0);
}

TEST_F(AudioSourceTest, ANewMixerEndsTheVoicesOfTheOldOne) {
  source->Play();
  AudioSystem* audio = engine.subsystem<AudioSystem>();
  ASSERT_NE(audio, nullptr);
  audio->set_mixer(std::make_unique<NullMixer>());
  EXPECT_FALSE(source->is_playing());
  source->Play();
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(static_cast<NullMixer&>(audio->mixer()).voice_count(), 1u);
  // The voice count is read after one more frame, which lets the destruction take effect.
  source->game_object().engine().destroy(&source->game_object());
  frames(1);
  EXPECT_EQ(static_cast<NullMixer&>(audio->mixer()).voice_count(), 0u) << "destroyed, silenced";
}

TEST(NullMixerVoices, StoppingOneVoiceLeavesTheOthersWhereTheyWere) {
  auto clip = std::make_shared<SampleBuffer>();
  clip->sample_rate = 100;
  clip->samples.assign(100, 0);  // one second
  NullMixer mixer;
  const VoiceId a = mixer.play(clip, 0.1, {});
  const VoiceId b = mixer.play(clip, 0.2, {});
  const VoiceId c = mixer.play(clip, 0.3, {});
  mixer.stop(a);
  // Each voice moves on from its own offset: b from 0.2 to 0.7 and c from 0.3 to 0.8.
  mixer.advance(0.5);
  EXPECT_FALSE(mixer.is_active(a));
  EXPECT_NEAR(mixer.position(b), 0.7, 1e-9);
  EXPECT_NEAR(mixer.position(c), 0.8, 1e-9);
  // c would reach 1.05 s, past its one-second clip, while b stops just short at 0.95.
  mixer.advance(0.25);  // c ends, b goes on
  EXPECT_FALSE(mixer.is_active(c));
  EXPECT_NEAR(mixer.position(b), 0.95, 1e-9);
  const VoiceId d = mixer.play(clip, 0, {});
  EXPECT_NE(d, a) << "a new voice never takes an old one's id";
  EXPECT_NE(d, c);
  // The two left are b and d, as a was stopped and c ran out.
  EXPECT_EQ(mixer.voice_count(), 2u);
}

}  // namespace
}  // namespace gallows::testing
