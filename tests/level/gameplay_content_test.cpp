/*
 * Drives the shipped GamePlay1 scene through the fixture: a test opens it for a level and
 * sub-level, moves the player or clicks the UI, then reads live objects, preferences and the log.
 * Objects are looked up by path or tag, so renaming one in the assets breaks tests here. Each
 * opening builds a new engine, which makes references from an earlier opening invalid. Volumes are
 * reached by teleporting the player and stepping frames or, in the mission walk, by querying the
 * physics world directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "flow/level_manger.h"
#include "flow/outcome_triggers.h"
#include "flow/sub_level_mission_manager.h"
#include "level/gameplay_fixture.h"
#include "platform/anim/playable_director.h"
#include "platform/packages/ads/ad_simulation.h"
#include "platform/packages/dialogue/rpg_talk.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"

namespace gallows::testing {
namespace {

TEST_F(GameplayContentTest, TheIntroPlaysItsTimelineAndEndsTheLevelByItself) {
  open_gameplay(0, 0);
  GameObject* intro = engine->find_with_tag("Introlevel1");
  ASSERT_NE(intro, nullptr);
  auto* director = intro->get_component<PlayableDirector>();
  ASSERT_NE(director, nullptr);
  EXPECT_GE(director->duration(), 10);
  EXPECT_EQ(director->state(), PlayState::kPlaying);
  EXPECT_FALSE(find("Player").active_self());

  // The day's objective still comes, from slot 2, while the player is off; the mission
  // lines stay as the panels have them.
  run_seconds(0.55);
  EXPECT_EQ(gui().Hint_Text->text, "Watch the prison bus bring Dario Kessun in.");
  EXPECT_EQ(gui().MissionCompleteText[0]->text, "Mission 1");

  // The two waits bracket the end of the intro: no coins at about 0.55 + 11.3 = 11.85 s, the 200
  // already paid at about 12.15 s.
  run_seconds(11.3);
  EXPECT_EQ(coins(), 0);
  run_seconds(0.3);
  EXPECT_EQ(coins(), 200);
  EXPECT_EQ(director->state(), PlayState::kStopped);
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  EXPECT_EQ(engine->time().time_scale, 1) << "the intro never stands still";
}

TEST_F(GameplayContentTest, EachLevelSwitchesOnItsOwnDayWithTheSubLevelsTime) {
  for (const int level : {1, 4, 10}) {
    // Gives sub-levels 2, 11 and 29, which all lie within the 31 entries of Level_Time.
    const int sub_level = 3 * level - 1;
    open_gameplay(level, sub_level);
    Level_Manger& manager = level_manager();
    ASSERT_EQ(manager.DayToActive.size(), 11);
    ASSERT_EQ(manager.Level_Time.size(), 31);
    for (int day = 0; day < 11; ++day)
      EXPECT_EQ(manager.DayToActive[day]->active_self(), day == level) << level << " " << day;
    EXPECT_FLOAT_EQ(manager.Total_level_time, static_cast<float>(manager.Level_Time[sub_level]));
    EXPECT_GT(manager.Total_level_time, 120);
  }
}

// The search starts at the object itself and climbs to the root, so a volume counts as carried
// whether the guard's tag is on it or on an ancestor.
bool carried_by_a_guard(GameObject& o) {
  for (Transform* t = &o.transform(); t; t = t->parent())
    if (t->game_object().compare_tag("Enemy")) return true;
  return false;
}

// Sweeps a column of spheres along the mission's Z axis from the spawn point and crosses off each
// volume touched; whatever is left could not be met by walking straight ahead.
TEST_F(GameplayContentTest, WalkingEachMissionOfDayOneMeetsEveryVolumeInIt) {
  const char* const kinds[] = {"FinishPoint", "HINTMANGER", "major_script", "hintUpdateTrigger",
                               "guardnote"};
  std::set<std::string> kinds_seen;
  for (int slot = 0; slot < 3; ++slot) {
    open_gameplay(1, slot + 1);
    SubLevelMissionManager& missions = *SubLevelMissionManager::instance;
    GameObject& mission = *missions.Sublevels[slot];
    ASSERT_TRUE(mission.active_self());
    EXPECT_FALSE(missions.LevelCompleteFailDescription[slot].empty());
    EXPECT_NE(mission.get_component_in_children<FinishPoint>(), nullptr) << slot;
    for (Component* c : mission.get_components_in_children<Component>(true))
      kinds_seen.insert(c->type_name());

    // A set of objects, so two trigger boxes on one object count as a single volume and touching
    // either one is enough.
    std::set<const GameObject*> unmet;
    float far_end = 0;
    for (BoxCollider* volume : trigger_volumes(mission)) {
      // A guard's kill zones walk with him: they are not places on the way.
      if (carried_by_a_guard(volume->game_object())) continue;
      unmet.insert(&volume->game_object());
      far_end = std::max(far_end, volume->transform().position().z + 3);
    }
    ASSERT_FALSE(unmet.empty());
    GameObject& player = find("Player");
    const Vec3 spawn = missions.PlayerSpawnPoint[slot]->position();
    // The mover settles the player on the floor, a hair from where he was put.
    EXPECT_NEAR(player.transform().position().x, spawn.x, 1e-3f);
    PhysicsWorld& world = *PhysicsWorld::of(*engine);
    // Steps of 0.5 are shorter than a sphere's 0.8 diameter, so neighbouring probes overlap. The
    // three heights reach from 0 to 1.8 above the floor. No frame runs in this loop; volumes are
    // found by the query and not by enter events.
    for (float z = spawn.z; z <= far_end; z += 0.5f) {
      player.transform().set_position({spawn.x, 0, z});
      world.sync_transforms();
      for (const float height : {0.4f, 0.9f, 1.4f}) {
        for (Collider* hit : world.overlap_sphere({spawn.x, height, z}, 0.4f))
          unmet.erase(&hit->game_object());
      }
    }
    for (const GameObject* volume : unmet) ADD_FAILURE() << volume->path() << " is off the way";
  }
  // Checked over the three missions together: a kind may be absent from one as long as another has
  // it.
  for (const char* kind : kinds) EXPECT_TRUE(kinds_seen.count(kind)) << kind;
}

TEST_F(GameplayContentTest,
       WalkingIntoTheYardStoresVolumesOpensTheTalkTheCameraViewsAndTheRecords) {
  open_gameplay(1, 2);
  run_seconds(0.6);
  stand_in("Level/Day1/Mission2/FenceTalk");
  ASSERT_TRUE(gui().Convesation_panel->active_self());
  auto* talk = gui().Convesation_panel->get_component<RPGTalk>();
  ASSERT_NE(talk, nullptr);
  EXPECT_TRUE(talk->is_playing());
  // Lines are advanced until a question comes up; the limit of five keeps a talk that never asks
  // one from looping forever.
  for (int i = 0; i < 5 && talk->current_question() < 0; ++i) talk->PlayNext();
  ASSERT_GE(talk->current_question(), 0);
  talk->ChooseAnswer(0);
  EXPECT_EQ(logged("Choosed 1"), 1);
  for (int i = 0; i < 5 && talk->current_question() < 0 && talk->is_playing(); ++i)
    talk->PlayNext();
  ASSERT_GE(talk->current_question(), 0);
  // Answer 0 logged 1 and answer 3 logs 2, so the logged number does not follow the index of the
  // chosen answer.
  talk->ChooseAnswer(3);
  EXPECT_EQ(logged("Choosed 2"), 1);

  stand_in("Level/Day1/Mission2/HutMonitors");
  EXPECT_TRUE(gui().cameraPanel->active_self());
  EXPECT_TRUE(gui().Parentcamera->active_self());
  EXPECT_FALSE(gui().Convesation_panel->active_self());
  click("Canvas/CameraPanel/BackButton");
  EXPECT_FALSE(gui().cameraPanel->active_self());

  stand_in("Level/Day1/Mission2/HutRecords");
  EXPECT_TRUE(gui().Prisonerdatapanel->active_self());
  EXPECT_FALSE(gui().Parentcamera->active_self()) << "the camera rig is off away from the monitors";

  // Each volume offers its panel once.
  stand_in("Level/Day1/Mission2/FenceTalk");
  EXPECT_FALSE(gui().Convesation_panel->active_self());
}

TEST_F(GameplayContentTest, TheSkipButtonOfAnOpenPuzzleShowsItsNoVideoPanel) {
  open_gameplay(1, 3);
  // Opens the puzzle without walking to its door: PTA names the door number, and the manager acts
  // on start_puzzle during the next frame.
  engine->prefs().set_int("PTA", 1);
  level_manager().start_puzzle = true;
  frames(1);
  GameObject& lock = find("Level/LevelManager/Puzzle1_SkullRings");
  ASSERT_TRUE(lock.active_self());
  click("Level/LevelManager/Puzzle1_SkullRings/PuzzleCanvas/SkipButton");
  EXPECT_TRUE(level_manager().SkullPuzzlePanel->active_self());
  click("PuzzleOverlay/SkullPuzzlePanel/OkButton");
  EXPECT_FALSE(level_manager().SkullPuzzlePanel->active_self());
  EXPECT_TRUE(lock.active_self()) << "the puzzle stays open";
}

}  // namespace
}  // namespace gallows::testing
