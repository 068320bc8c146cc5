#include <gtest/gtest.h>

#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// The missions played from the level selection's state through input steps alone:
// tests/fixtures/missions/missionNN.json. Each ends on a snapshot "mission NN" of the
// complete panel's activeSelf, taken once the panel is up.
class MissionPlaythrough : public RunnerTest {};

struct Mission {
  const char* fixture;
  const char* label;
  int coins;  // the balance at the end, from none at the start
};

TEST_F(MissionPlaythrough, EachMissionIsFinishedByPlayingIt) {
  // A door's puzzle pays 100 when it is solved, finishing the mission 200.
  for (const Mission& m :
       {Mission{"mission07.json", "mission 7", 300}, Mission{"mission08.json", "mission 8", 200},
        Mission{"mission09.json", "mission 9", 300}}) {
    SCOPED_TRACE(m.fixture);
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
}

}  // namespace
}  // namespace gallows::app_test
