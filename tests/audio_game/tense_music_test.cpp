// The level's music turns tense while a guard chases the player or the alarm runs, and
// crossfades back once that is over; muting the music silences both pieces at once.
#include <gtest/gtest.h>

#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

class TenseMusicTest : public StealthTest {
 protected:
  TenseMusicTest() {
    sound->General_GamePlaySound = piece("Music");
    sound->TenseMusic = piece("TenseMusic");
    sound->General_GamePlaySound->set_loop(true);
    sound->General_GamePlaySound->set_volume(0.8f);
    sound->TenseMusic->set_loop(true);
    sound->TenseMusic->set_volume(0.6f);
    prefs().set_int("music", 0);
    sound->start();  // as the scene would, with its pieces in place
    frames(1);
  }
  // A looping source on the sound manager's object, with the level's long test clip.
  AudioSource* piece(const std::string& name) {
    auto* s = engine.create_object(name, &sound->transform())->add_component<AudioSource>();
    s->play_on_awake = false;
    s->clip = sound->AlaramSound->clip;
    return s;
  }
  AudioSource& music() { return *sound->General_GamePlaySound; }
  AudioSource& tense() { return *sound->TenseMusic; }
};

TEST_F(TenseMusicTest, TheAlarmCrossfadesToTheTensePieceAndBackInRealTime) {
  ASSERT_TRUE(music().is_playing());
  EXPECT_FALSE(tense().is_playing());
  sound->AlaramSound->Play();
  engine.set_time_scale(0.01f);  // paused: the fade still runs on real time
  run_seconds(0.75);
  EXPECT_NEAR(sound->tense_mix(), 0.5f, 0.05f);
  EXPECT_TRUE(tense().is_playing());
  EXPECT_NEAR(music().volume(), 0.4f, 0.05f);
  EXPECT_NEAR(tense().volume(), 0.3f, 0.05f);
  run_seconds(1);
  EXPECT_FLOAT_EQ(sound->tense_mix(), 1);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  EXPECT_TRUE(music().is_playing()) << "the plain piece goes on under the tense one";

  sound->AlaramSound->Stop();
  run_seconds(1.7);
  EXPECT_FLOAT_EQ(sound->tense_mix(), 0);
  EXPECT_FALSE(tense().is_playing());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f) << "back to the volume the scene gave it";
}

TEST_F(TenseMusicTest, AChasingGuardMakesItTenseUntilHeDies) {
  Guard g = guard("Guard", {0, 0, 0});
  place_player({0, 0, 6}, 3);
  ASSERT_TRUE(g.ai->spotted());
  run_seconds(1.6);
  EXPECT_FLOAT_EQ(sound->tense_mix(), 1);
  EXPECT_TRUE(tense().is_playing());

  g.ai->InstantKill();
  run_seconds(1.7);
  EXPECT_FLOAT_EQ(sound->tense_mix(), 0);
  EXPECT_FALSE(tense().is_playing());
}

TEST_F(TenseMusicTest, MutedMusicStaysSilentEvenWhenItIsTense) {
  sound->AlaramSound->Play();
  run_seconds(0.5);
  ASSERT_TRUE(tense().is_playing());
  sound->MusicON();  // the player mutes the music
  EXPECT_FALSE(tense().is_playing()) << "at once, not after a fade";
  EXPECT_FALSE(music().is_playing());
  run_seconds(1);
  EXPECT_FALSE(tense().is_playing()) << "the alarm still runs, but the music is muted";
  sound->MusicOFF();
  EXPECT_TRUE(music().is_playing());
  run_seconds(1.6);
  EXPECT_TRUE(tense().is_playing()) << "unmuted during the alarm: tense again";
}

}  // namespace
}  // namespace gallows::testing
