/*
 * Checks that effects obey the stored mute at the moment they are played. Effects start through
 * the manager's named actions, the camera's action or the free play functions, and each sounds on
 * a source held by the scene's SoundManager. The tests therefore open a scene first, except where
 * a missing manager is the point. They change the stored settings directly or through SoundON(),
 * then look at the source itself or at the captured log.
 */
#include <string>

#include <gtest/gtest.h>

#include "audio/camera_sound.h"
#include "audio/effect_sounds.h"
#include "audio/sound_manager.h"
#include "audio_game/sound_test_support.h"
#include "platform/data/action_binding.h"

namespace gallows::sound_test {
namespace {

using EffectSounds = SoundTest;

// Every way the game plays an effect, with the source it must sound on.
struct PlayCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*play)(SoundManager& manager, GameObject& camera);
  // A pointer to the manager's field rather than to a source, so one table serves whichever
  // manager the scene creates.
  SoundManager::SourceField source;
};

const PlayCase kPlays[] = {
    {"BSound",
     [](SoundManager& m, GameObject&) {
       call_action(m.game_object(), "SoundManager", "BSound", {});
     },
     &SoundManager::buzz_Correct_Puzzel},
    {"ButtonClickSound",
     [](SoundManager& m, GameObject&) {
       call_action(m.game_object(), "SoundManager", "ButtonClickSound", {});
     },
     &SoundManager::Clicksound},
    {"PickUpSoundPlay",
     [](SoundManager& m, GameObject&) {
       call_action(m.game_object(), "SoundManager", "PickUpSoundPlay", {});
     },
     &SoundManager::PickUpsound},
    {"neckBreakSoundPlay",
     [](SoundManager& m, GameObject&) {
       call_action(m.game_object(), "SoundManager", "neckBreakSoundPlay", {});
     },
     &SoundManager::neckBreak},
    {"CameraSoundPlay",
     [](SoundManager&, GameObject& camera) {
       // The action belongs to a component on the camera, yet the sound is expected on the
       // manager's source.
       call_action(camera, "CameraSound", "CameraSoundPlay", {});
     },
     &SoundManager::CameraSound},
    {"play_effect", [](SoundManager&, GameObject&) { game::play_effect(&SoundManager::EnemyDie); },
     &SoundManager::EnemyDie},
    {"play_effect_once",
     [](SoundManager&, GameObject&) { game::play_effect_once(&SoundManager::puzzelfailed); },
     &SoundManager::puzzelfailed},
};

// "SoundOff" is what every site reads; "Sound" only reaches it through the manager.
struct MuteCase {
  const char* what;
  // Values for the stored "Sound" and "SoundOff" keys, where 1 means muted.
  int sound, sound_off;
  bool heard;
};

const MuteCase kMutes[] = {
    {"effects on", 0, 0, true},
    {"effects muted", 1, 1, false},
    {"the copy says muted", 0, 1, false},
    {"the copy says on", 1, 0, true},
};

TEST_F(EffectSounds, EverySiteTestsTheSoundOffCopyAtTheMomentOfThePlay) {
  SoundManager* sound = open_scene("GamePlay1");
  GameObject* camera = engine.create_object("SecurityCamera");
  camera->add_component<CameraSound>();
  for (const auto& mute : kMutes) {
    // No frame runs inside these loops, so a half-second effect from the previous round would
    // still be playing. Each source is stopped first to keep that from passing as a new play.
    for (const auto& play : kPlays) {
      SCOPED_TRACE(std::string(mute.what) + ", " + play.what);
      (sound->*play.source)->Stop();
      // Writing the keys directly bypasses the manager, which is how the two can be made to
      // disagree.
      prefs().set_int("Sound", mute.sound);
      prefs().set_int("SoundOff", mute.sound_off);
      play.play(*sound, *camera);
      EXPECT_EQ(playing(sound->*play.source), mute.heard);
    }
  }
}

TEST_F(EffectSounds, SoundOnMutesEveryEffectAtOnceButNotTheMusic) {
  SoundManager* sound = open_scene("GamePlay1");
  // Despite its name, SoundON() stores 1, which mutes the effects.
  sound->SoundON();
  for (const auto& named : SoundManager::sources()) {
    // The music started with the scene and does not follow the effects mute, so it is left out
    // here and checked at the end.
    if (named.field == &SoundManager::General_GamePlaySound) continue;
    SCOPED_TRACE(named.name);
    EXPECT_FALSE(game::play_effect(named.field));
    EXPECT_FALSE(playing(sound->*named.field));
  }
  EXPECT_TRUE(playing(sound->General_GamePlaySound));
}

TEST_F(EffectSounds, OncePlaysAreSkippedWhileTheSourcePlaysAndOthersStartOver) {
  SoundManager* sound = open_scene("GamePlay1");
  ASSERT_TRUE(game::play_effect_once(&SoundManager::puzzelfailed));
  seconds(0.25f);
  EXPECT_FALSE(game::play_effect_once(&SoundManager::puzzelfailed));
  // The position is still past 0.2 s, so the refused play left the running clip alone.
  EXPECT_GT(sound->puzzelfailed->time(), 0.2f);

  ASSERT_TRUE(game::play_effect(&SoundManager::buzz_Wrong_Puzzel));
  seconds(0.25f);
  EXPECT_TRUE(game::play_effect(&SoundManager::buzz_Wrong_Puzzel));
  // A plain play goes back to the beginning, so the position drops from about 0.25 s to nearly 0.
  EXPECT_LT(sound->buzz_Wrong_Puzzel->time(), 0.05f);

  seconds(0.6f);  // both clips have ended
  EXPECT_TRUE(game::play_effect_once(&SoundManager::puzzelfailed));
}

TEST_F(EffectSounds, APlayingAlarmStopsWhateverTheMuteSays) {
  SoundManager* sound = open_scene("GamePlay1");
  ASSERT_TRUE(game::play_effect(&SoundManager::AlaramSound));
  sound->SoundON();
  // The result tells whether there was something to stop, so the second call returns false.
  EXPECT_TRUE(game::stop_if_playing(&SoundManager::AlaramSound));
  EXPECT_FALSE(playing(sound->AlaramSound));
  EXPECT_FALSE(game::stop_if_playing(&SoundManager::AlaramSound));
}

TEST_F(EffectSounds, AMissingManagerOrSourceSkipsTheSoundWithAWarning) {
  // No sound manager at all.
  engine.create_object("Empty");
  EXPECT_FALSE(game::play_effect(&SoundManager::EnemyDie));
  EXPECT_FALSE(game::stop_if_playing(&SoundManager::AlaramSound));
  EXPECT_EQ(warnings(), 2);

  // A manager whose sources were never set.
  open_scene("GamePlay1", {.toggles = false, .sources = false});
  // Opening a scene without a music source logs warnings of its own, which must not be counted
  // below.
  log::clear_capture();
  EXPECT_FALSE(game::play_effect(&SoundManager::EnemyDie));
  SoundManager::instance->ButtonClickSound();
  // An ASSERT, because the next lines index the first two captured entries and must not run if
  // they are missing.
  ASSERT_EQ(warnings(), 2);
  EXPECT_NE(log::capture()[0].text.find("EnemyDie"), std::string::npos);
  EXPECT_NE(log::capture()[1].text.find("Clicksound"), std::string::npos);
}

}  // namespace
}  // namespace gallows::sound_test
