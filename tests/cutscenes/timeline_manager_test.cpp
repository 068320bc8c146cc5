/*
 * Checks TimelineManager and the small components around it by building a level's cutscene
 * objects, calling the play operations and looking at which objects are on and what their
 * directors do. The build helper makes the objects, wires them into a manager on an inactive
 * holder, then activates it and runs a frame; the play calls come after that. The manager is also
 * reached through a static instance, which the talk trigger tests depend on and the fixture
 * clears. Complaints are checked by counting log entries that contain a given text.
 */
#include <gtest/gtest.h>

#include "cutscenes/cutscene_fixture.h"
#include "cutscenes/timeline_manager.h"
#include "cutscenes/timeline_switches.h"

namespace gallows::testing {
namespace {

class TimelineManagerTest : public CutsceneTest {
 protected:
  // The instance is static and would carry over into the next test; the trigger test that expects
  // no manager relies on finding it empty.
  ~TimelineManagerTest() override { TimelineManager::instance = nullptr; }

  // The manager as a level scene configures it, created once its timelines exist.
  TimelineManager& build(bool with_optional = true) {
    unarmed = timeline_object("NeckBreak");
    armed = timeline_object("NeckBreakWeapon");
    // When these are left out the four pointers keep their null initial value, and null is what
    // the manager's fields then receive.
    if (with_optional) {
      kitchen = timeline_object("KitchenEat", false);
      talk = timeline_object("Level5Talk", false);
      map = timeline_object("Level7Map", false);
      mission = timeline_object("Level8Mission", false);
    }
    GameObject* holder = engine.create_object("Timelines");
    // The holder stays inactive while the fields are filled in, so activation finds them already
    // set.
    holder->set_active(false);
    manager = holder->add_component<TimelineManager>();
    manager->TimelineNeckBreakGameObject = unarmed;
    manager->TimelineNeckBreak1GameObject = armed;
    manager->TimelineKitchenEat = kitchen;
    manager->TimelineLevel5Talk = talk;
    manager->TimelineLevel7Map = map;
    manager->TimelineLevel8Mission = mission;
    holder->set_active(true);
    frames(1);  // start
    return *manager;
  }

