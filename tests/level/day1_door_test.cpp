/*
 * Plays level content by placing the player, clicking HUD buttons and running frames, then reads
 * the scene, the HUD, the preferences and the coins. The door tests follow one chain: standing in
 * the trigger starts the zoom and offers the puzzle, solving it fills a bar, and the full bar
 * opens the door. Leaving the trigger hands the view back to the main camera. The last two tests
 * load other missions, for the chest loot and the breached tunnel wall.
 */
#include <gtest/gtest.h>

#include "flow/guimanager.h"
#include "level/door_unlock_moniter.h"
#include "level/doorunlock.h"
#include "level/gameplay_fixture.h"
#include "level/pickups.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace gallows::testing {
namespace {

constexpr const char* kMission3 = "Level/Day1/Mission3";

// Door 1 of day 1 ("LocalDoor", the skull rings) in the shipped "GamePlay1", played by
// standing where the player walks and pressing the HUD's buttons.
class Day1DoorTest : public GameplayContentTest {
 protected:
  void SetUp() override {
    open_gameplay(1, 3);
    run_seconds(0.6);
  }
  std::string at(const std::string& name) { return std::string(kMission3) + "/" + name; }
  Camera& door_camera() { return *find(at("DoorCamera1")).get_component<Camera>(); }
  Camera& main_camera() { return *find("Main Camera").get_component<Camera>(); }
  // The trigger's name, "1", doubles as the door's number, which ends up in the "PTA" preference.
  // Renaming the object changes that number and also makes this lookup miss it.
  Door_unlock_moniter& door() { return *find(at("1")).get_component<Door_unlock_moniter>(); }
  // Maps the 0 to 360 angle to -180 to 180, so a door swung open reads -100 instead of 260 and
  // opening further always means a smaller number.
  float hinge_yaw() {
    const float yaw = find(at("LocalDoor1/Handle")).transform().local_euler_angles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  }
  // The play-puzzle button, the fade screen's start button and the puzzle solved.
  void solve_the_puzzle() {
    // Works only while the player stands in the trigger, which is what shows the first button. The
    // frame after each click lets the door react before the next step. The puzzle itself is not
    // played: its completion callback is called directly.
    click(gui().play_puzzleButton->path());
    frames(1);
    click(gui().PlayPuzzleButton->path());
    frames(1);
    level_manager().OnPuzzuleComplete();
  }
  void leave() { stand_at({60, 0, 5}); }
};

TEST_F(Day1DoorTest, WalkingUpZoomsTheDoorCameraInAndOffersThePuzzle) {
  // Read before walking up, because the zoom starts as soon as the player is in the trigger.
  const float start_fov = door_camera().field_of_view;
  stand_in(at("1"));
  EXPECT_EQ(pref("PTA"), 1);
  EXPECT_TRUE(door_camera().game_object().active_self());
  EXPECT_EQ(main_camera().culling_mask, 0) << "only the door camera is seen";
  EXPECT_TRUE(gui().play_puzzleButton->active_self());
  run_seconds(2);
  EXPECT_NEAR(door_camera().field_of_view, start_fov - 2, 0.1f) << "1 degree a second";

  click(gui().play_puzzleButton->path());
  frames(1);
  EXPECT_TRUE(gui().Fadescreen->active_self());
  EXPECT_TRUE(gui().PlayPuzzleButton->active_self()) << "the fade screen offers the start";
  EXPECT_FALSE(gui().PlayPuzzel) << "taken by the door";
  click(gui().PlayPuzzleButton->path());
  frames(1);
  EXPECT_TRUE(find("Level/LevelManager/Puzzle1_SkullRings").active_self());
}

TEST_F(Day1DoorTest, TheSolvedPuzzleFillsTheBarZoomsOutAndOpensTheDoorOnce) {
  stand_in(at("1"));
  run_seconds(1);
  const int coins_before = coins();
  solve_the_puzzle();
  EXPECT_EQ(coins(), coins_before + 100);
  EXPECT_EQ(shown_panels(), std::vector<int>{11});
  // The bar takes about five seconds: at 4.9 the door must still be shut, and the 0.2 below
  // carries the time to 5.1, just past full.
  run_seconds(4.9);
  EXPECT_FLOAT_EQ(hinge_yaw(), 0) << "shut while the bar fills";

  run_seconds(0.2);
  EXPECT_EQ(gui().AccessGrantedFillImage->fill_amount(), 1.0f);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  // The zoom-out asks for the unlock on every frame; the door opens once and stays open.
  float widest = 0;
  // Opening lowers the yaw, so `widest` is the smallest value so far. A swing back from -40 to
  // -39.5 would exceed -39.99 and fail at that frame.
  for (int i = 0; i < 60 * 6; ++i) {
    frames(1);
    widest = std::min(widest, hinge_yaw());
    ASSERT_LE(hinge_yaw(), widest + 0.01f) << "the door never swings back, frame " << i;
  }
  EXPECT_NEAR(hinge_yaw(), -100, 0.5f);
  EXPECT_TRUE(door().finish);
  EXPECT_FALSE(door_camera().game_object().active_self());
  EXPECT_FALSE(find(at("DoorStandPoint")).active_self());
  // rfind with position 0 can match only at the start, so a result of 0 means the hint begins with
  // this text. The spelling has to match the game's.
  EXPECT_EQ(gui().HintPanelText[0]->text.rfind("Enemies Delight puzzel", 0), 0u);

  leave();
  EXPECT_EQ(gui().AccessGrantedFillImage->fill_amount(), 0.0f);
  EXPECT_FALSE(door().enabled()) << "done for good";
  EXPECT_EQ(main_camera().culling_mask, level_manager().myLayer);
  // Walking in again shows that the solved door stays finished even after the player has left and
  // the bar was reset.
  stand_in(at("1"));
  EXPECT_FALSE(door_camera().game_object().active_self()) << "a solved door does not start again";
}

TEST_F(Day1DoorTest, LeavingBeforeTheBarIsFullKeepsTheDoorLockedAndRetryable) {
  stand_in(at("1"));
  run_seconds(3);
  // Three seconds of zoom have narrowed the view by about 3 degrees. Had the zoom restarted on
  // return, ten frames would leave it wider than this value, and the check below would fail.
  const float fov = door_camera().field_of_view;
  leave();
  EXPECT_FALSE(door_camera().game_object().active_self());
  EXPECT_EQ(main_camera().culling_mask, level_manager().myLayer);
  EXPECT_FALSE(gui().play_puzzleButton->active_self());
  EXPECT_TRUE(door().enabled());
  stand_in(at("1"));
  EXPECT_TRUE(door_camera().game_object().active_self());
  frames(10);
  EXPECT_LT(door_camera().field_of_view, fov) << "the zoom goes on from where it was";
  EXPECT_FLOAT_EQ(hinge_yaw(), 0);
}

// A door tried and left earlier must not open when another door's puzzle is solved.
TEST_F(Day1DoorTest, SolvingOneDoorLeavesADoorTriedEarlierShut) {
  // A second door of the same kind, puzzle 2, further along the corridor.
  GameObject& mission = find(kMission3);
  // Copied while door 1 is still shut and untried, so both copies start in a fresh state.
  GameObject* door2 = engine->instantiate(find(at("LocalDoor1")), &mission.transform());
  door2->set_name("LocalDoor2");
  door2->transform().set_position({60, 0, 40});
  GameObject* trigger2 = engine->instantiate(find(at("1")), &mission.transform());
  trigger2->set_name("2");
  trigger2->transform().set_position({60, 1.25, 37});
  // Points the copied trigger at the copied door's handle, so that trigger 2 drives door 2 and not
  // door 1.
  trigger2->get_component<Door_unlock_moniter>()->DoormoveUnlock =
      &door2->transform().find("Handle")->game_object();
  frames(1);
  auto yaw_of = [](GameObject& d) {
    const float yaw = d.transform().find("Handle")->local_euler_angles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  };

  // The order is the point of the test: door 2 is tried first and left unsolved, then door 1 is
  // solved. OnPuzzuleComplete names no door, so a door that still counted itself as being tried
  // would open too.
  stand_in(trigger2->path());
  EXPECT_EQ(pref("PTA"), 2);
  leave();
  stand_in(at("1"));
  solve_the_puzzle();
  // Long enough for the five seconds of bar and the whole swing, so a wrongly opened door 2 would
  // show by now.
  run_seconds(10);
  EXPECT_NEAR(hinge_yaw(), -100, 0.5f) << "the door whose puzzle was solved opens";
  EXPECT_FLOAT_EQ(yaw_of(*door2), 0) << "the door tried earlier stays shut";
  EXPECT_TRUE(trigger2->get_component<Door_unlock_moniter>()->enabled());
}

TEST_F(Day1DoorTest, ATriggerNotNamedWithANumberOpensNothing) {
  // With no number in the name there is no door to start: "PTA" stays 0, and neither the camera
  // nor the button comes on.
  find(at("1")).set_name("gate");
  stand_in(at("gate"));
  EXPECT_EQ(pref("PTA"), 0);
  EXPECT_FALSE(door_camera().game_object().active_self());
  EXPECT_FALSE(gui().play_puzzleButton->active_self());
}

TEST_F(Day1DoorTest, TheAreasShowTheirNamesAsThePlayerWalksIn) {
  stand_in(at("Gate house"));
  // The text shown is the area object's own name, so renaming the object in the scene changes what
  // the player reads.
  EXPECT_EQ(gui().LocationArea->text, "Gate house");
}

}  // namespace
}  // namespace gallows::testing

