#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

std::filesystem::path assets_dir() {
  if (const char* env = std::getenv("GALLOWS_ASSETS")) return env;
  return std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
}

class CatalogFilesTest : public MediaTest {};

// The game's own sounds and materials must all read; a typo in one would only show when
// the scene that uses it is opened. (Clips, controllers and timelines name component types
// of other modules, so the validate command checks those.)
TEST_F(CatalogFilesTest, EverySoundAndMaterialOfTheGameReads) {
  AssetLibrary::instance().set_root(assets_dir());
  int read = 0;
  for (const char* kind : {AudioClip::kAssetKind, Material::kAssetKind}) {
    const std::filesystem::path folder = assets_dir() / kind;
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      const std::string name = entry.path().stem().string();
      EXPECT_NE(AssetLibrary::instance().find(kind, name), nullptr) << kind << "/" << name;
      ++read;
    }
  }
  EXPECT_GT(read, 0) << "no catalog files found under " << assets_dir();
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

}  // namespace
}  // namespace gallows::testing
