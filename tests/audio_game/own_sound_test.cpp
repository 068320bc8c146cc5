// Things in the world that carry their own sound (a door, a camera's lens) play it where
// they stand, and only while effects are on.
#include <gtest/gtest.h>

#include "audio/effect_sounds.h"
#include "audio/own_sound.h"
#include "sound_test_support.h"

namespace gallows::sound_test {
namespace {

class OwnSoundTest : public SoundTest {
 protected:
  OwnSound* thing(bool with_source) {
    GameObject* o = engine.create_object("Lens");
    o->set_active(false);
    auto* own = o->add_component<OwnSound>();
    if (with_source) {
      auto* source = o->add_component<AudioSource>();
      source->play_on_awake = false;
      source->clip = AssetRef<AudioClip>("sound_test_effect");
    }
    o->set_active(true);
    return own;
  }
};

TEST_F(OwnSoundTest, PlaysItsOwnSourceOnlyWhileEffectsAreOn) {
  struct Case {
    const char* what;
    bool with_source;
    int sound_off;
    bool heard;
  };
  const Case cases[] = {
      {"effects on", true, 0, true},
      {"effects muted", true, 1, false},
      {"nothing to play: silent, and no fault", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.prefs().set_int("SoundOff", c.sound_off);
    OwnSound* own = thing(c.with_source);
    own->PlaySound();
    auto* source = own->game_object().get_component<AudioSource>();
    EXPECT_EQ(source && source->is_playing(), c.heard);
    EXPECT_EQ(game::play_own_sound(*own), c.heard);
  }
  EXPECT_EQ(warnings(), 0);
}

}  // namespace
}  // namespace gallows::sound_test
