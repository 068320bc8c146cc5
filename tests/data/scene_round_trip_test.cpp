/*
 * Loads valid scene files and checks that the objects hold what the files say. Most tests share
 * one scene, loaded in SetUp, and read fields back through the registry, so decoding and encoding
 * are checked together; references, object settings, defaults and transforms each have their own
 * test. The last test loads a different scene and uses the LoaderLog entries to check the order of
 * the hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/loader_fixture.h"

namespace gallows::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class SceneRoundTripTest : public LoaderTest {
 protected:
  void SetUp() override { ASSERT_TRUE(engine.scenes().load(scene_file("round_trip"))); }
};

TEST_F(SceneRoundTripTest, EveryFieldKindReadsBackAsWritten) {
  const LoaderProbe& probe = component<LoaderProbe>("Probe");
  EXPECT_EQ(field(probe, "count"), 3);
  // The fractions used in this test, such as 2.5 and 0.25, are exact in binary, so a float field
  // can be compared with a double without a tolerance.
  EXPECT_EQ(field(probe, "speed"), 2.5);
  EXPECT_EQ(field(probe, "armed"), true);
  EXPECT_EQ(field(probe, "label"), "north gate");
  EXPECT_EQ(field(probe, "tint"), Value::parse("[0.25, 0.5, 0.75, 1.0]"));
  EXPECT_EQ(field(probe, "offset"), Value::parse("[4.0, -1.0]"));
  EXPECT_EQ(field(probe, "spot"), Value::parse("[0.5, 0.0, -2.0]"));
  // An enum reads back as its registered name and not as a number.
  EXPECT_EQ(field(probe, "mood"), "Alert");
  EXPECT_EQ(field(probe, "counts"), Value::parse("[5, 8, 13]"));
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

TEST_F(SceneRoundTripTest, ReferencesResolveByPathAndByIdInEitherDirection) {
  const LoaderProbe& probe = component<LoaderProbe>("Probe");
  // Both point forward, at objects later in the file.
  EXPECT_EQ(ref_path(field(probe, "target")), "Yard/Post");
  EXPECT_EQ(ref_path(field(probe, "partner")), "Yard/Second");
  EXPECT_EQ(probe.partner.get(), &component<LoaderProbe>("Yard/Second"));
  const Value waypoints = field(probe, "waypoints");
  ASSERT_EQ(waypoints.size(), 3u);
  EXPECT_EQ(ref_path(waypoints[0]), "Yard/Post");
  EXPECT_EQ(ref_path(waypoints[1]), "Probe");
  // A null entry keeps its place in the list, so the entries around it do not shift.
  EXPECT_TRUE(waypoints[2].is_null());

  const LoaderProbe& second = component<LoaderProbe>("Yard/Second");
  EXPECT_TRUE(field(second, "target").is_null());
  EXPECT_EQ(second.partner.get(), &probe);  // backwards, by path

  // A bound call resolved by id reaches its target.
  ASSERT_EQ(probe.listeners.size(), 1);
  EXPECT_TRUE(probe.listeners[0].invoke());
  // hits starts at 0 and Hit adds its argument, so the bound argument has to arrive along with the
  // call.
  EXPECT_EQ(second.hits, 4);
}

TEST_F(SceneRoundTripTest, ObjectSettingsAndDefaults) {
  EXPECT_EQ(engine.scenes().active_scene_name(), "RoundTrip");
  EXPECT_EQ(engine.scenes().active_scene_index(), 0);

  GameObject& probe = object("Probe");
  EXPECT_EQ(probe.tag(), "Player");
  EXPECT_EQ(probe.layer(), 8);
  GameObject& yard = object("Yard");
  // From here the test looks at Yard, which has the default tag, layer, position and scale, after
  // Probe, which has a tag and layer of its own.
  EXPECT_EQ(yard.tag(), "Untagged");
  EXPECT_EQ(yard.layer(), 0);
  EXPECT_TRUE(yard.active_in_hierarchy());
  EXPECT_EQ(yard.transform().local_position(), Vec3(0, 0, 0));
  EXPECT_EQ(yard.transform().local_scale(), Vec3(1, 1, 1));
  EXPECT_EQ(object("Yard/Post").components().size(), 1u);  // only its Transform
  EXPECT_TRUE(component<LoaderProbe>("Yard/Second").is_active_and_enabled());

  GameObject& lamp = object("Probe/Lamp");
  EXPECT_FALSE(lamp.active_self());
  // Components are found on an inactive object too, and the component's own enabled flag is
  // separate from the object's active state.
  const LoaderProbe& lamp_probe = component<LoaderProbe>("Probe/Lamp");
  EXPECT_FALSE(lamp_probe.enabled());
  // The alpha is 128 of 255, about 0.50196. The tolerance is tight enough that a plain 0.5 would
  // fail.
  EXPECT_THAT(field(lamp_probe, "tint").get<std::vector<float>>(),
              ElementsAre(1.0f, 0.0f, 0.0f, FloatNear(128.0f / 255.0f, 1e-6f)));
}

TEST_F(SceneRoundTripTest, TransformValuesAreLocalToTheParent) {
  const Transform& probe = object("Probe").transform();
  EXPECT_EQ(probe.local_position(), Vec3(1, 2, 3));
  // The angle is compared with a tolerance because it may pass through another form of rotation
  // and pick up rounding.
  EXPECT_NEAR(probe.local_euler_angles().y, 90.0f, 1e-3f);
  EXPECT_EQ(probe.local_scale(), Vec3(2, 2, 2));
  // (0, 1, 0) under a parent scaled by 2 and turned about the vertical axis.
  const Transform& lamp = object("Probe/Lamp").transform();
  EXPECT_EQ(lamp.local_position(), Vec3(0, 1, 0));
  // The parent's scale turns (0, 1, 0) into (0, 2, 0), the turn about the vertical axis leaves
  // that unchanged, and adding the parent's position (1, 2, 3) gives (1, 4, 3).
  EXPECT_NEAR(lamp.position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(lamp.position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(lamp.position().z, 3.0f, 1e-5f);
}

// Each awake is followed at once by its own enable before the next component wakes, while every
// start waits until all of them are awake and then follows the same order. The name in brackets is
// the peer, so B is already linked when the first A wakes, although B itself wakes later.
TEST_F(LoaderTest, LoadingWakesObjectByObjectInFileOrderThenStarts) {
  ASSERT_TRUE(engine.scenes().load(scene_file("order")));
  // Fields are set before the first awake, forward references included; the inactive
  // object gets no hook.
  EXPECT_THAT(
      LoaderLog::entries(),
      ElementsAre("A.awake(B)", "A.enable", "A.awake", "A.enable", "A1.awake", "A1.enable",
                  "B.awake(Deep)", "B.enable", "A.start", "A.start", "A1.start", "B.start"));
  EXPECT_EQ(engine.scenes().active_scene_name(), "Order");
  EXPECT_EQ(engine.scenes().active_scene_index(), 5);
}

}  // namespace
}  // namespace gallows::testing
