#pragma once

// The persistent keys of the settings store and the numbering they carry. The names and
// values are the save data of every player, so they never change between versions.

namespace game::keys {

inline constexpr const char* kCurrentLevel = "CurrentLevel";
inline constexpr const char* kCurrentSubLevel = "CurrentSubLevel";
inline constexpr const char* kUnlockLevel = "unlockLevel";
inline constexpr const char* kUnlockSubLevel = "unlockSubLevel";
inline constexpr const char* kTotalCoin = "TotalCoin";
inline constexpr const char* kLevelLoot = "LevelLoot";
inline constexpr const char* kLevelScreen = "LevelScreen";
inline constexpr const char* kGotoMainMenu = "GotoMainMenu";
inline constexpr const char* kTutorialDone = "TutorialDone";
inline constexpr const char* kIfFistTime = "IfFistTime";
inline constexpr const char* kPTA = "PTA";
inline constexpr const char* kCurrentPrisoner = "CurrentPrisoner";
inline constexpr const char* kSaveByVideio = "SaveByVideio";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kSoundOff = "SoundOff";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kMusicON = "musicON";
inline constexpr const char* kMusicOff = "musicOff";
inline constexpr const char* kPlayOnceAnimation = "PlayOnceAnimation";

}  // namespace game::keys

namespace game::levels {

// Level 0 is the intro; days 1 to 10 are played, three missions each.
inline constexpr int kIntroLevel = 0;
inline constexpr int kLastLevel = 10;
inline constexpr int kSubLevelsPerLevel = 3;
inline constexpr int kLastSubLevel = 30;

// The mission slot (0, 1, 2) of a sub-level inside its day: sub-levels 1, 2, 3 of a day
// sit in slots 0, 1, 2; sub-level 0 (nothing chosen yet) lands in slot 2.
constexpr int mission_slot(int sub_level) {
  const int remainder =
      ((sub_level % kSubLevelsPerLevel) + kSubLevelsPerLevel) % kSubLevelsPerLevel;
  return remainder == 0 ? 2 : remainder - 1;
}

// Whether a sub-level is the last mission of its day (3, 6, ..., 30).
constexpr bool ends_its_level(int sub_level) {
  return sub_level >= kSubLevelsPerLevel && sub_level <= kLastSubLevel &&
         sub_level % kSubLevelsPerLevel == 0;
}

}  // namespace game::levels
