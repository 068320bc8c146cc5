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
  int coins;  // what finishing pays on top of the loot picked up on the way
};

TEST_F(MissionPlaythrough, EachMissionIsFinishedByPlayingIt) {
  for (const Mission& m : {Mission{"mission08.json", "mission 8", 200}}) {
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
