#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/render/asset_reader.h"

namespace gallows::sound_test {
namespace {

// The sounds docs/game-audio-analytics.md tells the scenes to use, with the length each
// must at least have to be heard as intended (music loops, so a second is plenty).
struct GameSound {
  const char* name;
  float at_least;
};

const GameSound kGameSounds[] = {
    {"music_menu", 1},       {"music_level", 1},       {"alarm", 0.5f},
    {"buzz_wrong", 0.1f},    {"buzz_correct", 0.1f},   {"puzzle_complete", 0.1f},
    {"puzzle_failed", 0.1f}, {"enemy_die", 0.1f},      {"loading", 0.1f},
    {"neck_break", 0.1f},    {"level_complete", 0.1f}, {"level_failed", 0.1f},
    {"pick_up", 0.1f},       {"camera_beep", 0.1f},    {"click", 0.02f},
    {"impact", 0.1f},        {"music_tense", 1},       {"footstep", 0.05f},
    {"door_slide", 0.1f},
};

TEST(GameSounds, EverySoundOfTheScenesDecodes) {
  const char* assets = std::getenv("GALLOWS_ASSETS");
  ASSERT_NE(assets, nullptr);
  const std::filesystem::path dir(assets);
  for (const auto& sound : kGameSounds) {
    SCOPED_TRACE(sound.name);
    try {
      const AssetDocument doc = AssetDocument::open(dir, AudioClip::kAssetKind, sound.name);
      const auto clip = AudioClip::from_json(doc.root(), (dir / AudioClip::kAssetKind).string());
      ASSERT_TRUE(clip->samples);
      EXPECT_GE(clip->length(), sound.at_least);
    } catch (const AssetFormatError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
}  // namespace gallows::sound_test
