// Footsteps count the ground a walker covers: a step each stride, none for being put
// somewhere far at once or for falling.
#include <gtest/gtest.h>

#include "audio/footsteps.h"
#include "sound_test_support.h"

namespace gallows::sound_test {
namespace {

class FootstepsTest : public SoundTest {
 protected:
  FootstepsTest() {
    walker = engine.create_object("Guard");
    walker->set_active(false);
    feet = walker->add_component<Footsteps>();
    feet->source = walker->add_component<AudioSource>();
    feet->source->play_on_awake = false;
    feet->source->clip = AssetRef<AudioClip>("sound_test_effect");
    walker->set_active(true);
    engine.frame(kFrame);
  }
  // Moves the walker by `step` every frame, `count` times.
  void move(const Vec3& step, int count) {
    for (int i = 0; i < count; ++i) {
      walker->transform().set_position(walker->transform().position() + step);
      engine.frame(kFrame);
    }
  }
  GameObject* walker = nullptr;
  Footsteps* feet = nullptr;
};

TEST_F(FootstepsTest, AStepEachStrideOverTheGroundOnly) {
  struct Case {
    const char* what;
    Vec3 per_frame;
    int frames;
    int steps;
  };
  // The stride is 0.8 m.
  const Case cases[] = {
      {"walking 2 m", {0.05f, 0, 0}, 40, 2},
      {"walking 2 m across a slope", {0, 0.02f, 0.05f}, 40, 2},
      {"falling 5 m", {0, -0.1f, 0}, 50, 0},
      {"put 10 m away at once", {10, 0, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = feet->steps();
    move(c.per_frame, c.frames);
    EXPECT_EQ(feet->steps() - before, c.steps);
  }
  EXPECT_FALSE(feet->source->is_playing()) << "the last step has died away";
  move({0, 0, 0.1f}, 9);
  EXPECT_TRUE(feet->source->is_playing()) << "another stride, another step";
  EXPECT_FLOAT_EQ(feet->source->volume(), feet->volume) << "a guard never crouches";
}

}  // namespace
}  // namespace gallows::sound_test
