/*
 * Checks three camera components: one gives objects between camera and player a see-through
 * material and later restores their own, one keeps a rig at the position of the object tagged
 * Player, and one copies the main camera's position to another camera. The tests of the first
 * share a scene built in the fixture's constructor and advance it with step(), which syncs physics
 * before the frame. The other two each build their own Engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/engine_fixture.h"
#include "platform/data/assets.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "player/camera_follow.h"
#include "player/hide_objects.h"

namespace gallows::testing {
namespace {

// The camera at z = -6 looking at the player at the origin.
class HideObjectsTest : public EngineTest {
 protected:
  HideObjectsTest() {
    // The walls and the hider refer to these materials by name, so both are put in the library
    // before anything uses them.
    for (const char* name : {"Brick", "SeeThrough"}) {
      auto material = std::make_shared<Material>();
      material->name = name;
      AssetLibrary::instance().add(Material::kAssetKind, material);
    }
    player = engine.create_object("Player");
    player->set_tag("Player");
    player->transform().set_position({0, 1, 0});
    player->add_component<CapsuleCollider>();
    GameObject* camera = engine.create_object("Main Camera");
    camera->transform().set_position({0, 1, -6});
    hider = camera->add_component<HideObjects1>();
    hider->HiderMaterial = AssetRef<Material>("SeeThrough");
    frames(1);
  }
  // The box is 4 wide and centred on the line from camera to player, so it blocks the view at x 0.
  // Moved to x 10 it covers 8 to 12 and is clear of it.
  GameObject* wall(const char* name, float z) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position({0, 1, z});
    o->add_component<BoxCollider>()->set_size({4, 3, 0.3f});
    auto* renderer = o->add_component<MeshRenderer>();
    renderer->set_shared_material(AssetRef<Material>("Brick"));
    return o;
  }
  static std::string drawn(GameObject* o) { return o->get_component<Renderer>()->material_name(); }
  // Physics queries see a moved transform only after a sync or a physics step. Without the sync,
  // the result would depend on whether the frame happens to contain a step.
  void step() {
    PhysicsWorld::of(engine)->sync_transforms();
    frames(1);
  }

  GameObject* player = nullptr;
  HideObjects1* hider = nullptr;
};

TEST_F(HideObjectsTest, AWallInTheWayIsSeeThroughOnlyWhileItIsInTheWay) {
  GameObject* w = wall("Wall", -3);
  step();
  EXPECT_EQ(drawn(w), "SeeThrough");
  step();
  EXPECT_EQ(drawn(w), "SeeThrough") << "still in the way: hidden again in the same step";
  w->transform().set_position({10, 1, -3});
  step();
  EXPECT_EQ(drawn(w), "Brick");
}

TEST_F(HideObjectsTest, AnObjectHitTwiceIsStoredOnceWithItsOwnMaterial) {
  GameObject* w = wall("Wall", -3);
  // The second box sits 0.5 behind the first, so the line of sight meets the object twice. A
  // second record made after the swap would hold SeeThrough as the object's own material, and
  // Brick would be lost.
  auto* second = w->add_component<BoxCollider>();
  second->set_size({4, 3, 0.3f});
  second->set_center({0, 0, 0.5f});
  step();
  EXPECT_EQ(hider->_LastTransforms.size(), 1u);
  EXPECT_EQ(hider->_LastTransforms[0].own.name(), "Brick");
  w->transform().set_position({10, 1, -3});
  step();
  EXPECT_EQ(drawn(w), "Brick");
}

TEST_F(HideObjectsTest, AHiddenObjectDestroyedMeanwhileIsSkipped) {
  GameObject* w = wall("Wall", -3);
  GameObject* kept = wall("Other", -2);
  // Both walls are hidden now, and losing one must not keep the other from being restored. Nothing
  // reads w once it is destroyed.
  step();
  ASSERT_EQ(hider->_LastTransforms.size(), 2u);
  engine.destroy(w);
  frames(1);  // destroyed at the end of this frame
  kept->transform().set_position({10, 1, -2});
  step();
  EXPECT_EQ(drawn(kept), "Brick");
  EXPECT_TRUE(hider->_LastTransforms.empty());
}

TEST_F(HideObjectsTest, InsideAnObjectsVolumeThePlayersOwnMeshIsHiddenToo) {
  auto* own = player->add_component<MeshRenderer>();
  own->set_shared_material(AssetRef<Material>("Brick"));
  step();
  EXPECT_EQ(drawn(player), "Brick");
  GameObject* volume = engine.create_object("Shed");
  volume->set_tag("Objects");
  auto* box = volume->add_component<BoxCollider>();
  box->set_trigger(true);
  // The handler is called directly, so the camera needs no collider and no overlap has to be
  // arranged.
  hider->on_trigger_enter(*box);
  step();
  EXPECT_EQ(drawn(player), "SeeThrough");
  hider->on_trigger_exit(*box);
  step();
  EXPECT_EQ(drawn(player), "Brick");
}

TEST(CameraFollowTest, FollowsThePlayerAndFindsANewOneAfterTheOldIsGone) {
  log::clear_capture();
  Engine engine;
  GameObject* first = engine.create_object("Player");
  first->set_tag("Player");
  first->transform().set_position({1, 2, 3});
  GameObject* rig = engine.create_object("Rig");
  rig->transform().set_rotation(quat_from_euler({0, 45, 0}));
  auto* follow = rig->add_component<camerafollow>();
  // The offset is set to show that it is not applied: the rig lands exactly on the player and
  // keeps its own rotation.
  follow->offset = {0, 5, 0};
  engine.frame(1 / 60.f);
  EXPECT_EQ(rig->transform().position(), Vec3(1, 2, 3)) << "no offset";
  EXPECT_NEAR(euler_from_quat(rig->transform().rotation()).y, 45, 1e-3f);
  engine.destroy(first);
  // Destruction takes effect at the end of a frame, so this one must finish before the second
  // player is created. That one is found by its tag; its name differs.
  engine.frame(1 / 60.f);
  GameObject* second = engine.create_object("Player2");
  second->set_tag("Player");
  second->transform().set_position({7, 0, 0});
  // Drops what was logged so far, so the count below covers the second find alone.
  log::clear_capture();
  engine.frame(1 / 60.f);
  EXPECT_EQ(rig->transform().position(), Vec3(7, 0, 0));
  int spotted = 0;
  for (const LogEntry& e : log::capture()) spotted += e.text == "Playerspotted";
  EXPECT_EQ(spotted, 1);
}

TEST(CameraAdjustTest, TheSecondCameraTakesTheMainCamerasPositionWhenCreated) {
  Engine engine;
  GameObject* main = engine.create_object("Main");
  main->transform().set_position({4, 5, 6});
  GameObject* second = engine.create_object("CM3");
  GameObject* holder = engine.create_object("Adjust");
  // Kept inactive until both pointers are set, because activating the holder makes the copy at
  // once. No frame is run before the check.
  holder->set_active(false);
  auto* adjust = holder->add_component<CameraAdjust>();
  adjust->_MainCamera = &main->transform();
  adjust->CMCamera3 = &second->transform();
  holder->set_active(true);
  EXPECT_EQ(second->transform().position(), Vec3(4, 5, 6));
}

}  // namespace
}  // namespace gallows::testing
