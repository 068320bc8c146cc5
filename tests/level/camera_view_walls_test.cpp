#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "level/gameplay_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "player/hide_objects.h"
#include "stealth/security_camera.h"

namespace gallows::testing {
namespace {

constexpr float kChestHeight = 1.2f;
constexpr float kSampleStep = 0.5f;
constexpr float kAgentHalfWidth = 0.4f;  // the player's capsule
constexpr int kEnemyLayer = 9;

// Something solid that stays where it is: the agent cannot stand in it. The agent and the
// guards walk about, and loose props on a moving body are pushed out of the way.
bool solid_fixture(const Collider& collider) {
  if (collider.is_trigger() || collider.is_character_mover()) return false;
  const GameObject& object = collider.game_object();
  if (object.layer() == kEnemyLayer || object.tag() == "Player") return false;
  const Rigidbody* body = collider.attached_rigidbody();
  return body == nullptr || body->is_kinematic;
}

// A post, a mast or a tower's leg narrower than the agent both ways: even two of them in a
// line leave his head and shoulders showing.
bool narrower_than_agent(const Collider& collider) {
  const ShapeSpec shape = collider.shape_spec();
  const Vec3 scale = collider.game_object().transform().lossy_scale();
  float wide = 0, deep = 0;
  switch (shape.kind) {
    case ShapeSpec::Kind::kBox:
      wide = shape.dimensions.x * std::abs(scale.x);
      deep = shape.dimensions.z * std::abs(scale.z);
      break;
    case ShapeSpec::Kind::kSphere:
    case ShapeSpec::Kind::kCapsule:
      wide = deep = 2 * shape.dimensions.x * std::max(std::abs(scale.x), std::abs(scale.z));
      break;
    case ShapeSpec::Kind::kTriangles:
      return false;
  }
  return std::max(wide, deep) < 2 * kAgentHalfWidth;
}

// What a camera cannot see through: a solid fixture drawn opaque. Cell bars (one undrawn
// collider for the row of rods) and the chain fence's see-through mesh hide nobody. A wall
// the game camera draws see-through because it stands in the way of its view (`faded`) is
// a wall all the same. Doors count: a closed door opens later in the mission, but until it
// does the camera cannot see the room behind it, so a view volume ends at the door.
bool blocks_sight(const Collider& collider, const Material* faded) {
  if (!solid_fixture(collider) || narrower_than_agent(collider)) return false;
  const MeshRenderer* drawn = collider.game_object().get_component<MeshRenderer>();
  const Material* material = drawn ? drawn->shared_material().get() : nullptr;
  return material != nullptr && (material == faded || material->color().a >= 1.0f);
}

bool agent_can_stand_at(PhysicsWorld& world, const Vec3& chest) {
  for (const Collider* c : world.overlap_sphere(chest, 0.05f, kAllLayers, QueryTriggers::kIgnore))
    if (solid_fixture(*c)) return false;
  return true;
}

// The wall that hides an agent standing at `spot` from `eye`, or null when some of him
// shows: one of the rays to his chest and across it (square to the line of sight) is
// clear. Where he stands by a wall, the side of him in the wall is no side of him.
const Collider* wall_hiding(PhysicsWorld& world, const Material* faded, const Vec3& eye,
                            const Vec3& spot) {
  const Vec3 sight = spot - eye;
  const Vec3 across =
      glm::normalize(glm::cross(Vec3(0, 1, 0), Vec3(sight.x, 0, sight.z))) * kAgentHalfWidth;
  const Collider* hiding = nullptr;
  for (const float side : {0.0f, -1.0f, 1.0f, -0.5f, 0.5f}) {
    const Vec3 part = spot + across * side;
    if (side != 0.0f && !agent_can_stand_at(world, part)) continue;
    const Vec3 ray = part - eye;
    const Collider* wall = nullptr;
    for (const RaycastHit& hit :
         world.raycast_all(eye, ray, glm::length(ray), kAllLayers, QueryTriggers::kIgnore)) {
      if (blocks_sight(*hit.collider, faded)) {
        wall = hit.collider;
        break;
      }
    }
    if (!wall) return nullptr;
    if (!hiding) hiding = wall;
  }
  return hiding;
}

// A camera's view volume busts the agent anywhere inside it, so the camera has to see
// every spot of it the agent can stand on: from the lens to him there at chest height no
// wall stands in the way. The volumes that are a guard's watch (no camera on a mast) are
// the guard's business and are left out.
TEST_F(GameplayContentTest, EveryCameraSeesAllOfItsViewVolume) {
  int cameras = 0;
  for (int day = 1; day <= 10; ++day) {
    for (int mission = 3 * day - 2; mission <= 3 * day; ++mission) {
      open_gameplay(day, mission);
      PhysicsWorld& world = *PhysicsWorld::of(*engine);
      world.sync_transforms();
      const HideObjects1* fader = find("Main Camera").get_component<HideObjects1>();
      const Material* faded = fader ? fader->HiderMaterial.get() : nullptr;
      const std::string mission_path =
          "Level/Day" + std::to_string(day) + "/Mission" + std::to_string(mission);
      GameObject& here = find(mission_path);
      for (Cctv_camera_detection* camera :
           here.get_components_in_children<Cctv_camera_detection>(true)) {
        const GameObject& volume = camera->game_object();
        const Transform* mast = volume.transform().parent();
        GameObject* lens = mast ? engine->find_path(mast->game_object().path() + "/Lens") : nullptr;
        if (!lens) continue;
        const std::string where = "day " + std::to_string(day) + ", " + volume.path();
        const BoxCollider* box = volume.get_component<BoxCollider>();
        ASSERT_NE(box, nullptr) << where;
        const Vec3 eye = lens->transform().position();
        ++cameras;

        // Cells of at most half a metre across the box's footprint, each tried at its centre.
        const Vec3 size = box->size();
        const int across = std::max(1, static_cast<int>(std::ceil(size.x / kSampleStep)));
        const int deep = std::max(1, static_cast<int>(std::ceil(size.z / kSampleStep)));
        std::map<std::string, int> hidden_by;
        std::string first;
        for (int i = 0; i < across; ++i) {
          for (int j = 0; j < deep; ++j) {
            const Vec3 local = box->center() + Vec3((i + 0.5f) / across * size.x - size.x / 2, 0,
                                                    (j + 0.5f) / deep * size.z - size.z / 2);
            Vec3 spot = volume.transform().transform_point(local);
            spot.y = kChestHeight;
            if (!agent_can_stand_at(world, spot)) continue;
            const Collider* wall = wall_hiding(world, faded, eye, spot);
            if (!wall) continue;
            if (hidden_by.empty())
              first = " (" + std::to_string(spot.x) + ", " + std::to_string(spot.z) + ")";
            ++hidden_by[wall->game_object().path()];
          }
        }
        std::string walls;
        for (const auto& [path, spots] : hidden_by)
          walls += "\n  " + std::to_string(spots) + " behind '" + path + "'";
        EXPECT_TRUE(hidden_by.empty())
            << where << " busts the agent where it cannot see him, first at" << first << ":"
            << walls;
      }
    }
  }
  EXPECT_GT(cameras, 0) << "the days have security cameras";
}

}  // namespace
}  // namespace gallows::testing
