#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/data/assets.h"
#include "platform/data/type_builder.h"
#include "platform/render/asset_reader.h"

namespace gallows::testing {

// Adds a catalog entry from the JSON a file of that kind would hold.
template <class T>
T& add_asset(const std::string& name, const std::string& json) {
  const AssetDocument doc = AssetDocument::parse(json, name + ".json");
  std::shared_ptr<T> asset = T::from_json(doc.root());
  asset->name = name;
  T& added = *asset;
  AssetLibrary::instance().add(T::kAssetKind, asset);
  return added;
}

// A catalog sound of `seconds` of the synthesiser's default tone, for tests that play one.
inline void add_tone_clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  SynthDescriptor d;
  d.has_tone = true;
  d.length = seconds;
  clip->samples = std::make_shared<SampleBuffer>(synthesise(d));
  AssetLibrary::instance().add(AudioClip::kAssetKind, clip);
}

// The message a bad catalog entry is refused with.
template <class T>
std::string refusal(const std::string& json) {
  try {
    const AssetDocument doc = AssetDocument::parse(json, "entry.json");
    T::from_json(doc.root());
  } catch (const AssetFormatError& e) {
    return e.what();
  }
  return "(accepted)";
}

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the folder (creating folders on the way) and returns its path.
  std::filesystem::path write(const std::string& relative, const std::string& contents) const;

 private:
  std::filesystem::path path_;
};

// An engine with an empty asset catalog.
class MediaTest : public EngineTest {
 protected:
  MediaTest() {
    AssetLibrary::instance().clear();
    AssetLibrary::instance().set_root({});
    // The first frame always runs at the nominal frame time; get it out of the way so
    // the tests' own frames are as long as they say.
    engine.frame(1.0f / 60.0f);
  }
  ~MediaTest() override { AssetLibrary::instance().clear(); }

  // Reads a registered field of a component the way scenarios and the inspector do.
  static Value field(const Component& c, const std::string& name) {
    const FieldInfo* f = c.type().field(name);
    if (!f) return "(no field " + name + ")";
    return f->get(&c);
  }
};

// Records the actions that animation events and timeline signals call.
class MediaProbe : public Component {
 public:
  static std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
  }
  void Hit(int n) { calls().push_back(game_object().name() + ".Hit(" + std::to_string(n) + ")"); }
  void Mark() { calls().push_back(game_object().name() + ".Mark"); }
};

}  // namespace gallows::testing
