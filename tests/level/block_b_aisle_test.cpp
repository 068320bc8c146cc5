#include <gtest/gtest.h>

#include "flow/guimanager.h"
#include "level/gameplay_fixture.h"
#include "platform/packages/character/third_person_controller.h"
#include "stealth/new_neck_break_script.h"

namespace gallows::testing {
namespace {

// Block B's aisle in the shipped "GamePlay1": the player crouches once and takes the
// guards one after the other from behind with the neck-break button.
class BlockBAisleTest : public GameplayContentTest {
 protected:
  void creep(const Vec3& from, const Vec3& to) {
    const int steps = static_cast<int>(glm::distance(from, to) / 0.03f);
    for (int i = 0; i <= steps; ++i) stand_at(glm::mix(from, to, float(i) / float(steps)), 1);
  }
  NewNeckBreakScript& guard(int n) {
    return *find("Level/Day6/Mission18/Guard" + std::to_string(n))
                .get_component<NewNeckBreakScript>();
  }
};

TEST_F(BlockBAisleTest, EachGuardOffersTheNeckBreakAfterTheOneBefore) {
  open_gameplay(6, 18);
  run_seconds(0.6);
  find("Player").get_component<ThirdPersonController>()->isCrouching = true;
  const Vec3 backs[] = {{59.4f, 0, 10.5f}, {59.7f, 0, 18}, {59.6f, 0, 23.5f}};
  Vec3 at = find("Player").transform().position();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    creep(at, backs[n - 1]);
    at = backs[n - 1];
    run_seconds(0.5);
    ASSERT_TRUE(gui().NeckBreak_button->active_in_hierarchy());
    click(gui().NeckBreak_button->path());
    run_seconds(3);
    ASSERT_TRUE(guard(n).Death);
  }
}

}  // namespace
}  // namespace gallows::testing
