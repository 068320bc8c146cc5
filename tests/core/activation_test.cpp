/*
 * Drives an engine by hand and checks in which order, and at which moment, hooks run as scenes
 * load and as objects and components are switched on and off. Recorders append "object.hook" lines
 * to one static journal, and a test compares that list with the exact sequence it expects. The
 * journal is shared between tests, so the fixture empties it first, and a test empties it again
 * where set-up entries would get in the way. Small local components make changes from inside a
 * frame step, to show what the rest of that frame still does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gallows::testing {
namespace {

using ::testing::ElementsAre;

class ActivationTest : public EngineTest {
 protected:
  ActivationTest() { Journal::clear(); }
  std::vector<std::string>& journal() { return Journal::entries(); }
};

// Remembers the active scene seen at its first awake.
class SceneWatcher : public Component {
 public:
  // Static, so the test can read them without holding a pointer to the component made inside the
  // build callback.
  static inline std::string seen_name;
  static inline int seen_index = -1;
  void awake() override {
    seen_name = engine().scenes().active_scene_name();
    seen_index = engine().scenes().active_scene_index();
  }
};

// No frame is run after the load, so the start entries come from the load itself. Awake and enable
// stay paired for each object, parent before child, and the first start waits until the last
// object is enabled.
TEST_F(ActivationTest, SceneLoadWakesObjectByObjectThenStartsInTheSameOrder) {
  load_scene("Fixture", 4, [&] {
    GameObject* a = engine.create_object("A");
    a->add_component<SceneWatcher>();
    a->add_component<Recorder>();
    GameObject* child = engine.create_object("A1", &a->transform());
    child->add_component<Recorder>();
    engine.create_object("B")->add_component<Recorder>();
  });
  // The name and index are already those of the new scene during awake, because the load announces
  // them before it builds and holds the hooks back until the build is done.
  EXPECT_EQ(SceneWatcher::seen_name, "Fixture");
  EXPECT_EQ(SceneWatcher::seen_index, 4);
  EXPECT_THAT(journal(), ElementsAre("A.awake", "A.enable", "A1.awake", "A1.enable", "B.awake",
                                     "B.enable", "A.start", "A1.start", "B.start"));
}

TEST_F(ActivationTest, SetActiveRunsHooksInsideTheCallWithoutMerging) {
  GameObject* parent = engine.create_object("P");
  parent->add_component<Recorder>();
  GameObject* child = engine.create_object("C", &parent->transform());
  child->add_component<Recorder>();
  journal().clear();

  parent->set_active(false);
  EXPECT_THAT(journal(), ElementsAre("P.disable", "C.disable"));
  EXPECT_FALSE(child->active_in_hierarchy());
  // Only the parent's own flag changed; the child keeps its flag and so comes back with the
  // parent.
  EXPECT_TRUE(child->active_self());
  // No frame passes between these calls, yet off, on, off, on leaves four pairs of entries: a
  // switch that is undone at once still runs its hooks.
  parent->set_active(true);
  parent->set_active(false);
  parent->set_active(true);
  EXPECT_THAT(journal(), ElementsAre("P.disable", "C.disable", "P.enable", "C.enable", "P.disable",
                                     "C.disable", "P.enable", "C.enable"));
}

TEST_F(ActivationTest, AwakeRunsOnFirstActivationEvenWhenTheComponentIsDisabled) {
  GameObject* o = engine.create_object("O");
  o->set_active(false);
  auto* r = o->add_component<Recorder>();
  // Disabled while the object is still inactive, so no hook has run for it yet, not even awake.
  r->set_enabled(false);
  EXPECT_TRUE(journal().empty());
  o->set_active(true);
  // Awake needs only an active object; enable, start and update also need the component itself to
  // be enabled.
  EXPECT_THAT(journal(), ElementsAre("O.awake"));
  frames(2);
  EXPECT_THAT(journal(), ElementsAre("O.awake"));  // no start until enabled
  r->set_enabled(true);
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("O.awake", "O.enable", "O.start", "O.update"));
}

// A steps before B, so B's enable hook runs in the middle of the first frame. B's start and update
// still wait for the second frame, although B's turn had not come yet.
TEST_F(ActivationTest, ComponentEnabledDuringAFrameStartsAndStepsFromTheNextFrame) {
  // A component that switches another on from its frame step.
  struct Enabler : Component {
    Component* target = nullptr;
    void update() override {
      if (target && !target->enabled()) target->set_enabled(true);
    }
  };
  GameObject* a = engine.create_object("A");
  auto* enabler = a->add_component<Enabler>();
  GameObject* b = engine.create_object("B");
  auto* r = b->add_component<Recorder>();
  r->set_enabled(false);
  enabler->target = r;
  // Drops the entries that adding and disabling the Recorder left, so that only the switch made by
  // the frame step is seen.
  journal().clear();
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("B.enable"));
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("B.enable", "B.start", "B.update"));
}

TEST_F(ActivationTest, ComponentDisabledEarlierInAPhaseIsSkipped) {
  struct Disabler : Component {
    Component* target = nullptr;
    // Has no null check, so the target must be set before the first frame.
    void update() override { target->set_enabled(false); }
  };
  GameObject* a = engine.create_object("A");
  auto* disabler = a->add_component<Disabler>();
  auto* r = engine.create_object("B")->add_component<Recorder>();
  disabler->target = r;
  journal().clear();
  frames(1);
  // B's start ran before A's update, so it is in the list; B's update would have come after A's
  // and is missing.
  EXPECT_THAT(journal(), ElementsAre("B.start", "B.disable"));
}

// Objects are created as A, B, C and their Recorders added as B, C, A. The steps follow neither
// order but walk the tree: a parent, then its children in sibling order, then the next root.
TEST_F(ActivationTest, FrameStepsFollowHierarchyOrderAfterReparenting) {
  GameObject* a = engine.create_object("A");
  GameObject* b = engine.create_object("B");
  b->add_component<Recorder>();
  GameObject* c = engine.create_object("C", &a->transform());
  c->add_component<Recorder>();
  a->add_component<Recorder>();
  // Gets the start hooks out of the way, so that the next frame journals updates alone.
  frames(1);
  journal().clear();
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("A.update", "C.update", "B.update"));
  b->transform().set_parent(&a->transform());
  // Puts B before C among A's children, which the next frame's order must show.
  b->transform().set_sibling_index(0);
  journal().clear();
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("A.update", "B.update", "C.update"));
}

TEST_F(ActivationTest, AnExceptionInANestedHookEndsOnlyThatCall) {
  struct Throws : Component {
    void on_enable() override { throw EngineError("boom"); }
  };
  struct Outer : Component {
    Component* inner = nullptr;
    bool finished = false;
    void update() override {
      // The enable hook throws inside this call, but the engine catches it there, so control comes
      // back and the next line runs.
      inner->set_enabled(true);
      finished = true;
    }
  };
  GameObject* o = engine.create_object("O");
  auto* outer = o->add_component<Outer>();
  auto* inner = o->add_component<Throws>();
  inner->set_enabled(false);
  outer->inner = inner;
  // Adding the component already ran its throwing hook once; that error is dropped so that the
  // count below covers only the nested call.
  log::clear_capture();
  frames(1);
  EXPECT_TRUE(outer->finished);
  EXPECT_EQ(logged(LogLevel::kError, "Throws.on_enable on 'O': boom"), 1);
}

TEST_F(ActivationTest, FindByTagSeesOnlyObjectsActiveInTheHierarchy) {
  GameObject* parent = engine.create_object("P");
  GameObject* tagged = engine.create_object("T", &parent->transform());
  EXPECT_EQ(tagged->tag(), "Untagged");
  tagged->set_tag("Player");
  EXPECT_EQ(engine.find_with_tag("Player"), tagged);
  // T's own flag stays on, so it is the parent's state that hides it from the tag searches.
  parent->set_active(false);
  EXPECT_EQ(engine.find_with_tag("Player"), nullptr);
  EXPECT_TRUE(engine.find_all_with_tag("Player").empty());
  EXPECT_EQ(engine.find_path("P/T"), tagged);  // paths find inactive objects too
  EXPECT_EQ(engine.find("P/T"), nullptr);
}

TEST_F(ActivationTest, PersistentObjectsSurviveASceneReplacement) {
  GameObject* keeper = engine.create_object("Keeper");
  keeper->add_component<Recorder>();
  engine.dont_destroy_on_load(keeper);
  engine.create_object("Temp")->add_component<Recorder>();
  frames(1);
  journal().clear();
  // The new scene is empty, so whatever the journal shows comes from unloading the old one. No
  // frame is needed for Temp to go.
  load_scene("Next", 1, [] {});
  EXPECT_THAT(journal(), ElementsAre("Temp.disable", "Temp.destroy"));
  EXPECT_EQ(engine.find("Keeper"), keeper);
  EXPECT_EQ(engine.find("Temp"), nullptr);
  EXPECT_EQ(keeper->scene(), &engine.persistent_scene());
}

}  // namespace
}  // namespace gallows::testing
