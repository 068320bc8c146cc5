#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
};

void PrintTo(const Mission& m, std::ostream* os) { *os << m.fixture; }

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
}

std::string mission_name(const ::testing::TestParamInfo<Mission>& info) {
  std::string name = info.param.fixture;
  return name.substr(0, name.find('.'));
}

// A door's puzzle pays 100 when it is solved, finishing the mission 200.
// One row per mission; keep them in mission order.
INSTANTIATE_TEST_SUITE_P(Missions, MissionPlaythrough,
                         ::testing::Values(Mission{"mission07.json", "mission 7", 300},
                                           Mission{"mission08.json", "mission 8", 200},
                                           Mission{"mission09.json", "mission 9", 300},
                                           Mission{"mission16.json", "mission 16", 200},
                                           Mission{"mission17.json", "mission 17", 300},
                                           // Five neck-breaks at 25 coins each; the
                                           // kill cutscene that takes the sixth pays none.
                                           Mission{"mission18.json", "mission 18", 325},
                                           Mission{"mission19.json", "mission 19", 200},
                                           Mission{"mission20.json", "mission 20", 200},
                                           Mission{"mission21.json", "mission 21", 300},
                                           Mission{"mission22.json", "mission 22", 300},
                                           Mission{"mission23.json", "mission 23", 300},
                                           Mission{"mission24.json", "mission 24", 300},
                                           // The diggers' chest (75) and a neck-break.
                                           Mission{"mission25.json", "mission 25", 300},
                                           Mission{"mission26.json", "mission 26", 325},
                                           // The vault's chest pays 150.
                                           Mission{"mission27.json", "mission 27", 450}),
                         mission_name);

}  // namespace
}  // namespace gallows::app_test
