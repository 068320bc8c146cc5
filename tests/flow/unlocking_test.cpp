/*
 * Plays missions from the level scene through completion and back to the menu, and checks the
 * preference keys that record the chosen mission and how much is unlocked. A test writes its
 * starting keys, builds a scene, presses the GUI's handlers and lets time or frames pass where
 * delayed work or a scene load must happen. The engine's preferences outlast the change of scene,
 * so they carry progress from level to menu and from one step to the next. Rows that don't set a
 * key therefore inherit it.
 */
#include <gtest/gtest.h>

#include "flow/flow_fixture.h"

namespace gallows::testing {
namespace {

// The tables below fill this by position, so the field order matters: {1, 2, 1, 1, 0} is
// CurrentLevel 1, CurrentSubLevel 2, unlockLevel 1, unlockSubLevel 1, LevelScreen 0.
struct Keys {
  int level, sub_level, unlock_level, unlock_sub_level, level_screen;
  bool operator==(const Keys&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Keys;
// without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Keys& k) {
  return out << "CurrentLevel " << k.level << ", CurrentSubLevel " << k.sub_level
             << ", unlockLevel " << k.unlock_level << ", unlockSubLevel " << k.unlock_sub_level
             << ", LevelScreen " << k.level_screen;
}

class UnlockingTest : public FlowTest {
 protected:
  // The cast is needed because the engine is const inside a const method; only reads go through
  // it.
  Keys keys() const {
    const auto& p = const_cast<Engine&>(engine).prefs();
    return {p.get_int("CurrentLevel"), p.get_int("CurrentSubLevel"), p.get_int("unlockLevel"),
            p.get_int("unlockSubLevel"), p.get_int("LevelScreen")};
  }
  // Plays the chosen mission to its end and presses next, as a player does.
  void complete_and_go_on() {
    // The 1.6 seconds let the completion run before next is pressed, and the 20 frames let the
    // requested load finish. A failed ASSERT here returns from this helper only; the calling test
    // carries on.
    build_level();
    gui->OnlevelComplete();
    run_seconds(1.6);
    gui->Onnext();
    frames(20);
    ASSERT_EQ(engine.scenes().active_scene_name(), "MainMenu");
    EXPECT_EQ(engine.prefs().get_int("GotoMainMenu"), 1);
  }
};

TEST_F(UnlockingTest, AFirstPlayThroughUnlocksOneStepAtATime) {
  use_stand_in_build_list();
  struct Step {
    int chosen_level;      // -1: as the previous step left it
    int chosen_sub_level;  // -1: as the previous step left it
    Keys after;
    bool level_list_shown;  // the selection opens on LevelPanel0
  };
  // Each row starts from the keys the row before left. Row two plays 1/1 with unlockSubLevel 0 and
  // ends on sub-level 2 with unlockSubLevel 1. The last row replays 1/1 when 2/3 is unlocked: the
  // current sub-level moves to 2, the unlock keys stay.
  const Step steps[] = {
      {-1, -1, {1, 0, 1, 0, 0}, false},  // the intro
      {1, 1, {1, 2, 1, 1, 0}, false},   {-1, -1, {1, 3, 1, 2, 0}, false},
      {-1, -1, {2, 4, 2, 3, 1}, true},  {1, 1, {1, 2, 2, 3, 0}, false},  // a replay unlocks nothing
  };
  for (const Step& s : steps) {
    if (s.chosen_level >= 0) engine.prefs().set_int("CurrentLevel", s.chosen_level);
    if (s.chosen_sub_level >= 0) engine.prefs().set_int("CurrentSubLevel", s.chosen_sub_level);
    complete_and_go_on();
    EXPECT_EQ(keys(), s.after);
    build_menu();
    EXPECT_EQ(shown_panels(), std::vector<int>{2});
    EXPECT_EQ(active(gui->LevelPanel0), s.level_list_shown) << s.after;
    EXPECT_EQ(active(gui->LevelPanel1), !s.level_list_shown) << s.after;
  }
  // Five completions, the replay included, come to 1000 coins.
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 5 * 200);
  // The unlock keys are the highest open indices: unlockLevel 2 opens buttons 0 to 2, and
  // unlockSubLevel 3 opens sub-level buttons 0 to 3.
  for (int i = 0; i < gui->levelButtons.size(); ++i)
    EXPECT_EQ(gui->levelButtons[i]->interactable, i <= 2) << "level button " << i;
  for (int i = 0; i < gui->SubLevelButton.size(); ++i)
    EXPECT_EQ(gui->SubLevelButton[i]->interactable, i <= 3) << "sub-level button " << i;
}

// The first play-through again, each mission left by another door than Next: the unlock
// keys end as Next would have left them, and the mission to play stays the one just played.
TEST_F(UnlockingTest, CompletingAMissionUnlocksWhatNextWouldWhicheverWayThePlayerLeaves) {
  use_stand_in_build_list();
  // The keys as each of the first four missions starts; the pairs below are unlockLevel and
  // unlockSubLevel once it is completed.
  const Keys before_each[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 2, 1, 1, 0}, {1, 3, 1, 2, 0}};
  const int unlocked_after[][2] = {{1, 0}, {1, 1}, {1, 2}, {2, 3}};
  // Plain functions rather than member pointers: GCC 12's undefined-behaviour checker
  // misreads calls through member pointers in a loop.
  using Leave = void (*)(Guimanager&);
  const Leave doors[] = {[](Guimanager& g) { g.GotoMainMenu(); },
                         [](Guimanager& g) { g.OnRestart(); }};
  for (const Leave leave : doors) {
    for (int i = 0; i < 4; ++i) {
      const Keys& k = before_each[i];
      // All four keys are written each time, because the previous mission, or the previous door's
      // last one, has changed them.
      engine.prefs().set_int("CurrentLevel", k.level);
      engine.prefs().set_int("CurrentSubLevel", k.sub_level);
      engine.prefs().set_int("unlockLevel", k.unlock_level);
      engine.prefs().set_int("unlockSubLevel", k.unlock_sub_level);
      build_level();
      gui->OnlevelComplete();
      run_seconds(1.6);
      leave(*gui);
      frames(20);
      EXPECT_EQ(keys(), (Keys{k.level, k.sub_level, unlocked_after[i][0], unlocked_after[i][1], 0}))
          << "after " << k;
    }
  }
}

TEST_F(UnlockingTest, TheLastMissionLeadsPastTheDefinedLevels) {
  use_stand_in_build_list();
  engine.prefs().set_int("unlockLevel", 10);
  engine.prefs().set_int("unlockSubLevel", 29);
  engine.prefs().set_int("CurrentLevel", 10);
  engine.prefs().set_int("CurrentSubLevel", 30);
  add_analytics_sender();
  complete_and_go_on();
  // Both current keys and both unlock keys go up by one, from 10/30 and 10/29, even though no
  // mission is defined there.
  EXPECT_EQ(keys(), (Keys{11, 31, 11, 30, 1}));
  // Reads off the events of the mission just finished, so that the check at the end concerns only
  // the undefined level 11.
  analytics_events();
  build_level();
  gui->OnlevelComplete();
  gui->OnlevelFailed();
  EXPECT_TRUE(analytics_events().empty());
}

TEST_F(UnlockingTest, UnlockingRaisesAKeyOnlyForTheNextLockedEntry) {
  struct Case {
    int level, unlock_level, sub_level, unlock_sub_level;
    int unlock_level_after, unlock_sub_level_after;
  };
  // The rows fit two rules: unlockLevel rises when the level is exactly one above it, and
  // unlockSubLevel when the sub-level is exactly two above it. In row one, 1 is 0 + 1 and 2 is 0 +
  // 2, so both rise; in row two, 3 and 5 are too far ahead of 1 and 2, so neither does.
  const Case cases[] = {
      {1, 0, 2, 0, 1, 1},
      {3, 1, 5, 2, 1, 2},
      {2, 2, 3, 1, 2, 2},
      {0, 0, 0, 0, 0, 0},
  };
  build_menu();
  for (const Case& c : cases) {
    engine.prefs().set_int("CurrentLevel", c.level);
    engine.prefs().set_int("unlockLevel", c.unlock_level);
    engine.prefs().set_int("CurrentSubLevel", c.sub_level);
    engine.prefs().set_int("unlockSubLevel", c.unlock_sub_level);
    gui->UnlockNextLevel();
    gui->UnlockSubNextLevel();
    EXPECT_EQ(engine.prefs().get_int("unlockLevel"), c.unlock_level_after) << c.level;
    EXPECT_EQ(engine.prefs().get_int("unlockSubLevel"), c.unlock_sub_level_after) << c.sub_level;
  }
}

TEST_F(UnlockingTest, NextWorksWithoutAnAdManagerAndAsksForOneWhenThere) {
  use_stand_in_build_list();
  engine.prefs().set_int("CurrentLevel", 1);
  engine.prefs().set_int("CurrentSubLevel", 1);
  build_level();
  gui->Onnext();
  // The load is only requested by the press; the scene changes during the frames that follow.
  EXPECT_TRUE(engine.scenes().load_pending());
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "MainMenu");

  RecordingAds& ads = add_ads();
  build_level();
  gui->Onnext();
  EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial UnityVideoOrAdmobInterstitial"});
}

}  // namespace
}  // namespace gallows::testing
