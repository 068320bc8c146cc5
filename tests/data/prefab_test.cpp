/*
 * Checks that prefabs keep their copies apart, both when a scene file places them and when code
 * instantiates them. The scene tests load one file with two guards built from the same prefab and
 * compare them: references must stay inside their own guard, and overrides must touch only the
 * guard they were written for. The other tests call instantiate_prefab directly and look at the
 * returned object and the list of problems. References are mostly compared as the paths the
 * registry reads back.
 */
#include <gtest/gtest.h>

#include "data/loader_fixture.h"
#include "platform/data/scene_loader.h"

namespace gallows::testing {
namespace {

class PrefabSceneTest : public LoaderTest {
 protected:
  // A failed assertion in SetUp makes the test body be skipped, so the bodies may look up objects
  // without checking the load again.
  void SetUp() override { ASSERT_TRUE(engine.scenes().load(scene_file("prefabs"))); }
};

TEST_F(PrefabSceneTest, PathsAndIdsInsideAPrefabStayWithinEachInstance) {
  for (const std::string guard : {"Patrol/Guard1", "Patrol/Guard2"}) {
    SCOPED_TRACE(guard);
    const LoaderProbe& probe = component<LoaderProbe>(guard);
    EXPECT_EQ(ref_path(field(probe, "target")), guard + "/Body/Eyes");
    // Compared by address, since both guards have a Body with a LoaderProbe and equal contents
    // would not tell them apart.
    EXPECT_EQ(probe.partner.get(), &component<LoaderProbe>(guard + "/Body"));
    const Value waypoints = field(probe, "waypoints");
    // An assertion and not an expectation, because the next lines index the list.
    ASSERT_EQ(waypoints.size(), 2u);
    EXPECT_EQ(ref_path(waypoints[0]), guard);  // "." is the instance root
    EXPECT_EQ(ref_path(waypoints[1]), guard + "/Body/Eyes");
    EXPECT_EQ(ref_path(field(component<LoaderHealth>(guard + "/Body"), "owner")), guard);
    // The nested lamp's own "." and the outer prefab's override both land in this copy.
    const LoaderProbe& torch = component<LoaderProbe>(guard + "/Torch");
    EXPECT_EQ(torch.label, "torch");
    EXPECT_EQ(ref_path(field(torch, "target")), guard + "/Torch");
    EXPECT_EQ(torch.partner.get(), &component<LoaderProbe>(guard + "/Body"));
    EXPECT_NE(engine.find_path(guard + "/Torch/Bulb"), nullptr);
  }
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

TEST_F(PrefabSceneTest, OverridesChangeOnlyTheirInstance) {
  const LoaderHealth& health1 = component<LoaderHealth>("Patrol/Guard1/Body");
  EXPECT_EQ(health1.max_health, 50);
  // An override is written in the scene, so its references are scene paths, here to an
  // object later in the file.
  EXPECT_EQ(ref_path(field(health1, "weapon")), "Armory/Rack");
  EXPECT_FALSE(object("Patrol/Guard1/Body/Eyes").active_self());
  EXPECT_EQ(component<LoaderProbe>("Patrol/Guard1").count, 9);

  // Guard2 is the control: it has no overrides, so a change that leaked into the shared prefab
  // data would show here as 50 instead of 100.
  EXPECT_EQ(component<LoaderHealth>("Patrol/Guard2/Body").max_health, 100);
  EXPECT_TRUE(field(component<LoaderHealth>("Patrol/Guard2/Body"), "weapon").is_null());
  EXPECT_TRUE(object("Patrol/Guard2/Body/Eyes").active_self());
  EXPECT_EQ(component<LoaderProbe>("Patrol/Guard2").count, 1);
}

TEST_F(PrefabSceneTest, InstanceNameAndPoseReplaceThePrefabRoots) {
  // The prefab root's own name must not appear beside the instance names.
  EXPECT_EQ(engine.find_path("Patrol/Guard"), nullptr);
  EXPECT_EQ(object("Patrol/Guard1").transform().local_position(), Vec3(5, 0, 0));
  EXPECT_EQ(object("Patrol/Guard2").transform().local_position(), Vec3(0, 0, 0));
  // Keys the instance leaves out keep the prefab's values.
  const Transform& torch = object("Patrol/Guard1/Torch").transform();
  EXPECT_EQ(torch.local_position(), Vec3(0, 2, 0));
  EXPECT_EQ(torch.local_scale(), Vec3(3, 3, 3));
  // Scene ids and paths reach into instances.
  const LoaderProbe& watcher = component<LoaderProbe>("Watcher");
  EXPECT_EQ(ref_path(field(watcher, "target")), "Patrol/Guard1");
  EXPECT_EQ(ref_path(field(watcher, "waypoints")[0]), "Patrol/Guard2/Body/Eyes");
}

// Both copies come from one prefab, the first under a parent and the second as a root. The
// second's target must be the second itself; a reference resolved once for the prefab would point
// both at the same object.
TEST_F(LoaderTest, InstantiatedPrefabIsActivatedAndRefersToItsOwnCopy) {
  GameObject* holder = engine.create_object("Holder");
  std::vector<LoadProblem> problems;
  GameObject* first = instantiate_prefab(engine, "LoaderLamp", &holder->transform(), problems);
  GameObject* second = instantiate_prefab(engine, "LoaderLamp", nullptr, problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->path(), "Holder/Lamp");
  EXPECT_EQ(second->path(), "Lamp");
  const LoaderProbe* first_probe = first->get_component<LoaderProbe>();
  const LoaderProbe* second_probe = second->get_component<LoaderProbe>();
  ASSERT_TRUE(first_probe && second_probe);
  EXPECT_TRUE(first_probe->is_active_and_enabled());
  EXPECT_EQ(first_probe->target.get(), first);
  EXPECT_EQ(second_probe->target.get(), second);
  // Counted after the second copy was made, so nothing of that copy ended up under the first.
  EXPECT_EQ(first->transform().child_count(), 1);
}

TEST_F(LoaderTest, InstantiateReportsAPrefabItCannotUse) {
  std::vector<LoadProblem> problems;
  // Taken before the failing calls, so the last check can show that a refused prefab leaves no
  // partly built objects behind.
  const size_t before = engine.object_count();
  EXPECT_EQ(instantiate_prefab(engine, "LoaderNoSuchPrefab", nullptr, problems), nullptr);
  // Refused for the form of the name, although a scene file of that name exists in the fixtures
  // folder. Problems are appended, so this one lands at index 1, behind the unknown prefab.
  EXPECT_EQ(instantiate_prefab(engine, "../scenes/round_trip", nullptr, problems), nullptr);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].reason.find("unknown prefab 'LoaderNoSuchPrefab'"), std::string::npos);
  EXPECT_NE(problems[1].reason.find("not a valid prefab name"), std::string::npos);
  EXPECT_EQ(engine.object_count(), before);
}

}  // namespace
}  // namespace gallows::testing
