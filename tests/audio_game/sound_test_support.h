#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace gallows::sound_test {

// A silent clip of the given length, added to the sound catalog under `name`.
inline void add_clip(const std::string& name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  auto buffer = std::make_shared<SampleBuffer>();
  buffer->sample_rate = 8000;
  buffer->samples.assign(static_cast<size_t>(seconds * buffer->sample_rate), 0);
  clip->samples = std::move(buffer);
  AssetLibrary::instance().add(AudioClip::kAssetKind, clip);
}

// What a scene's sound manager is given: the settings-screen toggles (the menu has them)
// and its audio sources.
struct Options {
  bool toggles = true;
  bool sources = true;
};

// A scene's sound manager as the scenes carry it: a source per field on a child object,
// the music looping, nothing playing on its own; and, on the menu, the four toggles.
class SoundTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SoundTest() {
    log::set_console(false);
    log::clear_capture();
    add_clip("sound_test_effect", 0.5);
    add_clip("sound_test_music", 2.0);
  }
  ~SoundTest() override { log::set_console(true); }

  SoundManager* add_manager(Options options) {
    GameObject* object = engine.create_object("SoundManager");
    auto* manager = object->add_component<SoundManager>();
    if (options.sources) {
      for (const auto& named : SoundManager::sources()) {
        GameObject* child = engine.create_object(named.name, &object->transform());
        auto* source = child->add_component<AudioSource>();
        source->play_on_awake = false;
        const bool music = named.field == &SoundManager::General_GamePlaySound;
        source->clip = AssetRef<AudioClip>(music ? "sound_test_music" : "sound_test_effect");
        source->set_loop(music);
        manager->*named.field = source;
      }
    }
    if (options.toggles) {
      manager->MusicOff = engine.create_object("MusicOff");
      manager->soundOff = engine.create_object("soundOff");
      manager->MusicONbtn = engine.create_object("MusicONbtn");
      manager->soundOnbtn = engine.create_object("soundOnbtn");
    }
    return manager;
  }

  // Replaces the scene the way a scene load does and runs one frame.
  SoundManager* open_scene(const std::string& name, Options options = {}) {
    SoundManager* manager = nullptr;
    engine.begin_scene_replacement(name, 0, "");
    engine.suspend_activation();
    manager = add_manager(options);
    engine.resume_activation();
    engine.finish_scene_replacement();
    engine.frame(kFrame);
    return manager;
  }

  void seconds(float real_seconds) {
    for (float t = 0; t < real_seconds; t += kFrame) engine.frame(kFrame);
  }

  static bool shown(const Ref<GameObject>& object) { return object->active_self(); }
  static bool playing(const Ref<AudioSource>& source) { return source->is_playing(); }

  int warnings() const {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.level != LogLevel::kInfo) ++n;
    return n;
  }

  Engine engine{EngineOptions{}};
};

}  // namespace gallows::sound_test
