#pragma once

#include <span>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/assets.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// The scene's audio: one looping music source and one source per sound effect, and the
// two persistent mute choices ("Sound" for the effects, "music" for the music, 1 = muted)
// with the settings-screen toggles that show them. Effects are played by whoever needs
// them through `instance`, and only while "SoundOff", the copy of "Sound" this manager
// keeps, is 0 (see effect_sounds.h).
//
// Levels may also give it a tense piece (`TenseMusic`): while a guard chases the player
// or the alarm runs, the music crossfades to it over `musicCrossfade` seconds of real
// time, and back once that is over. Muting the music silences both at once.
class SoundManager : public gallows::Component {
 public:
  static inline gallows::Ref<SoundManager> instance;

  gallows::Ref<gallows::Slider> Music;
  gallows::Ref<gallows::Slider> Sound;
  gallows::Ref<gallows::Text> Musictext;
  gallows::Ref<gallows::Text> soundtext;
  gallows::AssetRef<gallows::AudioClip> impact;

  gallows::Ref<gallows::GameObject> MusicOff;
  gallows::Ref<gallows::GameObject> soundOff;
  gallows::Ref<gallows::GameObject> MusicONbtn;
  gallows::Ref<gallows::GameObject> soundOnbtn;

  gallows::Ref<gallows::AudioSource> AlaramSound;
  gallows::Ref<gallows::AudioSource> General_GamePlaySound;
  gallows::Ref<gallows::AudioSource> buzz_Wrong_Puzzel;
  gallows::Ref<gallows::AudioSource> buzz_Correct_Puzzel;
  gallows::Ref<gallows::AudioSource> puzzelcomplete;
  gallows::Ref<gallows::AudioSource> EnemyDie;
  gallows::Ref<gallows::AudioSource> puzzelfailed;
  gallows::Ref<gallows::AudioSource> Loading;
  gallows::Ref<gallows::AudioSource> neckBreak;
  gallows::Ref<gallows::AudioSource> LevelComplete;
  gallows::Ref<gallows::AudioSource> LevelFailed;
  gallows::Ref<gallows::AudioSource> PickUpsound;
  gallows::Ref<gallows::AudioSource> CameraSound;
  gallows::Ref<gallows::AudioSource> Clicksound;
  gallows::Ref<gallows::AudioSource> TenseMusic;
  float musicCrossfade = 1.5f;

  void awake() override;
  void start() override;
  void update() override;

  // How far the music has gone over to the tense piece: 0 the plain music, 1 the tense.
  float tense_mix() const { return tense_mix_; }

  // Effects for UI buttons and animation events; each is silent while effects are muted.
  void BSound();
  void ButtonClickSound();
  void PickUpSoundPlay();
  void neckBreakSoundPlay();

  // The settings-screen toggles: each writes its choice, then applies it.
  void SoundON();
  void SoundOFF();
  void MusicON();
  void MusicOFF();

  void CheckSoundONOFF();
  void CheckMusicONOFF();

  // The audio-source fields, in declaration order, with the names scenes use for them.
  using SourceField = gallows::Ref<gallows::AudioSource> SoundManager::*;
  struct NamedSource {
    const char* name;
    SourceField field;
  };
  static std::span<const NamedSource> sources();
  static std::string_view name_of(SourceField field);

 private:
  bool tense_wanted() const;
  void apply_tense_mix();

  bool music_on_ = false;
  float tense_mix_ = 0;
  float music_volume_ = 1;  // the volumes the scene gave the two pieces
  float tense_volume_ = 1;
};
