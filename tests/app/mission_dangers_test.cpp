/*
 * Runs one parameterised test over a table of scenarios in which the player does the wrong thing.
 * Each row names a scenario file, the outcome in words for the failure message, and the value
 * expected in the final snapshot. The test plays the file, makes sure the run ended on the right
 * snapshot and compares its first value. A new danger therefore needs only a scenario file and a
 * row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// What a mission teaches has to bite: the agent who ignores it is caught. Each scenario
// in tests/fixtures/missions/ plays a mission the wrong way through input steps and ends
// on a snapshot "caught" of one value.
struct WrongWay {
  const char* fixture;
  const char* what;   // what the snapshot reads
  // Kept as text so that one column can hold both numbers and booleans, such as 14 and true.
  const char* value;  // as JSON
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongWay. Without it a failing row would be printed as raw bytes.
void PrintTo(const WrongWay& w, std::ostream* os) {
  *os << w.fixture;
}

class MissionDanger : public RunnerTest, public ::testing::WithParamInterface<WrongWay> {};

TEST_P(MissionDanger, CatchesTheAgentWhoIgnoresIt) {
  const WrongWay& w = GetParam();
  const Value out =
      run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/missions/" + w.fixture));
  ASSERT_EQ(out.at("result"), "ok") << out.dump();
  const Value& last = out.at("snapshots").back();
  ASSERT_EQ(last.at("label"), "caught") << out.dump();
  // Parsing first makes the types match: "14" becomes the number 14, which would not equal the
  // string.
  EXPECT_EQ(last.at("values")[0], Value::parse(w.value)) << w.what;
}

// Test names may not contain dots, so the extension is cut off: mission08_no_key.json gives
// mission08_no_key. File names must stay unique up to their first dot.
std::string danger_name(const ::testing::TestParamInfo<WrongWay>& info) {
  std::string name = info.param.fixture;
  return name.substr(0, name.find('.'));
}

// The busted panel is panel 14.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissionDanger,
    ::testing::Values(
        WrongWay{"mission08_no_key.json", "without the table's key the cage stays shut", "false"},
        WrongWay{"mission08_standing.json", "walking upright to the table the guard busts him",
                 "14"},
        WrongWay{"mission15_camera_on.json", "with its camera on the door busts him", "14"},
        WrongWay{"mission16_undisguised.json", "in prison clothes the door guard busts him", "14"},
        WrongWay{"mission16_camera_on.json", "the baskets' camera busts him at the uniform", "14"},
        WrongWay{"mission16_door_camera_on.json",
                 "in the uniform, the door camera still busts him on the way to the door", "14"},
        WrongWay{"mission18_camera_on.json",
                 "on to the fifth guard with the aisle camera on, it busts him", "14"},
        WrongWay{"mission19_straight_up.json", "straight up the line camera A busts him", "14"},
        WrongWay{"mission19_past_the_guard.json",
                 "upright past the guard at the end of the line, he sees him", "true"},
        WrongWay{"mission20_standing.json", "walking upright the lookout guard sees him", "true"},
        WrongWay{"mission20_camera_on.json", "at the tower with its camera on, it busts him", "14"},
        WrongWay{"mission21_camera_on.json", "straight for the gate, its camera busts him", "14"},
        WrongWay{"mission25_dawdling.json",
                 "waiting at the way in, the tunnel's patrol meets him coming back", "true"}),
    danger_name);

}  // namespace
}  // namespace gallows::app_test
