// Interruptions and the back key, sent as SDL's events through the scenario runner's "focus"
// and "back" steps (the window hands the same events to the same handler).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/scenario_runner.h"
#include "app/paths.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

// Plays focus changes and back presses through the scenario runner and checks which panel is up
// and how fast time runs after each. run_with_snapshots wraps the given steps in a full scenario,
// adding a snapshot at the start and one after each step, so shots[0] is the opening state and
// shots[i + 1] follows step i. panel_of and time_scale_of read those snapshots. Panel numbers
// depend on the scene: 12 is the HUD in GamePlay1 but the opening panel in MainMenu.
Value panel_snapshot(const std::string& label) {
  return {{"snapshot", label},
          {"get", Value::array({{{"of", "Guimanager"}, {"field", "currentpanel"}}})}};
}

// Runs `steps` after opening `scene` (a few frames in), snapshotting the panel after each.
std::vector<Value> run_with_snapshots(const std::string& scene, const std::vector<Value>& steps,
                                      const Value& prefs = Value::object()) {
  Value all = Value::array({{{"open", scene}}, {{"frames", 5}}, panel_snapshot("start")});
  for (size_t i = 0; i < steps.size(); ++i) {
    all.push_back(steps[i]);
    // Two frames let the step take effect before its snapshot is taken.
    all.push_back({{"frames", 2}});
    all.push_back(panel_snapshot("after " + std::to_string(i)));
  }
  ScenarioOptions options;
  options.assets_dir = default_assets_dir();
  // The console log is silenced only for the run and switched on again after it.
  log::set_console(false);
  const Value out = run_scenario(
      {{"dt", 0.02}, {"ads", {{"fill", 0}}}, {"prefs", prefs}, {"steps", all}}, options);
  log::set_console(true);
  EXPECT_EQ(out.at("result"), "ok");
  return out.at("snapshots").get<std::vector<Value>>();
}

int panel_of(const Value& snapshot) {
  // The snapshot asks for a single field, so the panel number is the first and only entry of its
  // values.
  return snapshot.at("values").at(0).get<int>();
}
double time_scale_of(const Value& snapshot) {
  return snapshot.at("timeScale").get<double>();
}

// Saved state that both level tests start from; the menu test passes only TutorialDone.
const Value kLevelPrefs = {{"CurrentLevel", 1},
                           {"CurrentSubLevel", 1},
                           {"TutorialDone", 1},
                           {"unlockLevel", 1},
                           {"unlockSubLevel", 1}};

TEST(PhoneHabits, LosingFocusInALevelPausesAndComingBackLeavesThePausePanelUp) {
  const auto shots = run_with_snapshots(
      "GamePlay1", {{{"focus", false}}, {{"focus", true}}, {{"back", "escape"}}}, kLevelPrefs);
  // One opening snapshot plus three steps makes four. ASSERT stops the test here, before the
  // subscripts below could run past the end.
  ASSERT_EQ(shots.size(), 4u);
  ASSERT_EQ(panel_of(shots[0]), 12) << "the level starts on its HUD";
  EXPECT_EQ(panel_of(shots[1]), 5);
  // A paused level runs at a scale of 0.01, not 0, so a check for zero would miss the pause.
  EXPECT_DOUBLE_EQ(time_scale_of(shots[1]), 0.01);
  EXPECT_EQ(panel_of(shots[2]), 5) << "coming back waits for the player to resume";
  EXPECT_DOUBLE_EQ(time_scale_of(shots[2]), 0.01);
  EXPECT_EQ(panel_of(shots[3]), 12) << "the back key resumes from the pause panel";
  EXPECT_DOUBLE_EQ(time_scale_of(shots[3]), 1.0);
}

TEST(PhoneHabits, TheBackKeyPausesALevelAndTheBackgroundPausesItToo) {
  // The same key pauses and then resumes: panel 5, then 12. Going to the background pauses again,
  // and the return to the foreground changes nothing.
  const auto shots = run_with_snapshots("GamePlay1",
                                        {{{"back", "phone"}},
                                         {{"back", "phone"}},
                                         {{"focus", "background"}},
                                         {{"focus", "foreground"}}},
                                        kLevelPrefs);
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_EQ(panel_of(shots[1]), 5);
  EXPECT_DOUBLE_EQ(time_scale_of(shots[1]), 0.01);
  EXPECT_EQ(panel_of(shots[2]), 12);
  EXPECT_EQ(panel_of(shots[3]), 5) << "sent to the background, the level pauses";
  EXPECT_EQ(panel_of(shots[4]), 5);
}

TEST(PhoneHabits, TheBackKeyWalksTheMenuBackAndAsksToQuitFromTheOpeningPanel) {
  // Three back presses go from settings (6) to the main menu panel (0), the opening panel (12) and
  // the quit question (8). Level selection is then opened by a direct call, and back from there
  // leads to the opening panel.
  const auto shots = run_with_snapshots("MainMenu",
                                        {{{"call", "Guimanager"}, {"action", "Setting"}},
                                         {{"back", "escape"}},
                                         {{"back", "escape"}},
                                         {{"back", "escape"}},
                                         {{"call", "Guimanager"}, {"action", "ShowLevelSelection"}},
                                         {{"back", "phone"}},
                                         {{"focus", false}},
                                         {{"focus", true}}},
                                        {{"TutorialDone", 1}});
  ASSERT_EQ(shots.size(), 9u);
  ASSERT_EQ(panel_of(shots[0]), 12) << "the menu opens on its opening panel";
  EXPECT_EQ(panel_of(shots[1]), 6);
  EXPECT_EQ(panel_of(shots[2]), 0) << "settings go back to the main menu panel";
  EXPECT_EQ(panel_of(shots[3]), 12) << "the main menu panel goes back to the opening panel";
  EXPECT_EQ(panel_of(shots[4]), 8) << "the opening panel asks to quit";
  EXPECT_EQ(panel_of(shots[5]), 2);
  EXPECT_EQ(panel_of(shots[6]), 12);
  EXPECT_EQ(panel_of(shots[7]), 12) << "the menu only goes quiet while the player is away";
  // Unlike a level, the menu keeps its panel and its full time scale when focus is lost.
  EXPECT_DOUBLE_EQ(time_scale_of(shots[7]), 1.0);
}

TEST(PhoneHabits, AFocusOrBackStepOfTheWrongFormIsABadScenario) {
  ScenarioOptions options;
  options.assets_dir = default_assets_dir();
  // In turn: a number for focus, a word focus does not know, a boolean for back, and a valid back
  // step with an extra key. Each must throw ScenarioError rather than yield a result.
  for (const Value& step : {Value{{"focus", 1}}, Value{{"focus", "away"}}, Value{{"back", true}},
                            Value{{"back", "escape"}, {"times", 2}}}) {
    EXPECT_THROW(run_scenario({{"steps", Value::array({step})}}, options), ScenarioError)
        << step.dump();
  }
}

}  // namespace
}  // namespace gallows::front
