/*
 * Follows the player's sound and music choices from stored settings to the toggles on screen and
 * the music source. Each scene opens with a new SoundManager, which reads the choices during its
 * first frame, brings the copies up to date, shows the matching toggles and starts the music
 * unless it is muted. Choices meant to be there at the start must be stored before the scene is
 * opened. The toggle actions then change both the stored values and the running scene.
 */
#include <string>

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "audio_game/sound_test_support.h"
#include "platform/data/action_binding.h"

namespace gallows::sound_test {
namespace {

using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, FreshInstallShowsEffectsAndMusicOnAndPlaysTheMusic) {
  SoundManager* sound = open_scene("MainMenu");
  EXPECT_EQ(SoundManager::instance.get(), sound);
  EXPECT_TRUE(shown(sound->soundOnbtn));
  EXPECT_FALSE(shown(sound->soundOff));
  EXPECT_TRUE(shown(sound->MusicONbtn));
  EXPECT_FALSE(shown(sound->MusicOff));
  EXPECT_TRUE(playing(sound->General_GamePlaySound));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().get_int("SoundOff", -1), 0);
  EXPECT_EQ(prefs().get_int("musicOff", -1), 0);
  EXPECT_FALSE(prefs().has_key("musicON"));
  EXPECT_EQ(warnings(), 0);
}

TEST_F(SoundManagerTest, StoredChoicesAreAppliedAtStart) {
  // A stored 1 means muted, for "Sound" and "music" alike.
  prefs().set_int("Sound", 1);
  prefs().set_int("music", 1);
  prefs().set_int("SoundOff", 0);  // a stale copy is overwritten
  SoundManager* sound = open_scene("MainMenu");
  EXPECT_TRUE(shown(sound->soundOff));
  EXPECT_FALSE(shown(sound->soundOnbtn));
  EXPECT_TRUE(shown(sound->MusicOff));
  EXPECT_FALSE(shown(sound->MusicONbtn));
  EXPECT_FALSE(playing(sound->General_GamePlaySound));
  EXPECT_EQ(prefs().get_int("SoundOff"), 1);
  EXPECT_EQ(prefs().get_int("musicON"), 1);
}

// Each settings-screen action, as its button calls it, from a fresh install.
struct ToggleCase {
  // One or two actions in the order they are pressed, with nullptr for no second one.
  const char* actions[2];
  // The stored values expected afterwards. A music_on of -1 means that "musicON" was never
  // written.
  int sound, sound_off, music, music_on;
  bool effects_shown_on, music_shown_on, music_playing;
};

const ToggleCase kToggles[] = {
    {{"SoundON", nullptr}, 1, 1, 0, -1, false, true, true},
    {{"SoundON", "SoundOFF"}, 0, 0, 0, -1, true, true, true},
    {{"MusicON", nullptr}, 0, 0, 1, 1, true, false, false},
    // Unmuting leaves "musicON" at 1: nothing ever sets it back.
    {{"MusicON", "MusicOFF"}, 0, 0, 0, 1, true, true, true},
};

TEST_F(SoundManagerTest, TogglesWriteTheirChoiceAndApplyItAtOnce) {
  for (const auto& c : kToggles) {
    SCOPED_TRACE(std::string(c.actions[0]) + (c.actions[1] ? std::string(" ") + c.actions[1] : ""));
    // Settings outlive a scene replacement within one engine, so without this each row would start
    // from the choices of the row before.
    for (const char* key : {"Sound", "SoundOff", "music", "musicON", "musicOff"})
      prefs().delete_key(key);
    SoundManager* sound = open_scene("MainMenu");
    for (const char* action : c.actions)
      if (action) {
        // An action that cannot be called ends the test here, as the checks below would say
        // nothing about it.
        ASSERT_TRUE(call_action(sound->game_object(), "SoundManager", action, {}));
      }
    EXPECT_EQ(prefs().get_int("Sound"), c.sound);
    EXPECT_EQ(prefs().get_int("SoundOff"), c.sound_off);
    EXPECT_EQ(prefs().get_int("music"), c.music);
    EXPECT_EQ(prefs().get_int("musicON", -1), c.music_on);
    EXPECT_EQ(shown(sound->soundOnbtn), c.effects_shown_on);
    EXPECT_EQ(shown(sound->soundOff), !c.effects_shown_on);
    EXPECT_EQ(shown(sound->MusicONbtn), c.music_shown_on);
    EXPECT_EQ(shown(sound->MusicOff), !c.music_shown_on);
    EXPECT_EQ(playing(sound->General_GamePlaySound), c.music_playing);
  }
}

