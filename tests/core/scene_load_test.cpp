/*
 * Checks when a requested scene takes over from the old one and what ends with it. The fixture
 * registers two scene files as a build list, so a scene can be asked for by name or by position.
 * The counting component is not added by any test here; its instances come in with the loaded
 * scenes, and its totals are static so that they can be read after a scene has gone. The tests
 * then issue immediate and asynchronous loads from three places, between frames, inside a frame
 * hook and inside a guarded call, and compare the active scene right after the request with the
 * one found later.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/data/type_builder.h"

namespace gallows::testing {

// Counts its frame steps in a journal that outlives it, and runs a long sequence.
class CoreFrameCounter : public Component {
 public:
  // Shared by the instances of both scenes and by the tests, so the fixture's constructor sets
  // both totals back to zero.
  static inline int frames_seen = 0;
  static inline int sequence_steps = 0;
  void start() override { start_sequence(tick(), "tick"); }
  void update() override { ++frames_seen; }
  Sequence tick() {
    for (;;) {
      // The wait comes before the count, so starting the sequence adds nothing; a step is counted
      // only when a later frame resumes it.
      co_await next_frame();
      ++sequence_steps;
    }
  }
};

GALLOWS_REGISTER(CoreFrameCounter) {}

namespace {

class SceneLoadTest : public EngineTest {
 protected:
  SceneLoadTest() {
    const std::string dir = std::string(GALLOWS_TEST_FIXTURES) + "/core/";
    engine.scenes().set_build_list(
        {{"First", dir + "first.json"}, {"Second", dir + "second.json"}});
    CoreFrameCounter::frames_seen = 0;
    CoreFrameCounter::sequence_steps = 0;
  }
};

TEST_F(SceneLoadTest, ImmediateLoadsBetweenFramesHappenAtOnce) {
  ASSERT_TRUE(engine.scenes().load("First"));
  EXPECT_EQ(engine.scenes().active_scene_name(), "First");
  EXPECT_EQ(engine.scenes().active_scene_index(), 0);
  ASSERT_NE(engine.find("Counter"), nullptr);
  // Positions count from zero in build list order, so 1 is "Second".
  ASSERT_TRUE(engine.scenes().load(1));
  EXPECT_EQ(engine.scenes().active_scene_name(), "Second");
  EXPECT_EQ(engine.find("Counter"), nullptr);
  // A name that is not listed and a position past the two entries are both refused with false.
  EXPECT_FALSE(engine.scenes().load("Nowhere"));
  EXPECT_FALSE(engine.scenes().load(7));
}

TEST_F(SceneLoadTest, AsyncProgressRisesByFramesHoldsAtNineTenthsAndTheOldSceneRunsUntilThen) {
  engine.scenes().load("First");
  engine.set_time_scale(0);  // progress does not depend on the time scale
  auto load = engine.scenes().load_async("Second");
  ASSERT_NE(load, nullptr);
  std::vector<float> progress;
  int frames_in_first = 0;
  // The limit of 50 samples turns a load that never finishes into a failed assertion below instead
  // of an endless loop.
  while (!load->is_done() && progress.size() < 50) {
    frames(1);
    progress.push_back(load->progress());
    // Sampled after the frame, so the frame that activates "Second" is not counted here although
    // the old counter still updated in it. With five frames in all, this reaches 4 and frames_seen
    // reaches 5.
    if (engine.scenes().active_scene_name() == "First") ++frames_in_first;
  }
  ASSERT_TRUE(load->is_done());
  EXPECT_EQ(engine.scenes().active_scene_name(), "Second");
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  // The last sample is taken after activation and the one before it while the load was held, so
  // the load must span at least two frames.
  EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
  for (size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  // The old scene ran every frame up to the activation, the activating frame included.
  EXPECT_EQ(CoreFrameCounter::frames_seen, frames_in_first + 1);
  EXPECT_NE(engine.find("Arrival"), nullptr);
}

TEST_F(SceneLoadTest, ALoadRequestedWhileAnotherIsPendingIsIgnored) {
  engine.scenes().load("First");
  auto load = engine.scenes().load_async("Second");
  EXPECT_EQ(engine.scenes().load_async("First"), nullptr);
  EXPECT_FALSE(engine.scenes().load("First"));
  // Both refusals name the scene already pending, not the one asked for, which is why one text is
  // logged twice.
  EXPECT_EQ(logged(LogLevel::kWarning, "a load of 'Second' is already pending"), 2);
  frames(20);
  EXPECT_TRUE(load->is_done());
  EXPECT_EQ(engine.scenes().active_scene_name(), "Second");
}

TEST_F(SceneLoadTest, AnImmediateLoadDuringAFrameCompletesAtItsEnd) {
  // Static because a local struct cannot use the test's ordinary locals, and because the value is
  // read after the loader has been destroyed.
  static bool still_first = false;
  struct Loader : Component {
    void update() override {
      Engine::current().scenes().load("Second");
      still_first = Engine::current().scenes().active_scene_name() == "First";
    }
  };
  engine.scenes().load("First");
  auto* loader = engine.find("Counter")->add_component<Loader>();
  // The raw pointer dangles once "First" is gone; the Ref can still be asked whether its target
  // lives.
  Ref<Loader> ref = loader;
  frames(1);
  EXPECT_TRUE(still_first);
  EXPECT_FALSE(ref);  // went with the old scene
  EXPECT_EQ(engine.scenes().active_scene_name(), "Second");
}

TEST_F(SceneLoadTest, SequencesOfTheOldSceneEndWithIt) {
  engine.scenes().load("First");
  frames(3);
  const int before = CoreFrameCounter::sequence_steps;
  EXPECT_EQ(before, 3);
  engine.scenes().load("Second");
  // A sequence surviving from "First" would step beside the new one and give 9 in total instead of
  // 6.
  frames(3);
  // Only the new scene's counter steps now: one sequence, three frames.
  EXPECT_EQ(CoreFrameCounter::sequence_steps, before + 3);
}

}  // namespace
}  // namespace gallows::testing

namespace gallows::testing {
namespace {

TEST_F(SceneLoadTest, ALoadAskedForByGameCodeBetweenFramesWaitsUntilThatCodeReturns) {
  // Like a menu button that leaves the scene: the caller must outlive its own call.
  struct Leaver : Component {
    std::string seen_after_request;
    void Leave() {
      Engine::current().scenes().load("Second");
      seen_after_request = Engine::current().scenes().active_scene_name();
    }
  };
  engine.scenes().load("First");
  auto* leaver = engine.find("Counter")->add_component<Leaver>();
  std::string seen;
  // The same load called directly between frames switches at once. Inside guarded it is held back
  // until the callback returns, and it is complete when guarded itself returns, with no frame run.
  engine.guarded(*leaver, "Leave", [&] {
    leaver->Leave();
    // Copied out while the component still exists, since the load destroys it before the
    // expectations run.
    seen = leaver->seen_after_request;
  });
  EXPECT_EQ(seen, "First");
  EXPECT_EQ(engine.scenes().active_scene_name(), "Second");
  EXPECT_FALSE(engine.scenes().load_pending());
}

}  // namespace
}  // namespace gallows::testing
