#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "flow/guimanager.h"
#include "level/gameplay_fixture.h"
#include "platform/anim/animation_clip.h"
#include "platform/audio/audio_source.h"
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

// The kill's sounds come from the figures' own clips: the victim's "PrintFloat" (the blood
// and the guard's death cry) and the agent's crack. The Animators sit on the figures, below
// the victim double and the player that own those actions.
TEST_F(BlockBAisleTest, TheFiguresClipEventsSoundTheKill) {
  open_gameplay(6, 18);
  run_seconds(0.6);
  find("Player").get_component<ThirdPersonController>()->isCrouching = true;
  creep(find("Player").transform().position(), {59.4f, 0, 10.5f});
  run_seconds(0.5);
  click(gui().NeckBreak_button->path());
  SoundManager& sounds = *SoundManager::instance;
  bool death_cry = false, crack = false;
  for (int i = 0; i < 180; ++i) {
    frames(1);
    death_cry = death_cry || sounds.EnemyDie->is_playing();
    crack = crack || sounds.neckBreak->is_playing();
  }
  EXPECT_TRUE(guard(1).Death);
  EXPECT_TRUE(death_cry);
  EXPECT_TRUE(crack);
  EXPECT_TRUE(find("Level/Day6/Mission18/Guard1/VictimDouble/Blood").active_self());
}

}  // namespace
}  // namespace gallows::testing