TEST_F(SoundManagerTest, MutedMusicStaysStoppedInTheNextSceneAndUnmutingRestartsIt) {
  SoundManager* menu = open_scene("MainMenu");
  menu->MusicON();
  // A new scene means a new manager with its own music source, so the mute can reach it only
  // through the stored settings.
  SoundManager* level = open_scene("GamePlay1", {.toggles = false});
  EXPECT_EQ(SoundManager::instance.get(), level);
  seconds(0.5f);
  EXPECT_FALSE(playing(level->General_GamePlaySound));

  level->MusicOFF();
  EXPECT_TRUE(playing(level->General_GamePlaySound));
  seconds(1.0f);
  // Makes sure the music is well under way, since otherwise the small position after the restart
  // would prove nothing.
  ASSERT_GT(level->General_GamePlaySound->time(), 0.9f);
  level->MusicOFF();  // from the beginning, even while it plays
  EXPECT_LT(level->General_GamePlaySound->time(), 0.05f);

  // "musicON" stays 1 from the earlier mute; the music still starts in the next scene.
  ASSERT_EQ(prefs().get_int("musicON"), 1);
  SoundManager* menu_again = open_scene("MainMenu");
  // If the start looked at "musicON" instead of "music", the leftover 1 would keep this scene
  // silent.
  EXPECT_TRUE(playing(menu_again->General_GamePlaySound));
}

TEST_F(SoundManagerTest, ALevelSceneWithoutTogglesStillAppliesTheChoices) {
  prefs().set_int("Sound", 1);
  SoundManager* sound = open_scene("GamePlay1", {.toggles = false});
  EXPECT_EQ(prefs().get_int("SoundOff"), 1);
  // Only the effects were muted, so the music still plays.
  EXPECT_TRUE(playing(sound->General_GamePlaySound));
  EXPECT_EQ(warnings(), 0);
}

TEST_F(SoundManagerTest, ADestroyedToggleIsLoggedAndTheRestStillRuns) {
  SoundManager* sound = open_scene("MainMenu");
  engine.destroy(sound->soundOnbtn.get());
  // The frame carries out the destruction, and clearing the log afterwards leaves only what
  // SoundON() reports.
  engine.frame(kFrame);
  log::clear_capture();
  sound->SoundON();
  EXPECT_EQ(prefs().get_int("SoundOff"), 1);
  // The missing button does not stop the other toggle from being shown, and it costs exactly one
  // warning.
  EXPECT_TRUE(shown(sound->soundOff));
  EXPECT_EQ(warnings(), 1);
}

TEST_F(SoundManagerTest, ASceneWithoutAMusicSourceIsLoggedAndGoesOn) {
  prefs().set_int("Sound", 1);
  open_scene("MainMenu", {.sources = false});
  // The copy of the effects choice is still written although there is no music source to start.
  EXPECT_EQ(prefs().get_int("SoundOff"), 1);
  EXPECT_EQ(prefs().get_int("musicOff", -1), 0);
  EXPECT_GE(warnings(), 1);
  // The scene's first frame ran through to its end despite the missing source.
  EXPECT_EQ(engine.frame_index(), 1u);
}

}  // namespace
}  // namespace gallows::sound_test
