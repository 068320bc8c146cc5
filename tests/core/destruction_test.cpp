/*
 * Checks when a destroyed object or component really goes and what can still be seen of it until
 * then. A destroy call only schedules the end: the target stops taking part at once, but
 * references to it stay valid until the frame finishes, so the tests run a frame before they
 * expect them to be empty. Delays are counted in frames of 1/60 s of game time. The Recorder's
 * journal shows that disable and destroy hooks run once, and the log capture shows what happens to
 * a hook that uses a dead reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gallows::testing {
namespace {

using ::testing::ElementsAre;

class DestructionTest : public EngineTest {
 protected:
  DestructionTest() { Journal::clear(); }
  std::vector<std::string>& journal() { return Journal::entries(); }
};

TEST_F(DestructionTest, TakesEffectAtTheEndOfTheFrameButSilencesTheObjectAtOnce) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    void update() override {
      if (victim) Engine::current().destroy(victim);
      // Forgotten at once, since the raw pointer would dangle after this frame and be used again
      // in the next.
      victim = nullptr;
    }
  };
  GameObject* a = engine.create_object("A");
  auto* killer = a->add_component<Killer>();
  GameObject* b = engine.create_object("B");
  b->add_component<Recorder>();
  Ref<GameObject> ref = b;
  // Lets B start and update once, so that the entries after the clear belong to its destruction
  // alone.
  frames(1);
  journal().clear();
  killer->victim = b;
  frames(1);
  // B's frame step comes after A's in hierarchy order, yet it no longer runs.
  EXPECT_THAT(journal(), ElementsAre("B.disable", "B.destroy"));
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.find("B"), nullptr);
}

TEST_F(DestructionTest, RefsToDestroyedTargetsReadEmptyAndThrowWhenDereferenced) {
  GameObject* o = engine.create_object("O");
  Ref<GameObject> object_ref = o;
  Ref<Recorder> component_ref = o->add_component<Recorder>();
  engine.destroy(o);
  EXPECT_TRUE(object_ref);  // still there until the end of the frame
  frames(1);
  EXPECT_FALSE(object_ref);
  // The component went with its object, though only the object was destroyed.
  EXPECT_FALSE(component_ref);
  EXPECT_EQ(component_ref.get(), nullptr);
  EXPECT_THROW(object_ref->name(), MissingReference);
  EXPECT_THROW((void)*component_ref, MissingReference);
  // A new object in the reused slot is not what the old handle names.
  GameObject* newcomer = engine.create_object("New");
  EXPECT_FALSE(object_ref);
  // The stale handle also compares unequal to a reference to the newcomer, so identity does not
  // rest on the slot alone.
  EXPECT_NE(object_ref, Ref<GameObject>(newcomer));
  // A reference that was never set throws the same error as one whose target is gone.
  EXPECT_THROW(Ref<GameObject>()->name(), MissingReference);
}

TEST_F(DestructionTest, AMissingReferenceInAHookLogsOneErrorAndTheGameGoesOn) {
  struct Follower : Component {
    Ref<GameObject> target;
    int steps = 0;
    void update() override {
      // Counted before the reference is used, so that steps cut short by the exception count too.
      ++steps;
      target->transform().set_position({1, 0, 0});
    }
  };
  GameObject* o = engine.create_object("Follower");
  auto* follower = o->add_component<Follower>();
  auto* other = engine.create_object("Other")->add_component<Recorder>();
  follower->target = engine.create_object("Target");
  engine.destroy(follower->target.get());
  // The target lives until the end of the first frame, so that step succeeds. The second and third
  // throw, which makes three steps but two errors, one for each failed call.
  frames(3);
  EXPECT_EQ(follower->steps, 3);
  EXPECT_EQ(logged(LogLevel::kError, "Follower.update on 'Follower': missing reference"), 2);
  EXPECT_TRUE(other->is_active_and_enabled());
}

TEST_F(DestructionTest, HooksOfDyingObjectsCannotReviveThem) {
  struct Reviver : Component {
    void on_disable() override {
      game_object().set_active(true);
      set_enabled(true);
    }
  };
  GameObject* o = engine.create_object("O");
  o->add_component<Reviver>();
  // Shares the object with the Reviver, so a revival would show up as a second "O.enable" in the
  // journal.
  o->add_component<Recorder>();
  engine.destroy(o);
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("O.awake", "O.enable", "O.disable", "O.destroy"));
}

// One second is 60 frames of 1/60 s, so the object is still there after 59 and gone after one
// more. For P the second call shortens the wait to 0.5 s, which is 30 frames.
TEST_F(DestructionTest, DelayedDestructionCountsGameTimeAndTheEarliestDeadlineWins) {
  GameObject* o = engine.create_object("O");
  Ref<GameObject> ref = o;
  engine.destroy(o, 1.0f);
  engine.destroy(o, 5.0f);  // later: changes nothing
  frames(59);
  EXPECT_TRUE(ref);
  frames(1);
  EXPECT_FALSE(ref);

  GameObject* p = engine.create_object("P");
  ref = p;
  engine.destroy(p, 2.0f);
  engine.destroy(p, 0.5f);  // earlier: wins
  frames(30);
  EXPECT_FALSE(ref);
}

TEST_F(DestructionTest, DelayedDestructionWaitsWhileTheGameIsStopped) {
  GameObject* o = engine.create_object("O");
  Ref<GameObject> ref = o;
  engine.destroy(o, 0.5f);
  engine.set_time_scale(0);
  // Two seconds of frames pass, four times the delay, but at time scale 0 none of it counts.
  // Afterwards the full 30 frames are still needed.
  frames(120);
  EXPECT_TRUE(ref);
  engine.set_time_scale(1);
  frames(30);
  EXPECT_FALSE(ref);
}

TEST_F(DestructionTest, DestroyingTwiceOrWhatIsGoneDoesNothing) {
  GameObject* parent = engine.create_object("P");
  GameObject* child = engine.create_object("C", &parent->transform());
  child->add_component<Recorder>();
  // The child is named twice directly and once through its parent, yet its disable and destroy
  // hooks run once.
  engine.destroy(child);
  engine.destroy(parent);
  engine.destroy(child);
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("C.awake", "C.enable", "C.disable", "C.destroy"));
  EXPECT_EQ(engine.object_count(), 0u);
}

TEST_F(DestructionTest, ADestroyedComponentLeavesItsObject) {
  GameObject* o = engine.create_object("O");
  auto* r = o->add_component<Recorder>();
  Ref<Recorder> ref = r;
  engine.destroy(r);
  // No frame has run yet: a lookup on the object already skips a component that is due to be
  // destroyed.
  EXPECT_EQ(o->get_component<Recorder>(), nullptr);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->components().size(), 1u);  // just the Transform
  EXPECT_THAT(journal(), ElementsAre("O.awake", "O.enable", "O.disable", "O.destroy"));
}

TEST_F(DestructionTest, CopiesOfATemplateStandAtTheGivenPosition) {
  GameObject* original = engine.create_object("Crate");
  original->set_tag("Loot");
  GameObject* lid = engine.create_object("Lid", &original->transform());
  lid->transform().set_local_position({0, 1, 0});
  original->add_component<Recorder>();
  // The position is given to the copy's root. The lid keeps its local offset of (0, 1, 0), so it
  // ends up at (5, 1, 0) in the world.
  GameObject* copy = engine.instantiate(*original, {5, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->tag(), "Loot");
  ASSERT_EQ(copy->transform().child_count(), 1);
  const Vec3 lid_position = copy->transform().child(0).position();
  EXPECT_FLOAT_EQ(lid_position.x, 5);
  EXPECT_FLOAT_EQ(lid_position.y, 1);
  // The only valid index is 0, so 1 is the first that must be refused.
  EXPECT_THROW(copy->transform().child(1), IndexOutOfRange);
}

}  // namespace
}  // namespace gallows::testing