namespace gallows::testing {
namespace {

// The yard stores of mission 2: each chest pays through the pick-up zone round it.
TEST_F(GameplayContentTest, TheYardChestsPayTheirLootOnceThroughTheirPickUpZones) {
  open_gameplay(1, 2);
  run_seconds(0.6);
  // Payouts are checked as differences, so the test does not depend on the balance the player
  // starts with.
  const int before = coins();
  GameObject& chest = find("Level/Day1/Mission2/Chest1");
  auto* zone = chest.transform().find("PickUpZone")->game_object().get_component<ItemPickup>();
  ASSERT_NE(zone, nullptr);
  // Walking up the middle of the way reaches the zone.
  stand_at({30, 0, chest.transform().position().z});
  EXPECT_TRUE(zone->take()) << "the player stands in the zone";
  EXPECT_EQ(coins(), before + 50);
  EXPECT_EQ(pref("LevelLoot"), 50);
  EXPECT_FALSE(find("Level/Day1/Mission2/Chest1/Lid").active_self()) << "the lid is taken";
  // Tries two more ways to the same loot, the zone's pick-up and the chest's own collection call;
  // neither may add a second 50.
  zone->PickUp();
  chest.get_component<Chest_box_loot_Collection>()->loot_collected();
  EXPECT_EQ(coins(), before + 50) << "paid once";
}

}  // namespace
}  // namespace gallows::testing