  TimelineManager* manager = nullptr;
  GameObject* unarmed = nullptr;
  GameObject* armed = nullptr;
  GameObject* kitchen = nullptr;
  GameObject* talk = nullptr;
  GameObject* map = nullptr;
  GameObject* mission = nullptr;
};

// The manager is given GameObjects only; the directors compared here are ones it looked up itself
// on those objects.
TEST_F(TimelineManagerTest, TakesItsDirectorsAndSwitchesEveryCutsceneOffAtStart) {
  build();
  EXPECT_EQ(TimelineManager::instance.get(), manager);
  EXPECT_EQ(manager->_TimelineNeckBreak.get(), &director(unarmed));
  EXPECT_EQ(manager->_TimelineNeckBreak1.get(), &director(armed));
  EXPECT_EQ(manager->_TimelineLevel7Map.get(), &director(map));
  for (GameObject* o : {unarmed, armed, kitchen, talk, map, mission})
    EXPECT_FALSE(o->active_self()) << o->name();
}

TEST_F(TimelineManagerTest, TheSituationPicksTheStealthKillCutscene) {
  // The match is exact: a lower-case first letter, or a name that merely resembles a known one,
  // plays neither cutscene. The speed column counts only in rows where something plays, so the 0
  // in the others is never compared.
  const struct {
    const char* situation;
    bool unarmed_plays;
    bool armed_plays;
    float speed;
  } cases[] = {
      {"UnArmedsituation", true, false, 0.9f},
      {"Weaponsituation", false, true, 1.5f},
      {"", false, false, 0},
      {"weaponsituation", false, false, 0},
      {"Armedsituation", false, false, 0},
  };
  for (const auto& c : cases) {
    // Every row gets a new manager and new objects, so a cutscene switched on by one row cannot
    // satisfy the next.
    build();
    manager->Situation = c.situation;
    manager->StealthAnimPlay();
    EXPECT_EQ(unarmed->active_self(), c.unarmed_plays) << c.situation;
    EXPECT_EQ(armed->active_self(), c.armed_plays) << c.situation;
    if (c.unarmed_plays) {
      EXPECT_FLOAT_EQ(director(unarmed).speed(), c.speed);
    }
    if (c.armed_plays) {
      EXPECT_FLOAT_EQ(director(armed).speed(), c.speed);
    }
    // The next pass creates objects with the same names, so this row's are destroyed first and a
    // frame is run before build is called again.
    for (GameObject* o : {unarmed, armed, kitchen, talk, map, mission}) engine.destroy(o);
    engine.destroy(&manager->game_object());
    frames(1);
  }
}

// One second at speed 0.9 leaves the director at 0.9. Had the speed fallen back to 1 during
// playback, the time would be near 1.0 and outside the tolerance, which is slightly more than one
// frame's advance of 0.015.
TEST_F(TimelineManagerTest, TheSpeedHoldsWhileTheKillPlays) {
  build();
  manager->Situation = "UnArmedsituation";
  manager->StealthAnimPlay();
  frames(60);  // one second of game time
  EXPECT_TRUE(director(unarmed).is_playing());
  EXPECT_NEAR(director(unarmed).time(), 0.9, 0.02);
}

TEST_F(TimelineManagerTest, TheOtherCutscenesPlayAsTheirOperationsSay) {
  build();
  manager->KitchenEatAnimPlay();
  EXPECT_TRUE(kitchen->active_self());
  EXPECT_TRUE(director(kitchen).is_playing());
  EXPECT_FLOAT_EQ(director(kitchen).speed(), 1);

  manager->Level5AnimPlay();
  EXPECT_TRUE(director(talk).is_playing());

  manager->Level7MapAnimPlay();
  EXPECT_TRUE(director(map).is_playing());
  EXPECT_FLOAT_EQ(director(map).speed(), 7);

  // The mission scene is only switched on: its director plays if its data says so.
  manager->Level8MissionAnimPlay();
  EXPECT_TRUE(mission->active_self());
  EXPECT_FALSE(director(mission).is_playing());
}

// Absent optional cutscenes are silent at start and cost one warning per play call, hence exactly
// four for the four calls, with nothing logged as an error.
TEST_F(TimelineManagerTest, ALevelWithoutTheOptionalCutscenesStartsQuietlyAndSkipsTheirPlays) {
  build(false);
  EXPECT_EQ(logged(LogLevel::kWarning, "TimelineManager"), 0);
  manager->KitchenEatAnimPlay();
  manager->Level5AnimPlay();
  manager->Level7MapAnimPlay();
  manager->Level8MissionAnimPlay();
  EXPECT_EQ(logged(LogLevel::kWarning, "is not set in this scene"), 4);
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

TEST_F(TimelineManagerTest, ACutsceneObjectWithoutADirectorIsReportedAndStillShown) {
  // Created directly and not through timeline_object, so it carries no director.
  GameObject* bare = engine.create_object("BareKill");
  GameObject* holder = engine.create_object("Timelines");
  holder->set_active(false);
  manager = holder->add_component<TimelineManager>();
  manager->TimelineNeckBreakGameObject = bare;
  holder->set_active(true);
  frames(1);
  EXPECT_EQ(logged(LogLevel::kWarning, "'BareKill' has no PlayableDirector"), 1);
  // The second stealth kill field is left null as well. Unlike the optional cutscenes, it is
  // reported at start.
  EXPECT_EQ(logged(LogLevel::kWarning, "TimelineNeckBreak1GameObject is not set"), 1);
  manager->Situation = "UnArmedsituation";
  manager->StealthAnimPlay();
  EXPECT_TRUE(bare->active_self());
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

// A walker made as Enemy goes in first and must leave the talk off; otherwise the later check on
// the player could pass for the wrong reason.
TEST_F(TimelineManagerTest, TheTalkTriggerPlaysTheTalkOnEveryPlayerEntry) {
  build();
  trigger<timeLinePlay>("TalkTrigger", {0, 0, 0});
  GameObject* guard = walker("Enemy");
  walk_to(guard, {0, 0, 0});
  EXPECT_FALSE(talk->active_self());

  GameObject* player = walker();
  walk_to(player, {0, 0, 0});
  EXPECT_TRUE(director(talk).is_playing());

  // Once the talk has been stopped, walking in again plays it again.
  director(talk).Stop();
  // The player has to leave before coming back, because the trigger reacts to an entry and not to
  // someone standing inside.
  walk_to(player, {50, 0, 0});
  walk_to(player, {0, 0, 0});
  EXPECT_TRUE(director(talk).is_playing());
}

// Nothing calls build here, so the trigger finds no instance. The single entry gives a single
// warning.
TEST_F(TimelineManagerTest, TheTalkTriggerWithoutAManagerOnlyWarns) {
  trigger<timeLinePlay>("TalkTrigger", {0, 0, 0});
  GameObject* player = walker();
  walk_to(player, {0, 0, 0});
  EXPECT_EQ(logged(LogLevel::kWarning, "has no TimelineManager"), 1);
}

TEST_F(TimelineManagerTest, TimelineoffSwitchesItsTimelineOffWhenCreated) {
  GameObject* intro = timeline_object("Intro");
  GameObject* holder = engine.create_object("Off");
  // Timeline is assigned while the holder is inactive, so the component has its target by the time
  // it is activated.
  holder->set_active(false);
  holder->add_component<timelineoff>()->Timeline = intro;
  EXPECT_TRUE(intro->active_self());
  holder->set_active(true);
  // No frame runs between set_active and this check, so the switch-off has to happen during
  // activation itself and not in a later start.
  EXPECT_FALSE(intro->active_self());
  EXPECT_FALSE(director(intro).is_playing());
}

}  // namespace
}  // namespace gallows::testing
