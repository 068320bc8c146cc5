#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// The missions played from the level selection's state through input steps alone:
// tests/fixtures/missions/missionNN.json. Each ends on a snapshot "mission NN" of the
// complete panel's activeSelf, taken once the panel is up. One test per mission, so
// ctest runs them side by side and a failure names its mission.
struct Mission {
  const char* fixture;
  const char* label;
  int coins;  // the balance at the end, from none at the start
  // What the end snapshot reads after the complete panel, in its order, where a mission
  // promises more than the panel: mission 28, the way's guard never saw the player; the
  // last one, the closing statement shown, Dario gone from his cell and Dario freed.
  std::vector<bool> also = {};
};

void PrintTo(const Mission& m, std::ostream* os) {
  *os << m.fixture;
}

class MissionPlaythrough : public RunnerTest, public ::testing::WithParamInterface<Mission> {};

TEST_P(MissionPlaythrough, IsFinishedByPlayingIt) {
  const Mission& m = GetParam();
  const Value out =
      run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/missions/" + m.fixture));
  ASSERT_EQ(out.at("result"), "ok") << out.dump();
  const Value* end = nullptr;
  for (const Value& snapshot : out.at("snapshots"))
    if (snapshot.at("label") == m.label) end = &snapshot;
  ASSERT_NE(end, nullptr) << out.dump();
  EXPECT_EQ(end->at("values")[0], true) << "the complete panel is up";
  EXPECT_EQ(end->at("prefs").at("TotalCoin"), m.coins);
  for (size_t i = 0; i < m.also.size(); ++i)
    EXPECT_EQ(end->at("values")[i + 1], m.also[i]) << "value " << i + 1 << " of " << m.label;
}

std::string mission_name(const ::testing::TestParamInfo<Mission>& info) {
  std::string name = info.param.fixture;
  return name.substr(0, name.find('.'));
}

// A door's puzzle pays 100 when it is solved, a guard taken down 25, finishing the
// mission 200.
// One row per mission, in mission order.
const Mission kMissions[] = {
    {"mission01.json", "mission 1", 200},
    // the yard chests pay 50, 75, 100 and 50, the lean-to's old wages box 75
    {"mission02.json", "mission 2", 550},
    // the inner yard's wages chest pays 75
    {"mission03.json", "mission 3", 375},
    // the yard guard's and the gate guard's neck-breaks pay 25 each, the booth's cash box 50
    {"mission04.json", "mission 4", 300},
    {"mission05.json", "mission 5", 200},
    // the court guard's neck-break pays 25
    {"mission06.json", "mission 6", 325},
    {"mission07.json", "mission 7", 300},
    {"mission08.json", "mission 8", 200},
    {"mission09.json", "mission 9", 300},
    {"mission10.json", "mission 10", 200},
    {"mission11.json", "mission 11", 300},
    {"mission12.json", "mission 12", 300},
    {"mission13.json", "mission 13", 200},
    {"mission14.json", "mission 14", 200},
    {"mission15.json", "mission 15", 300},
    {"mission16.json", "mission 16", 200},
    {"mission17.json", "mission 17", 300},
    // Five neck-breaks at 25 coins each; the kill cutscene that takes the sixth pays none.
    {"mission18.json", "mission 18", 325},
    // The guard at the end of the tower line is a neck-break: 25 coins.
    {"mission19.json", "mission 19", 225},
    {"mission20.json", "mission 20", 200},
    {"mission21.json", "mission 21", 300},
    // The guards' locker pays 50, the operator taken down 25.
    {"mission22.json", "mission 22", 375},
    {"mission23.json", "mission 23", 300},
    {"mission24.json", "mission 24", 300},
    // The diggers' chest (75) and two guards taken down.
    {"mission25.json", "mission 25", 325},
    {"mission26.json", "mission 26", 325},
    // The vault's chest pays 150.
    {"mission27.json", "mission 27", 450},
    {"mission28.json", "mission 28", 200, {false}},
    {"mission29.json", "mission 29", 250},
    {"mission30.json", "mission 30", 325, {true, false, true}},
};

INSTANTIATE_TEST_SUITE_P(Missions, MissionPlaythrough, ::testing::ValuesIn(kMissions),
                         mission_name);

}  // namespace
}  // namespace gallows::app_test