namespace gallows::testing {
namespace {

// Day 9 under the yard: the breach in the tunnel wall and the falling debris.
TEST_F(GameplayContentTest, TheTunnelWallIsBreachedAndDebrisFallsOnDayNine) {
  open_gameplay(9, 25);
  frames(2);
  GameObject* breached = engine->find("Cube - Sphere");
  ASSERT_NE(breached, nullptr);
  // The uncut wall piece must be off, or it would still fill the hole in "Cube - Sphere".
  EXPECT_FALSE(find("Level/Day9/TunnelWall/Cube").active_self());
  PhysicsWorld& world = *PhysicsWorld::of(*engine);
  // Brings the physics world up to date with the object transforms before any ray is cast.
  world.sync_transforms();
  const Vec3 wall = breached->transform().position();
  // The ray starts 5 units in front of the wall and ends 5 behind it. It may hit nothing or
  // something further back, but not the wall itself.
  const auto through = world.raycast({wall.x, 1.3f, wall.z - 5}, {0, 0, 1}, 10);
  EXPECT_TRUE(!through || &through->collider->game_object() != breached) << "the breach is open";
  // Three units to the side the same ray must hit the wall, which shows that the hole is local and
  // the rest still collides.
  const auto beside = world.raycast({wall.x + 3, 1.3f, wall.z - 5}, {0, 0, 1}, 10);
  ASSERT_TRUE(beside.has_value());
  EXPECT_EQ(&beside->collider->game_object(), breached);
  run_seconds(2.1);
  // An instantiated copy carries the "(Clone)" suffix, so this finds a spawned rock and not the
  // one it was copied from.
  EXPECT_NE(engine->find("Rock(Clone)"), nullptr) << "the first rock falls after two seconds";
}

}  // namespace
}  // namespace gallows::testing
