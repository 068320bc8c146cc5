/*
 * Checks particle systems, text labels drawn for one frame, and the bounds of a line's points.
 * Most particle tests run frames of 0.1 s and read back time, play state or particle count. They
 * rely on MediaTest having used up the engine's first frame, so that thirty such frames really
 * make three seconds.
 */
#include <gtest/gtest.h>

#include "platform/render/labels.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

class EffectsTest : public MediaTest {
 protected:
  ParticleSystem& particles(const std::string& name, Transform* parent = nullptr) {
    return *engine.create_object(name, parent)->add_component<ParticleSystem>();
  }
};

TEST_F(EffectsTest, AParticleSystemRestartsEachTimeItsObjectIsSwitchedOn) {
  ParticleSystem& p = particles("Sparks");
  EXPECT_TRUE(p.is_playing());
  frames(30, 0.1f);
  EXPECT_NEAR(p.time(), 3.0f, 1e-3);
  p.game_object().set_active(false);
  EXPECT_FALSE(p.is_playing());
  p.game_object().set_active(true);
  EXPECT_TRUE(p.is_playing());
  // Switching on starts again from zero and does not carry on from the 3 s reached before.
  EXPECT_FLOAT_EQ(p.time(), 0);
}

TEST_F(EffectsTest, ParticlesAdvanceByGameTime) {
  ParticleSystem& p = particles("Smoke");
  engine.set_time_scale(0.5f);
  frames(10, 0.1f);
  // Ten frames of 0.1 s at half speed make 0.5 s. With the scale at zero the next ten add nothing.
  EXPECT_NEAR(p.time(), 0.5f, 1e-3);
  engine.set_time_scale(0);
  frames(10, 0.1f);
  EXPECT_NEAR(p.time(), 0.5f, 1e-3);
}

TEST_F(EffectsTest, AOneShotStopsPlayingAfterItsDurationAndItsParticlesDieOut) {
  ParticleSystem& p = particles("Burst");
  p.looping = false;
  p.duration = 1;
  p.start_lifetime = 0.5f;
  p.rate_over_time = 100;
  // The system has been playing since it was added, so it is stopped and started again to run from
  // zero with the settings above.
  p.Stop();
  p.Play();
  frames(9, 0.1f);
  EXPECT_TRUE(p.is_playing());
  // At 0.9 s, 90 particles have been born at 100 a second, but only those from the last 0.5 s
  // still live.
  EXPECT_EQ(p.particle_count(), 50);
  // 1.1 s is past the duration, so no more are born, yet the late ones live on until about 1.5 s.
  frames(2, 0.1f);
  EXPECT_FALSE(p.is_playing());
  EXPECT_TRUE(p.is_alive());
  frames(6, 0.1f);
  EXPECT_FALSE(p.is_alive());
  EXPECT_EQ(p.particle_count(), 0);
}

TEST_F(EffectsTest, PlayAndStopReachTheSystemsBelow) {
  ParticleSystem& root = particles("Fire");
  ParticleSystem& child = particles("Embers", &root.game_object().transform());
  root.Stop();
  EXPECT_FALSE(child.is_playing());
  frames(3, 0.1f);
  root.Play();
  EXPECT_TRUE(child.is_playing());
  EXPECT_FLOAT_EQ(child.time(), 0);

  root.Pause();
  frames(3, 0.1f);
  EXPECT_FALSE(child.is_playing());
  EXPECT_FLOAT_EQ(child.time(), 0);
  root.Play();  // resumes where it was
  frames(1, 0.1f);
  EXPECT_NEAR(child.time(), 0.1f, 1e-4);
}

// Draws a label from its frame step.
class LabelMaker : public Component {
 public:
  // The counter goes up before the text is built, so after a frame n matches the label on show.
  void update() override { draw_label(10, 10, 400, 40, "frame " + std::to_string(++n)); }
  int n = 0;
};

TEST_F(EffectsTest, LabelsOfAFrameAreDrawnAfterItAndGoneAfterTheNext) {
  auto* maker = engine.create_object("Fps")->add_component<LabelMaker>();
  Labels* labels = engine.subsystem<Labels>();
  ASSERT_NE(labels, nullptr);
  frames(2);
  ASSERT_EQ(labels->drawn().size(), 1u) << "only the last frame's label";
  EXPECT_EQ(labels->drawn()[0].text, "frame " + std::to_string(maker->n));
  EXPECT_FLOAT_EQ(labels->drawn()[0].width, 400);
  maker->set_enabled(false);
  frames(1);
  EXPECT_TRUE(labels->drawn().empty());
}

TEST_F(EffectsTest, ALineRendererRefusesPointsOutsideItsList) {
  auto* line = engine.create_object("Wire")->add_component<LineRenderer>();
  line->set_position_count(2);
  line->SetPosition(1, {1, 2, 0});
  EXPECT_EQ(line->GetPosition(1), (Vec3{1, 2, 0}));
  // With a count of 2 the valid indexes are 0 and 1, so 2 is the first one refused.
  EXPECT_THROW(line->SetPosition(2, {0, 0, 0}), IndexOutOfRange);
  EXPECT_THROW(line->GetPosition(-1), IndexOutOfRange);
  // A negative count is taken as zero and does not throw.
  line->set_position_count(-3);
  EXPECT_EQ(line->position_count(), 0);
}

}  // namespace
}  // namespace gallows::testing
