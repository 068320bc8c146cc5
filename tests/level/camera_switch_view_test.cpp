#include <gtest/gtest.h>

#include <string>

#include "level/gameplay_fixture.h"
#include "stealth/security_camera.h"

namespace gallows::testing {
namespace {

// While the agent works a camera switch, its look-at camera is the view: it has to see
// him on the switch, not the back of the wall the switch stands by. A switch by an east
// or north wall is turned round so its camera stays in the room.
TEST_F(GameplayContentTest, EverySwitchsLookAtCameraSeesTheAgentOnIt) {
  int checked = 0;
  for (int day = 1; day <= 10; ++day) {
    open_gameplay(day, 3 * day - 1);
    PhysicsWorld& world = *PhysicsWorld::of(*engine);
    world.sync_transforms();
    GameObject& root = find("Level/Day" + std::to_string(day));
    for (PlayercameraOff* lever : root.get_components_in_children<PlayercameraOff>(true)) {
      const std::string where = lever->game_object().path();
      GameObject* camera = lever->LookAt_Camera.get();
      GameObject* stand = lever->standing_position.get();
      ASSERT_NE(camera, nullptr) << where;
      ASSERT_NE(stand, nullptr) << where;
      const Vec3 eye = camera->transform().position();
      const Vec3 chest = stand->transform().position() + Vec3(0, 1.2f, 0);
      const Vec3 ray = chest - eye;
      const auto hit =
          world.raycast(eye, ray, glm::length(ray), kAllLayers, QueryTriggers::kIgnore);
      EXPECT_FALSE(hit.has_value())
          << where << ": its look-at camera looks through '"
          << (hit ? hit->collider->game_object().path() : std::string()) << "'";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0) << "the days have camera switches";
}

}  // namespace
}  // namespace gallows::testing
