/*
 * Runs two scenarios and checks the figure through what their snapshots hold. One test compares
 * the state name recorded at each moment with a fixed table. Both search the snapshot logs for the
 * phrase "has no state", so a rewording of that message would leave these checks passing without
 * testing anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// The player's body is the world's agent figure: what the player does on day 1 shows as
// the figure's state, and nothing the player's code plays is missing from its controller.
class PlayerFigureTest : public RunnerTest {};

TEST_F(PlayerFigureTest, TheFigureFollowsWhatThePlayerDoes) {
  const Value out =
      run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/player/figure_states.json"));
  ASSERT_EQ(out.at("result"), "ok");
  struct Seen {
    const char* label;
    const char* state;
  };
  const std::vector<Seen> expected = {
      {"standing", "Idle"},
      {"walking", "Walk"},
      {"running", "Run"},
      {"sneaking", "CrouchWalk"},
      {"crouched still", "CrouchIdle"},
      {"stood up", "Idle"},
      {"striking", "Punch"},
      {"after the strike", "Idle"},
  };
  const Value& snapshots = out.at("snapshots");
  // The table is matched by position, so the fixture must take its snapshots in this order, and
  // the count is asserted first to keep the indexing below in range.
  ASSERT_EQ(snapshots.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Value& s = snapshots[i];
    EXPECT_EQ(s.at("label"), expected[i].label);
    EXPECT_EQ(s.at("values")[0], expected[i].state) << expected[i].label;
    for (const Value& line : s.at("log")) {
      const std::string text = line.at("text").get<std::string>();
      EXPECT_EQ(text.find("has no state"), std::string::npos) << expected[i].label << ": " << text;
    }
  }
}

TEST_F(PlayerFigureTest, TheTakedownPlaysOnlyStatesTheFigureHas) {
  const Value out =
      run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/stealth/day2_gate_guard.json"));
  ASSERT_EQ(out.at("result"), "ok");
  // The log is split between the snapshots, each holding the lines since the one before, so all of
  // them are searched.
  for (const Value& s : out.at("snapshots"))
    for (const Value& line : s.at("log")) {
      const std::string text = line.at("text").get<std::string>();
      EXPECT_EQ(text.find("has no state"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace gallows::app_test
