/*
 * Walks the player over navigation meshes with the "walk" step and checks where the run ends. The
 * short scenarios are put together in code from a scene, two frames and the steps under test,
 * while the missions and the tutorial are read whole from fixtures. Two ways of stopping are kept
 * apart: missed returns the text of a goal not reached, and the inherited failure_of that of a
 * scenario the runner refuses. Snapshot values are read by position, in the order of their "get"
 * list.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

std::string player_fixture(const std::string& name) {
  return std::string(GALLOWS_TEST_FIXTURES) + "/player/" + name;
}

class WalkStepTest : public RunnerTest {
 protected:
  // Why a walk missed its goal, or "" when the run went to its end.
  static std::string missed(const Value& steps) {
    try {
      run({{"steps", steps}});
    } catch (const StepGoalNotReached& e) {
      return e.what();
    }
    return "";
  }
  // Puts the yard scene and two frames ahead of the given steps, so the first of those is
  // steps[2]. The argument is taken by value because its elements are moved out.
  static Value yard(Value more) {
    Value steps = Value::array({{{"open", player_fixture("yard.json")}}, {{"frames", 2}}});
    for (Value& step : more) steps.push_back(std::move(step));
    return steps;
  }
};

TEST_F(WalkStepTest, TheWalkGoesRoundTheWallToThePlace) {
  const Value out =
      run({{"steps", yard({{{"walk", "Far"}, {"within", 30}},
                           {{"snapshot", "there"},
                            {"get", {{{"of", "Player:Transform"}, {"field", "position"}}}}}})}});
  const Value& at = out.at("snapshots").back().at("values")[0];
  // A position is listed as x, y, z. The test looks at x and z and leaves out the height at index
  // 1, allowing half a unit either way.
  EXPECT_NEAR(at[0].get<double>(), 0, 0.5);
  EXPECT_NEAR(at[2].get<double>(), 20, 0.5);
}

TEST_F(WalkStepTest, APlaceGivenAsCoordinatesAndACrouchedWalk) {
  // The goal {3, 0, 4} has the same x, y, z order, so indices 0 and 2 are compared with 3 and 4
  // below.
  const Value out =
      run({{"steps",
            yard({{{"walk", {3, 0, 4}}, {"crouch", true}},
                  {{"snapshot", "there"},
                   {"get",
                    {{{"of", "Player:Transform"}, {"field", "position"}},
                     {{"of", "Player:ThirdPersonController"}, {"field", "isCrouching"}}}}}})}});
  const Value& values = out.at("snapshots").back().at("values");
  EXPECT_NEAR(values[0][0].get<double>(), 3, 0.5);
  EXPECT_NEAR(values[0][2].get<double>(), 4, 0.5);
  // The snapshot follows the walk, so the crouch must still hold once the player has arrived.
  EXPECT_TRUE(values[1].get<bool>());
}

struct StopCase {
  const char* name;
  Value step;
  const char* says;
};

TEST_F(WalkStepTest, APlaceThatCannotBeReachedStopsTheRunAndSaysWhy) {
  // The second case asks for the same "Far" that the first test reaches within 30 s, so the 1 s
  // limit is what stops it.
  const StopCase cases[] = {
      {"off the mesh", {{"walk", {40, 0, 40}}}, "the goal is off the navigation mesh"},
      {"not in time", {{"walk", "Far"}, {"within", 1}}, "not reached within 1 s"},
  };
  for (const StopCase& c : cases) {
    const std::string why = missed(yard({c.step}));
    EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
  }
}

// The wall runs from side to side of the yard with one door in it: shut when the scene
// loads, opened by the time the walk starts.
TEST_F(WalkStepTest, ADoorOpenedAfterTheSceneLoadedIsWalkedThrough) {
  const Value open_door = {{"set", "Door"}, {"field", "active"}, {"value", false}};
  const Value walk = {{"walk", "Beyond"}, {"within", 20}};
  const Value start = Value::array({{{"open", player_fixture("door_yard.json")}}, {{"frames", 2}}});

  // Both runs start from a copy of the same steps and differ only in the step that switches the
  // door object off, so a different outcome must come from the door.
  Value shut = start;
  shut.push_back(walk);
  const std::string why = missed(shut);
  EXPECT_NE(why.find("cannot be reached"), std::string::npos) << why;

  Value opened = start;
  opened.push_back(open_door);
  opened.push_back(walk);
  opened.push_back(
      {{"snapshot", "through"}, {"get", {{{"of", "Player:Transform"}, {"field", "position"}}}}});
  // A missed walk would throw out of this call, so getting a result already means that the goal
  // was reached.
  const Value out = run({{"steps", opened}});
  const Value& at = out.at("snapshots").back().at("values")[0];
  EXPECT_NEAR(at[2].get<double>(), 20, 0.5) << "through the door, not stopped at it";
}

TEST_F(WalkStepTest, BadArgumentsAreABadScenario) {
  // In turn: a crouch that is a number, a place with two coordinates, an unknown key and a name
  // that is not in the scene. Only the refusal is checked, not its wording.
  const Value bad[] = {
      {{"walk", "Far"}, {"crouch", 1}},
      {{"walk", {1, 2}}},
      {{"walk", "Far"}, {"speed", 2}},
      {{"walk", "Nowhere"}},
  };
  for (const Value& step : bad) EXPECT_NE(failure_of({{"steps", yard({step})}}), "") << step.dump();
}

TEST_F(WalkStepTest, DayOneMissionOneIsWalkedFromItsSpawnToItsFinish) {
  const Value out = run(read_scenario_file(player_fixture("day1_mission1_walk.json")));
  ASSERT_EQ(out.at("result"), "ok");
  const Value& finish = out.at("snapshots").back().at("values");
  EXPECT_TRUE(finish[1].get<bool>()) << "the complete panel is up";
  EXPECT_TRUE(finish[2].get<bool>()) << "mission 1 is marked done";
}

TEST_F(WalkStepTest, DayOneMissionsTwoAndThreeAreWalkedToTheirFinishes) {
  const Value out = run(read_scenario_file(player_fixture("day1_missions23_walk.json")));
  ASSERT_EQ(out.at("result"), "ok");
  // The first value of every snapshot in this fixture is read as the state of the panel, so a
  // snapshot added there must keep that order.
  for (const Value& s : out.at("snapshots"))
    EXPECT_TRUE(s.at("values")[0].get<bool>()) << s.at("label") << ": the complete panel is up";
}

TEST_F(WalkStepTest, TheTutorialIsFinishedByWalkingItsCourse) {
  const Value out = run(read_scenario_file(player_fixture("tutorial_walk.json")));
  ASSERT_EQ(out.at("result"), "ok");
  std::map<std::string, Value> seen;
  // Indexed by label so that the checks can follow the course. Looking up a label that was never
  // taken throws and fails the test.
  for (const Value& s : out.at("snapshots")) seen[s.at("label").get<std::string>()] = s;
  EXPECT_TRUE(seen.at("camera hint").at("values")[0].get<bool>());
  const Value& crouch = seen.at("crouch step").at("values");
  EXPECT_TRUE(crouch[0].get<bool>()) << "the crouch button is revealed";
  EXPECT_FALSE(crouch[2].get<bool>()) << "the step's arrow goes off";
  EXPECT_TRUE(seen.at("before the bar").at("values")[0].get<bool>()) << "the step's effect";
  // Index 2 of the position is z: the player has to be beyond 21 to count as past the bar.
  EXPECT_GT(seen.at("past the bar").at("values")[0][2].get<double>(), 21.0) << "under the bar";
  EXPECT_FALSE(seen.at("sprinted").at("values")[1].get<bool>()) << "the markers were met";
  EXPECT_TRUE(seen.at("at the key").at("values")[0].get<bool>()) << "the pick-up button";
  // The same button was showing at the key, so this checks that taking the key hides it.
  EXPECT_FALSE(seen.at("key taken").at("values")[0].get<bool>());
  // A field that refers to an object is reported as an object of its own, with the scene path
  // under "path".
  EXPECT_EQ(seen.at("locked").at("values")[0].at("path"), "Level/Course/Dummy");
  const Value& done = seen.at("done");
  // The run ends in another scene than the course, with the finished tutorial recorded in the
  // preferences.
  EXPECT_EQ(done.at("scene").at("name"), "MainMenu");
  EXPECT_EQ(done.at("prefs").at("TutorialDone"), 1);
}

}  // namespace
}  // namespace gallows::app_test
