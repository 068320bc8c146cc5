/*
 * Checks trigger zones that offer an item or an action to the player, and locking on to enemies.
 * Walking into a zone makes the controller know it, and the item or action can then be used by a
 * direct call or through the custom action key. The zone tests share one route: the player walks
 * from the origin into a box ahead of him, so the zone's place and the length of the walk belong
 * together.
 */
#include "packages/character/character_fixture.h"
#include "platform/packages/character/generic_action.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/packages/character/lock_on.h"
#include "platform/packages/character/player_input.h"

namespace gallows::character_test {
namespace {

class ZoneTest : public CharacterTest {
 protected:
  // A trigger volume 3 m ahead of the player, 2 m deep.
  GameObject* zone(const char* name) {
    GameObject* o = engine.create_object(name);
    // With a depth of 2 m the zone spans z = 2 to 4, clear of the player's start at 0.
    o->transform().set_position({0, 1, 3});
    auto* c = o->add_component<BoxCollider>();
    c->set_size({2, 2, 2});
    c->set_trigger(true);
    return o;
  }
  void walk_in() {
    // 50 frames of 0.02 s are 1 s, at a walking speed of 2.5 m/s.
    for (int i = 0; i < 50; ++i) {  // 2.5 m: into the zone
      controller->input = {0, 1};
      frames(1);
    }
    controller->input = {0, 0};
    frames(2);
  }
};

TEST_F(ZoneTest, APickUpZoneIsKnownWhileInsideAndTakingItHidesTheItem) {
  GameObject* key = engine.create_object("Key");
  GameObject* place = zone("KeyZone");
  auto* pickup = place->add_component<ItemPickup>();
  pickup->item = key;
  frames(1);
  EXPECT_EQ(controller->pickup_zone(), nullptr);
  EXPECT_FALSE(pickup->take());  // not from outside
  walk_in();
  ASSERT_EQ(controller->pickup_zone(), pickup);
  EXPECT_TRUE(pickup->take());
  EXPECT_FALSE(key->active_self());
  EXPECT_TRUE(pickup->picked);
  EXPECT_EQ(controller->pickup_zone(), nullptr);
  EXPECT_FALSE(pickup->take());  // once
}

TEST_F(ZoneTest, ASwitchedOffZoneIsForgottenThoughNoLeaveEventComes) {
  GameObject* place = zone("Zone");
  place->add_component<ItemPickup>();
  walk_in();
  ASSERT_NE(controller->pickup_zone(), nullptr);
  // The player is still inside and no frame runs before the next check, so the lookup itself has
  // to notice that the zone is off.
  place->set_active(false);
  EXPECT_EQ(controller->pickup_zone(), nullptr);
}

TEST_F(ZoneTest, TheCustomActionKeyTakesTheItemFirstThenStartsTheAction) {
  auto* input = player->add_component<PlayerInput>();
  GameObject* place = zone("CratePickUp");
  // The action is added before the pickup, yet the first key press takes the item; the order of
  // adding does not decide.
  auto* action = place->add_component<GenericAction>();
  action->duration = 1;
  auto* pickup = place->add_component<ItemPickup>();
  walk_in();
  input->CustomAction();
  EXPECT_TRUE(pickup->picked);
  EXPECT_FALSE(action->actionHappening);
  input->CustomAction();
  EXPECT_TRUE(action->actionHappening);
  seconds(0.5f);
  EXPECT_TRUE(action->actionHappening);
  // Together with the 0.5 s above this makes 1.1 s, just past the duration of 1 s.
  seconds(0.6f);
  EXPECT_FALSE(action->actionHappening);
  EXPECT_EQ(action->timesDone, 1);
}

TEST_F(ZoneTest, AnAutomaticActionIsHappeningOnTheEntryThatStartsIt) {
  GameObject* place = zone("ClothesPickup");
  auto* action = place->add_component<GenericAction>();
  action->autoAction = true;
  // Outlasts `walk_in`, which takes 52 frames or 1.04 s, so the action is still running when it is
  // checked.
  action->duration = 5;
  frames(1);
  EXPECT_FALSE(action->actionHappening);
  walk_in();
  EXPECT_TRUE(action->actionHappening);
}

TEST_F(CharacterTest, LockOnLocksTheNearestEnemyAndRaisesBothEvents) {
  ThirdPersonCamera* camera = add_camera();
  auto* lock = player->add_component<LockOn>();
  GameObject* near = box("NearGuard", {2, 1, 2}, {0.6f, 2, 0.6f});
  // In the same direction as the near guard, about 5.7 m away against 2.8 m, so distance alone
  // separates the two.
  GameObject* far = box("FarGuard", {4, 1, 4}, {0.6f, 2, 0.6f});
  near->set_tag("Enemy");
  far->set_tag("Enemy");
  std::vector<std::string> heard;
  lock->on_locked(*controller,
                  [&](Transform& t) { heard.push_back("lock " + t.game_object().name()); });
  lock->on_released(*controller,
                    [&](Transform& t) { heard.push_back("release " + t.game_object().name()); });
  frames(2);
  lock->ToggleLock();
  EXPECT_EQ(camera->lockTarget.get(), &near->transform());
  // The second toggle releases the lock and does not move on to the other guard.
  lock->ToggleLock();
  EXPECT_FALSE(camera->lockTarget);
  EXPECT_EQ(heard, (std::vector<std::string>{"lock NearGuard", "release NearGuard"}));
}

}  // namespace
}  // namespace gallows::character_test
