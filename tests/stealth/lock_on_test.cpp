/*
 * Checks which enemy the automatic lock-on picks, when it may change its mind and when it lets go,
 * and also when the lock-on and neck-break buttons show. The constructor puts the lock-on
 * components on the player, enemy() adds simple targets on the layer being searched, and locked()
 * reads the result from the camera's target.
 */
#include "platform/packages/character/lock_on.h"
#include "stealth/auto_lock_on_closest_enemy.h"
#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

constexpr int kEnemyLayer = 9;

class LockOnTest : public StealthTest {
 protected:
  LockOnTest() {
    player->add_component<LockOn>();
    auto_lock = player->add_component<AutoLockOnClosestEnemy>();
    // EnemyLayers is a bit mask, not a layer number: layer 9 becomes 1 << 9, which is 512. A
    // target on another layer is not picked.
    auto_lock->EnemyLayers = 1 << kEnemyLayer;
    place_player({0, 0, 0});
  }
  GameObject* enemy(const std::string& name, const Vec3& position) {
    GameObject* e = engine.create_object(name);
    e->set_layer(kEnemyLayer);
    e->set_tag("Enemy");
    e->transform().set_position(position);
    e->add_component<SphereCollider>();
    return e;
  }
  Transform* locked() const { return camera->neckBreakTarget.get(); }

  AutoLockOnClosestEnemy* auto_lock = nullptr;
};

TEST_F(LockOnTest, LocksTheNearerEnemyNoEarlierThanASecondAfterStart) {
  GameObject* far = enemy("Far", {0, 0, 4});
  GameObject* near = enemy("Near", {0, 0, 2.5f});
  run_seconds(0.9);
  EXPECT_EQ(locked(), nullptr);
  // 0.9 s and 0.2 s make 1.1 s, so the two checks lie on either side of the one second mark.
  run_seconds(0.2);
  EXPECT_EQ(locked(), &near->transform());
  EXPECT_NE(locked(), &far->transform());
}

TEST_F(LockOnTest, ANearerEnemyTakesOverOnlyWhenTheTimerAllows) {
  GameObject* first = enemy("First", {0, 0, 4});
  run_seconds(1.1);
  ASSERT_EQ(locked(), &first->transform());
  GameObject* second = enemy("Second", {0, 0, 2});
  frames(1);
  // The nearer enemy exists by now, but the lock holds until the timer comes round again within
  // the next second.
  EXPECT_EQ(locked(), &first->transform());
  run_seconds(1);
  EXPECT_EQ(locked(), &second->transform());
}

TEST_F(LockOnTest, ADeadGuardIsLetGoAndNothingInTheSphereReleasesTheLock) {
  Guard g = guard("Guard", {0, 0, 3});
  // The fixture builds guards without setting a layer, so the root has to be moved to the searched
  // layer by hand.
  g.root->set_layer(kEnemyLayer);
  run_seconds(1.1);
  ASSERT_EQ(locked(), &g.root->transform());
  // The lock follows the guard root; its AI sits on the live guard, so the health test
  // applies to a target carrying the AI itself.
  GameObject* walker = enemy("Walker", {0, 0, 1.5f});
  auto* ai = walker->add_component<GuardAI>();
  run_seconds(1.1);
  // The walker at 1.5 m is nearer than the guard at 3 m and takes the lock over.
  ASSERT_EQ(locked(), &walker->transform());
  ai->InstantKill();
  frames(2);
  EXPECT_NE(locked(), &walker->transform());
  destroy(walker);
  destroy(g.root);
  frames(3);
  EXPECT_EQ(locked(), nullptr);
}

TEST_F(LockOnTest, TheSimpleEnemyShowsTheLockOnButtonWithinFiveUnitsExactly) {
  GameObject* e = engine.create_object("Simple");
  e->add_component<sIMPLEeNEMY>();
  for (const auto& [z, shown] : {std::pair{5.0f, true}, std::pair{5.01f, false}}) {
    // Measured from the player's actual position, because the boundary between 5.0 and 5.01 leaves
    // no room for any drift of his.
    e->transform().set_position(player->transform().position() + Vec3(0, 0, z));
    frames(2);
    EXPECT_EQ(gui->Lookonbutton->active_self(), shown) << z;
  }
}

TEST_F(LockOnTest, AGuardThatHasSpottedThePlayerWithholdsTheNeckBreakButton) {
  Guard g = guard("Guard", {0, 0, 0});
  place_player({0, 0, 6}, 3);
  ASSERT_TRUE(g.ai->spotted());
  // At 30 m the guard can no longer see the player, so what withholds the button is the remembered
  // spotting and not present sight.
  place_player({0, 0, -30}, 3);
  gui->NeckBreak_button->set_active(true);
  frames(1);
  EXPECT_FALSE(gui->NeckBreak_button->active_self());
}

}  // namespace
}  // namespace gallows::testing
