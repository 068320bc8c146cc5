/*
 * Exercises level objects one at a time in a small level built in code: chests, keys, doors, fans,
 * debris, map markers and hint texts. A typical test puts a component on a fresh object, runs a
 * frame so that it can start, then walks the player or a guard into its volume and checks flags,
 * panels, preferences and log lines. References must be assigned before that first frame, because
 * several components set their opening state in it. The engine, the characters and the walking
 * helpers come from the base fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/movers.h"
#include "flow/menu_panels.h"
#include "flow/trigger_walk_fixture.h"
#include "level/custom_action_triggers.h"
#include "level/door_open_close.h"
#include "level/door_unlock_moniter.h"
#include "level/doorunlock.h"
#include "level/fan_rotate.h"
#include "level/level_markers.h"
#include "level/level_triggers.h"
#include "level/mission_triggers.h"
#include "level/pickups.h"
#include "level/spawner.h"
#include "platform/anim/animation.h"
#include "platform/packages/character/generic_action.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"

namespace gallows::testing {
namespace {

// Clips are loaded by name, so the asset root is set before the level is built. The library is a
// shared instance that outlives the test, which is why TearDown clears the root again.
class InteractionsTest : public TriggerWalkTest {
 protected:
  void SetUp() override {
    AssetLibrary::instance().set_root(std::string(GALLOWS_SOURCE_DIR) + "/assets");
    build_walk_level(false);
  }
  GameObject* thing(const std::string& name, bool active = true) {
    GameObject* o = engine.create_object(name);
    o->set_active(active);
    return o;
  }
  // Both totals live in the preferences and carry over between the cases of one test, so looping
  // tests have to compare against a value read beforehand.
  int coins() { return engine.prefs().get_int("TotalCoin"); }
  int loot() { return engine.prefs().get_int("LevelLoot"); }

  void TearDown() override { AssetLibrary::instance().set_root({}); }
};

TEST_F(InteractionsTest, AChestPaysItsCoinsOnceEvenWhenLootedAgain) {
  // Runs with sound on and off, since the payment must not depend on that setting. Each pass loots
  // twice and expects 75 more, not 150.
  for (const int sound_off : {0, 1}) {
    engine.prefs().set_int("SoundOff", sound_off);
    auto* chest =
        thing("Chest" + std::to_string(sound_off))->add_component<Chest_box_loot_Collection>();
    chest->lootamount = 75;
    frames(1);
    const int before = coins(), loot_before = loot();
    chest->loot_collected();
    chest->loot_collected();
    EXPECT_EQ(coins(), before + 75) << "SoundOff " << sound_off;
    EXPECT_EQ(loot(), loot_before + 75);
    EXPECT_TRUE(chest->looted);
  }
}

TEST_F(InteractionsTest, TheKeyOpensTheWayToItsFenceDoor) {
  GameObject* fence = thing("FenceDoor");
  GameObject* hint = thing("FenceHint", false);
  auto& key = trigger<keypickup>("Key", {10, 0, 0});
  key.Fence_door = fence;
  key.Fence_HintBox = hint;
  // The objects are created in the opposite state on purpose: this frame must switch the fence
  // object off and the hint on, which shows that the key sets both itself.
  frames(1);
  EXPECT_FALSE(fence->active_self());
  EXPECT_TRUE(hint->active_self());
  walk_in(*guard, {10, 0, 0});
  EXPECT_FALSE(fence->active_self()) << "only the player takes keys";
  walk_in(*player, {10, 0, 0});
  EXPECT_TRUE(fence->active_self());
  EXPECT_FALSE(hint->active_self());
  EXPECT_EQ(engine.find("Key"), nullptr) << "the key is gone";
}

TEST_F(InteractionsTest, AFenceDoorSwingsOpenOnItsClipAndShowsItsCollider) {
  GameObject* door = thing("Fence");
  GameObject* hinge = engine.create_object("Hinge", &door->transform());
  auto* clips = hinge->add_component<Animation>();
  // Without this the clip could start by itself and the final angle would prove nothing about the
  // unlock.
  clips->play_automatically = false;
  clips->clips.push_back(AssetRef<AnimationClip>("vaultOpen"));
  GameObject* stand = thing("StandPoint");
  GameObject* shown = thing("FenceCollider", false);
  auto* unlock = hinge->add_component<Doorunlock>();
  unlock->doorStandPoint = stand;
  unlock->ColiderShow = shown;
  frames(1);
  unlock->DoorunLock("Fencedoor");
  // About 2.5 s at 60 frames a second, time for the swing to pass 100 degrees.
  frames(150);
  EXPECT_GT(hinge->transform().local_euler_angles().y, 100) << "the fence stands open";
  EXPECT_FALSE(stand->active_self());
  EXPECT_TRUE(shown->active_self());
  EXPECT_EQ(logged(LogLevel::kInfo, "Feense door"), 1);
}

TEST_F(InteractionsTest, DoorKindsUnlockTheirOwnWay) {
  struct Case {
    const char* kind;
    bool stand_point_hidden;
  };
  // The first two kinds hide the stand point, and each has an effect of its own: toxicarea
  // switches its device off, controllpanel opens the prisoner data panel. A kind that is not
  // recognised must leave the stand point showing.
  for (const Case c :
       {Case{"toxicarea", true}, Case{"controllpanel", true}, Case{"somethingelse", false}}) {
    GameObject* device = thing(std::string("Device_") + c.kind);
    device->add_component<Animation>();
    GameObject* stand = thing("Stand");
    auto* unlock = device->add_component<Doorunlock>();
    unlock->doorStandPoint = stand;
    frames(1);
    unlock->DoorunLock(c.kind);
    EXPECT_EQ(!stand->active_self(), c.stand_point_hidden) << c.kind;
    if (std::string(c.kind) == "toxicarea") {
      EXPECT_FALSE(device->active_self());
    }
    if (std::string(c.kind) == "controllpanel") {
      EXPECT_TRUE(gui->Prisonerdatapanel->active_self());
    }
  }
}

TEST_F(InteractionsTest, FanStopTurnsTheFanOffButItsTriggerStillKills) {
  // Its kill volume is a sphere: the door unlock switches a box collider on its object off.
  GameObject* blades = engine.create_object("Fan");
  blades->transform().set_position({20, 0, 0});
  auto* reach = blades->add_component<SphereCollider>();
  reach->set_radius(1);
  reach->set_trigger(true);
  auto& fan = *blades->add_component<fanRotate>();
  fan.rotationSpeed = {0, 90, 0};
  fan.game_object().add_component<Animation>();
  auto* unlock = fan.game_object().add_component<Doorunlock>();
  unlock->doorStandPoint = thing("FanStand");
  add_level_manager();
  frames(30);
  // 30 frames are half a second, so 90 degrees a second gives 45. The tolerance of 2 allows for
  // one frame more or less, which is 1.5 degrees.
  EXPECT_NEAR(fan.transform().euler_angles().y, 45, 2) << "90 degrees a second";
  unlock->DoorunLock("fanstop");
  // Read right after the unlock, so even one more frame of turning would fail the comparison
  // below.
  const float stopped = fan.transform().euler_angles().y;
  frames(30);
  EXPECT_FLOAT_EQ(fan.transform().euler_angles().y, stopped);

  walk_in(*player, {20, 0, 0});
  EXPECT_EQ(player_health->currentHealth, 0) << "the blades still cut";
  // The player stays inside the volume for these frames; a kill repeated on each of them would log
  // the line again.
  frames(5);
  EXPECT_EQ(logged(LogLevel::kInfo, "14Call Ads"), 1) << "busted once";
}

TEST_F(InteractionsTest, AStillFanKillsOnContactAndIgnoresOthers) {
  // rotationSpeed is left at its default, so the angle stays 0 and the kill cannot depend on the
  // blades turning.
  auto& fan = trigger<fanRotate>("Fan", {20, 0, 0});
  frames(10);
  EXPECT_FLOAT_EQ(fan.transform().euler_angles().y, 0);
  walk_in(*guard, {20, 0, 0});
  EXPECT_GT(player_health->currentHealth, 0);
  walk_in(*player, {20, 0, 0});
  EXPECT_EQ(player_health->currentHealth, 0);
}

TEST_F(InteractionsTest, ThePrisonerBecomesACompanionWhenReached) {
  GameObject* caged = thing("Caged", false);
  GameObject* free = thing("Free");
  auto& prisoner = trigger<ReleasePrisoner>("Cage", {10, 0, 0});
  prisoner.NormalAgnet = caged;
  prisoner.CompanionAgent = free;
  // As with the key, the two agents are created the wrong way round, and the first frame must swap
  // them: the caged one on, the companion off.
  frames(1);
  EXPECT_TRUE(caged->active_self());
  EXPECT_FALSE(free->active_self());
  walk_in(*guard, {10, 0, 0});
  EXPECT_TRUE(caged->active_self());
  walk_in(*player, {10, 0, 0});
  EXPECT_FALSE(caged->active_self());
  EXPECT_TRUE(free->active_self());
  // The guard entered first, so a count of one also shows that his entry never got as far as this
  // message.
  EXPECT_EQ(logged(LogLevel::kInfo, "A GAYA PLAYER"), 1);
}

TEST_F(InteractionsTest, OnlyTheLevelEndCheckpointCompletesAndEachEntryCounts) {
  trigger<CHECKPOINT_CHECK>("Plain", {10, 0, 0});
  trigger<CHECKPOINT_CHECK>("End", {30, 0, 0}, "LevelEnd");
  walk_in(*player, {10, 0, 0});
  EXPECT_EQ(coins(), 0);
  walk_in(*player, {30, 0, 0});
  EXPECT_EQ(coins(), 200);
  // Leaving first makes the next walk_in a new entry. Each entry at the end checkpoint pays 200,
  // and there is no once-only guard, hence 400.
  walk_out(*player);
  walk_in(*player, {30, 0, 0});
  EXPECT_EQ(coins(), 400) << "entered twice, completed twice";
}

TEST_F(InteractionsTest, APanelVolumeShowsItsPanelOnTheFirstEntryOnly) {
  auto* switcher = thing("Switcher")->add_component<AllPanels>();
  for (int i = 0; i < 3; ++i) switcher->panel.push_back(thing("Panel" + std::to_string(i), false));
  auto& talk = trigger<PlayerTrigerPanel>("Talk", {10, 0, 0});
  // The id is an index into the switcher's panel list, so 1 opens panel[1]. The once flag starts
  // true and turns false when the entry is used up; the guard's entry leaves it true.
  talk.id = 1;
  auto& wrong = trigger<PlayerTrigerPanel>("Wrong", {30, 0, 0});
  wrong.id = 16;
  frames(1);
  walk_in(*guard, {10, 0, 0});
  EXPECT_TRUE(talk.once);
  walk_in(*player, {10, 0, 0});
  EXPECT_TRUE(switcher->panel[1]->active_self());
  // Closed by hand so that a second opening would be visible.
  switcher->panel[1]->set_active(false);
  walk_out(*player);
  walk_in(*player, {10, 0, 0});
  EXPECT_FALSE(switcher->panel[1]->active_self()) << "once";
  walk_in(*player, {30, 0, 0});
  EXPECT_FALSE(wrong.once) << "an id outside 0-15 still uses up the entry";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(switcher->panel[i]->active_self());
}

TEST_F(InteractionsTest, TheCustomActionButtonPulsesAtTheCellDoorAndOpensIt) {
  auto* pulse = gui->CustomeActionPerformButton->add_component<Animation>();
  // Starts disabled so that the volume's switching it on and off can be seen.
  pulse->set_enabled(false);
  GameObject* door = engine.create_object("PrisonDoorOpen");
  door->transform().set_position({10, 0, 0});
  // Two boxes share the object. The solid one, added first, is switched off by the action, while
  // the trigger must go on reporting, since the pulse still has to stop when the player leaves.
  auto* solid = door->add_component<BoxCollider>();
  auto* volume = door->add_component<BoxCollider>();
  volume->set_size({3, 2, 3});
  volume->set_trigger(true);
  door->add_component<DayDesignTriggerCheck>();
  auto& other = trigger<DayDesignTriggerCheck>("Workbench", {30, 0, 0});
  frames(1);

  walk_in(*player, {10, 0, 0});
  EXPECT_TRUE(pulse->enabled());
  gui->CustomeButtonAction();
  frames(2);
  EXPECT_FALSE(gui->PerformeAction) << "taken by the door";
  EXPECT_FALSE(solid->enabled()) << "the cell door no longer blocks";
  EXPECT_EQ(logged(LogLevel::kInfo, "OpenPrisonCellDoor"), 1);
  walk_out(*player);
  EXPECT_FALSE(pulse->enabled());

  // A volume under another name also consumes the press, so PerformeAction does not stay raised
  // for the next volume, but its collider is left enabled.
  walk_in(*player, {30, 0, 0});
  gui->CustomeButtonAction();
  frames(2);
  EXPECT_FALSE(gui->PerformeAction) << "taken, and nothing else done";
  EXPECT_TRUE(other.game_object().get_component<BoxCollider>()->enabled());
}

TEST_F(InteractionsTest, TheSlidingDoorOpensWhileThePlayerStandsInIt) {
  auto& door = trigger<doorOpenclose>("SteelDoor", {10, 0, 0});
  // The door component is never handed this Animation; the leaf has to be its child for the slide
  // to work.
  GameObject* leaf = engine.create_object("Leaf", &door.transform());
  auto* slide = leaf->add_component<Animation>();
  slide->play_automatically = false;
  slide->clips.push_back(AssetRef<AnimationClip>("DoorOpen"));
  slide->clips.push_back(AssetRef<AnimationClip>("DoorClose"));
  frames(1);
  walk_in(*player, {10, 0, 0});
  // 70 frames are a little over a second, long enough for the leaf to reach the end of its clip at
  // 1.8, and later to come back to 0.
  frames(70);
  EXPECT_NEAR(leaf->transform().local_position().x, 1.8f, 0.01f);
  walk_out(*player);
  frames(70);
  EXPECT_NEAR(leaf->transform().local_position().x, 0, 0.01f);
}

TEST_F(InteractionsTest, DebrisFallsOnTheSpawnersScheduleAndRemovesItself) {
  // The template hangs under an inactive parent, so it does not fall itself; the copies are active
  // and can be told from it by their "(Clone)" name.
  GameObject* templates = thing("Templates", false);
  GameObject* rock = engine.create_object("Rock", &templates->transform());
  auto* fall = rock->add_component<move>();
  fall->down = true;
  fall->Speed = 2;
  auto* dropper = thing("Dropper")->add_component<spawner>();
  dropper->ObjectToSpawn = &rock->transform();
  dropper->spawnTime = 2;
  auto copies = [&] {
    int n = 0;
    engine.for_each_object([&](GameObject& o) {
      // A copy marked for destruction may still be listed in that frame, so it is left out of the
      // count.
      if (o.name() == "Rock(Clone)" && o.active_in_hierarchy() && !o.being_destroyed()) ++n;
    });
    return n;
  };
  run_seconds(1.9);
  EXPECT_EQ(copies(), 0) << "the first drop waits spawnTime";
  run_seconds(0.2);
  ASSERT_EQ(copies(), 1);
  GameObject* first = nullptr;
  engine.for_each_object([&](GameObject& o) {
    if (o.name() == "Rock(Clone)" && o.active_in_hierarchy()) first = &o;
  });
  const Vec3 dropped = first->transform().position();
  // The copy has been falling for at most about 0.1 s at speed 2, which is 0.2 units and well
  // inside the tolerance. The area is half-open: x from -250 up to but not including 80, z from
  // -80 up to but not including 320.
  EXPECT_NEAR(dropped.y, 200, 0.5f);
  EXPECT_GE(dropped.x, -250);
  EXPECT_LT(dropped.x, 80);
  EXPECT_GE(dropped.z, -80);
  EXPECT_LT(dropped.z, 320);
  // About 6.1 s in, the drops of roughly 2, 4 and 6 s are out.
  run_seconds(4);
  EXPECT_EQ(copies(), 3);
  run_seconds(8);
  EXPECT_EQ(copies(), 6);
  // The lowest copy is the oldest one, which has fallen for about 12 s at speed 2: 200 - 24 = 176.
  EXPECT_NEAR(
      200 - 2 * 12.0f,
      [&] {
        float lowest = 1e9f;
        engine.for_each_object([&](GameObject& o) {
          if (o.name() == "Rock(Clone)" && o.active_in_hierarchy())
            lowest = std::min(lowest, o.transform().position().y);
        });
        return lowest;
      }(),
      0.2f)
      << "falling at Speed";
  // The first copy came at about 2 s and is gone at about 15 s. At 16.1 s a newer drop has taken
  // its place, so the total stays the same.
  run_seconds(2);
  EXPECT_EQ(copies(), 6) << "each copy is gone 13 s after it came";
}

TEST_F(InteractionsTest, TheLevelMarkerGoesToTheNewestLevelAndStopsAtTheLast) {
  struct Case {
    int unlock_level;
    int button;
  };
  // The value is used as a button index and held to the last of the 11 buttons: 2 goes to button 2
  // at x = 20, while 11 goes to button 10 at x = 100.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{11, 10}}) {
    engine.prefs().set_int("unlockLevel", c.unlock_level);
    gui->levelButtons.clear();
    for (int i = 0; i < 11; ++i) {
      GameObject* b = thing("Level" + std::to_string(i));
      b->transform().set_position({static_cast<float>(i * 10), 5, 0});
      gui->levelButtons.push_back(b->add_component<Button>());
    }
    auto* marker = thing("Marker")->add_component<SetMover>();
    run_seconds(3.5);
    EXPECT_NEAR(marker->transform().position().x, c.button * 10.0f, 0.05f) << c.unlock_level;
    EXPECT_FALSE(marker->IsMoving) << "stops after its time";
    // Removed so that the next case runs with its own marker only.
    engine.destroy(&marker->game_object());
  }
}

TEST_F(InteractionsTest, TheSubLevelMarkerGoesToTheLastOpenButtonOrStays) {
  auto* marker = thing("Marker")->add_component<sublevelMover>();
  for (int i = 0; i < 3; ++i) {
    GameObject* b = thing("Sub" + std::to_string(i));
    b->transform().set_position({static_cast<float>(i * 10), 0, 0});
    // Buttons 0 and 1 are open and 2 is locked, so the last open one is at x = 10. The idle marker
    // has only a locked button in its list and must keep its place at -5.
    b->add_component<Button>()->interactable = i < 2;
    marker->Allpoints.push_back(&b->transform());
  }
  auto* idle = thing("Idle")->add_component<sublevelMover>();
  idle->transform().set_position({-5, 0, 0});
  GameObject* locked = thing("Locked");
  locked->add_component<Button>()->interactable = false;
  idle->Allpoints.push_back(&locked->transform());
  run_seconds(3);
  EXPECT_NEAR(marker->transform().position().x, 10, 0.05f);
  EXPECT_FLOAT_EQ(idle->transform().position().x, -5);
}

TEST_F(InteractionsTest, TheActionPanelPopsOnlyWhileTheHandActionIsHappening) {
  GameObject* panel = thing("ActionPanel");
  auto* pop = panel->add_component<Animation>();
  pop->play_automatically = false;
  pop->clips.push_back(AssetRef<AnimationClip>("canvasanimClip"));
  for (const char* place : {"CratePickUp", "Workbench"}) {
    // One Animation serves both places, so a pop left playing by CratePickUp would be mistaken for
    // one started by Workbench.
    pop->Stop();
    auto& spot = trigger<CustomActionPerform>(place, {10, 0, 0});
    auto* action = spot.game_object().add_component<GenericAction>();
    spot.AnimPanel = pop;
    spot.ActionDone = action;
    frames(1);
    walk_in(*player, {10, 0, 0});
    EXPECT_FALSE(pop->IsPlaying("canvasanimClip")) << place << ": no action happening yet";
    walk_out(*player);
    // The flag is looked at on entry, so the player has to leave and come back after it is raised.
    // Even then only CratePickUp pops the panel.
    action->actionHappening = true;
    walk_in(*player, {10, 0, 0});
    EXPECT_EQ(pop->IsPlaying("canvasanimClip"), std::string(place) == "CratePickUp") << place;
    walk_out(*player);
    engine.destroy(&spot.game_object());
    // Lets the destruction take effect before the next spot is made at the same position.
    frames(1);
  }
}

TEST_F(InteractionsTest, TheCrateIsSetDownAtTheWorkPlace) {
  // Added before the volume's first frame, in which the volume looks up the player's controller by
  // itself.
  auto* hands = player->add_component<player_controller>();
  GameObject* crate = thing("Crate", false);
  GameObject* carried = thing("HeldCrate");
  GameObject* tubes = thing("AcidTubes", false);
  auto& place = trigger<workTriggerCheck>("CrateSpot", {10, 0, 0});
  GameObject* marker = engine.create_object("Marker", &place.transform());
  place.Crate = crate;
  place.holdCrate = carried;
  place.AcidTubes = tubes;
  frames(1);
  EXPECT_EQ(place.PlayerController.get(), hands);
  hands->isHolding = true;
  walk_in(*player, {10, 0, 0});
  EXPECT_FALSE(marker->active_self());
  EXPECT_FALSE(crate->active_self()) << "set down after 0.4 s";
  // The marker goes at once, but the crate swap waits 0.4 s; until then the player still holds the
  // crate.
  run_seconds(0.4);
  EXPECT_TRUE(crate->active_self());
  EXPECT_FALSE(carried->active_self());
  EXPECT_TRUE(tubes->active_self());
  EXPECT_FALSE(hands->isHolding);
}

TEST_F(InteractionsTest, EachDoorNumberSetsItsOwnHintsAndOthersLeaveThem) {
  for (int i = 0; i < 3; ++i) {
    gui->HintPanelText.push_back(hud_object("Hint" + std::to_string(i))->add_component<Text>());
    gui->HintPanelText[i]->text = "before";
  }
  auto* unlock = thing("Handle")->add_component<Doorunlock>();
  struct Case {
    const char* number;
    const char* first_words;
  };
  // The order matters: 3 and 7 must leave the text alone, which can only be seen while it still
  // reads "before". From 4 on, each case overwrites what the last one wrote.
  for (const Case c :
       {Case{"3", "before"}, Case{"7", "before"}, Case{"4", "Skull Rector Puzzel"},
        Case{"2", "Mix SKull Reactor puzzel"}, Case{"1", "Enemies Delight puzzel"}}) {
    unlock->DoorDestinationCheck(c.number);
    // rfind with position 0 matches only at the start, so this compares the opening words and
    // leaves the rest of the hint free.
    EXPECT_EQ(gui->HintPanelText[0]->text.rfind(c.first_words, 0), 0u) << c.number;
  }
  EXPECT_EQ(gui->HintPanelText[2]->text.rfind("The Security Camera Controll Panel", 0), 0u);
}

// The play-puzzle press reaches the fade screen once even when the player has no animator
// for his "Opening" move.
TEST_F(InteractionsTest, ThePlayPuzzlePressIsTakenOnceWithoutAnAnimator) {
  GameObject* camera = thing("DoorCamera", false);
  camera->add_component<Camera>()->field_of_view = 40;
  auto& door = trigger<Door_unlock_moniter>("1", {10, 0, 0}, "LocalDoor");
  door.LookAtcamera = camera;
  gui->Fadescreen->add_component<Animation>();
  frames(1);
  // The player is not walked into the door's volume in this test; the press is taken all the same.
  gui->Play_Puzzele();
  frames(3);
  EXPECT_FALSE(gui->PlayPuzzel);
  EXPECT_TRUE(gui->PlayPuzzleButton->active_self());
  EXPECT_EQ(logged(LogLevel::kWarning, "has no Animator"), 1) << "said once, not every frame";
}

TEST(LevelTriggers, DoorNumbersAreWholeDecimalNumbers) {
  EXPECT_EQ(game::level::decimal_number("1"), 1);
  EXPECT_EQ(game::level::decimal_number("12"), 12);
  EXPECT_EQ(game::level::decimal_number("-3"), -3);
  // The whole string must be a number: empty text, a leading space or a trailing letter gives no
  // value. The last one has only digits but does not fit a 32-bit int.
  for (const char* bad : {"", "1a", " 1", "one", "99999999999"})
    EXPECT_FALSE(game::level::decimal_number(bad).has_value()) << bad;
}

}  // namespace
}  // namespace gallows::testing
