/*
 * Applies the saved mute choices to the settings toggles and the music, and fades between the
 * plain music and the tense piece. start() records the scene's volumes and applies both choices;
 * from then on update() moves tense_mix_ towards 0 or 1, and apply_tense_mix() turns it into two
 * volumes. CheckMusicONOFF sets music_on_, and while that is false tense_wanted() refuses the
 * tense piece. The effect actions only pass a source field to play_effect_of.
 */
#include "audio/sound_manager.h"

#include <algorithm>
#include <array>

#include "audio/effect_sounds.h"
#include "audio/tension.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace {

// One table feeds the registration, sources() and name_of(), so a new effect source needs a row
// here and the count raised with it; a count above the number of rows would leave entries with a
// null name. TenseMusic is registered apart and is not in the table.
constexpr std::array<SoundManager::NamedSource, 14> kSources{{
    {"AlaramSound", &SoundManager::AlaramSound},
    {"General_GamePlaySound", &SoundManager::General_GamePlaySound},
    {"buzz_Wrong_Puzzel", &SoundManager::buzz_Wrong_Puzzel},
    {"buzz_Correct_Puzzel", &SoundManager::buzz_Correct_Puzzel},
    {"puzzelcomplete", &SoundManager::puzzelcomplete},
    {"EnemyDie", &SoundManager::EnemyDie},
    {"puzzelfailed", &SoundManager::puzzelfailed},
    {"Loading", &SoundManager::Loading},
    {"neckBreak", &SoundManager::neckBreak},
    {"LevelComplete", &SoundManager::LevelComplete},
    {"LevelFailed", &SoundManager::LevelFailed},
    {"PickUpsound", &SoundManager::PickUpsound},
    {"CameraSound", &SoundManager::CameraSound},
    {"Clicksound", &SoundManager::Clicksound},
}};

// The toggle objects live on the menu's settings screen; a level scene has none, which
// is not a fault. One that was set and has since gone is worth a line in the log.
void show(const gallows::Ref<gallows::GameObject>& toggle, const char* name, bool shown) {
  if (gallows::GameObject* object = toggle.get()) {
    object->set_active(shown);
  } else if (toggle.was_set()) {
    gallows::log::warn("SoundManager: the toggle object {} has been destroyed", name);
  }
}

}  // namespace

GALLOWS_REGISTER(SoundManager) {
  type.field("instance", &SoundManager::instance)
      .field("Music", &SoundManager::Music)
      .field("Sound", &SoundManager::Sound)
      .field("Musictext", &SoundManager::Musictext)
      .field("soundtext", &SoundManager::soundtext)
      .field("impact", &SoundManager::impact)
      .field("MusicOff", &SoundManager::MusicOff)
      .field("soundOff", &SoundManager::soundOff)
      .field("MusicONbtn", &SoundManager::MusicONbtn)
      .field("soundOnbtn", &SoundManager::soundOnbtn);
  for (const auto& source : kSources) type.field(source.name, source.field);
  type.field("TenseMusic", &SoundManager::TenseMusic)
      .field("musicCrossfade", &SoundManager::musicCrossfade)
      .read_only("tenseMix", &SoundManager::tense_mix);
  type.action("BSound", &SoundManager::BSound)
      .action("ButtonClickSound", &SoundManager::ButtonClickSound)
      .action("PickUpSoundPlay", &SoundManager::PickUpSoundPlay)
      .action("neckBreakSoundPlay", &SoundManager::neckBreakSoundPlay)
      .action("SoundON", &SoundManager::SoundON)
      .action("SoundOFF", &SoundManager::SoundOFF)
      .action("MusicON", &SoundManager::MusicON)
      .action("MusicOFF", &SoundManager::MusicOFF)
      .action("CheckSoundONOFF", &SoundManager::CheckSoundONOFF)
      .action("CheckMusicONOFF", &SoundManager::CheckMusicONOFF);
}

std::span<const SoundManager::NamedSource> SoundManager::sources() {
  return kSources;
}

// Compares member pointers, so a field is named even when no source is assigned to it.
std::string_view SoundManager::name_of(SourceField field) {
  for (const auto& source : kSources)
    if (source.field == field) return source.name;
  return "an audio source";
}

void SoundManager::awake() {
  instance = this;
}

void SoundManager::start() {
  // The volumes are read before CheckMusicONOFF, whose muted branch writes volumes computed from
  // them. Read afterwards, a scene volume of 0.6 would already have been replaced by the default
  // 1.
  if (const gallows::AudioSource* music = General_GamePlaySound.get())
    music_volume_ = music->volume();
  if (const gallows::AudioSource* tense = TenseMusic.get()) tense_volume_ = tense->volume();
  CheckSoundONOFF();
  CheckMusicONOFF();
  if (gallows::prefs().get_int("musicON") == 0) {
    gallows::AudioSource* music = General_GamePlaySound.get();
    if (music && !music->is_playing()) music->Play();
  }
}

void SoundManager::CheckSoundONOFF() {
  if (gallows::prefs().get_int("Sound") != 0) {
    show(soundOff, "soundOff", true);
    show(soundOnbtn, "soundOnbtn", false);
    gallows::prefs().set_int("SoundOff", 1);
  } else {
    show(soundOff, "soundOff", false);
    show(soundOnbtn, "soundOnbtn", true);
    gallows::prefs().set_int("SoundOff", 0);
  }
}

void SoundManager::CheckMusicONOFF() {
  gallows::AudioSource* music = General_GamePlaySound.get();
  if (!music)
    gallows::log::warn("SoundManager on '{}': General_GamePlaySound is not set",
                       game_object().path());
  music_on_ = gallows::prefs().get_int("music") == 0;
  if (!music_on_) {
    if (music) music->Stop();
    if (gallows::AudioSource* tense = TenseMusic.get()) tense->Stop();
    // Dropping the mix to 0 at once skips the fade and puts the plain music back at its full scene
    // volume for when it next plays. With music_on_ false the target is 0 as well, so update() has
    // nothing left to do.
    tense_mix_ = 0;
    apply_tense_mix();
    show(MusicOff, "MusicOff", true);
    show(MusicONbtn, "MusicONbtn", false);
    gallows::prefs().set_int("musicON", 1);
  } else {
    if (music) music->Play();
    show(MusicOff, "MusicOff", false);
    show(MusicONbtn, "MusicONbtn", true);
    gallows::prefs().set_int("musicOff", 0);
  }
}

// An unset alarm source counts as silent. guards_chasing() also prunes its list, and that happens
// only when the music is on and the alarm is not playing.
bool SoundManager::tense_wanted() const {
  if (!music_on_) return false;
  const gallows::AudioSource* alarm = AlaramSound.get();
  return (alarm && alarm->is_playing()) || game::tension::guards_chasing();
}

void SoundManager::update() {
  gallows::AudioSource* tense = TenseMusic.get();
  if (!tense) return;
  const float target = tense_wanted() ? 1.0f : 0.0f;
  // The exact comparison works because the clamping below lands on precisely 0 or 1.
  if (tense_mix_ == target) return;
  // Real time: a paused level (time scale 0.01) or a finished one (0) still fades.
  const float step = musicCrossfade > 0
                         ? game_object().engine().time().unscaled_delta_time / musicCrossfade
                         : 1.0f;
  // With a crossfade of 1.5 s, a frame of 0.03 s steps 0.02, so a full fade takes about 50 frames.
  // A crossfade of 0 or less makes the step 1 and switches in a single frame. If the target flips
  // half-way, the mix turns back from where it stands.
  tense_mix_ = target > tense_mix_ ? std::min(target, tense_mix_ + step)
                                   : std::max(target, tense_mix_ - step);
  apply_tense_mix();  // before the tense piece starts, so it starts quiet
  if (tense_mix_ > 0 && !tense->is_playing()) tense->Play();
  // Reached once per fade-out, on the frame the mix arrives at 0; later frames return early above.
  if (tense_mix_ <= 0) tense->Stop();
}

void SoundManager::apply_tense_mix() {
  if (gallows::AudioSource* music = General_GamePlaySound.get())
    music->set_volume(music_volume_ * (1 - tense_mix_));
  if (gallows::AudioSource* tense = TenseMusic.get()) tense->set_volume(tense_volume_ * tense_mix_);
}

// The 1 written here is the muted choice: CheckSoundONOFF then shows soundOff, hides soundOnbtn
// and copies 1 to "SoundOff".
void SoundManager::SoundON() {
  gallows::prefs().set_int("Sound", 1);
  CheckSoundONOFF();
}

void SoundManager::SoundOFF() {
  gallows::prefs().set_int("Sound", 0);
  CheckSoundONOFF();
}

void SoundManager::MusicON() {
  gallows::prefs().set_int("music", 1);
  CheckMusicONOFF();
}

void SoundManager::MusicOFF() {
  gallows::prefs().set_int("music", 0);
  CheckMusicONOFF();
}

void SoundManager::BSound() {
  game::play_effect_of(*this, &SoundManager::buzz_Correct_Puzzel);
}

void SoundManager::ButtonClickSound() {
  game::play_effect_of(*this, &SoundManager::Clicksound);
}

void SoundManager::PickUpSoundPlay() {
  game::play_effect_of(*this, &SoundManager::PickUpsound);
}

void SoundManager::neckBreakSoundPlay() {
  game::play_effect_of(*this, &SoundManager::neckBreak);
}
