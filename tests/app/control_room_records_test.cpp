#include <gtest/gtest.h>

#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// Mission 24 played to the records, where the player deletes the first record on screen
// instead of Dario's: the alarm sounds and he is busted, and the mission is not complete.
TEST_F(RunnerTest, DeletingAnotherPrisonersRecordBustsThePlayer) {
  const Value out = run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) +
                                           "/missions/mission24_wrong_record.json"));
  ASSERT_EQ(out.at("result"), "ok") << out.dump();
  const Value& end = out.at("snapshots").back();
  ASSERT_EQ(end.at("label"), "wrong record");
  EXPECT_EQ(end.at("values")[0], true) << "the busted panel is up";
  EXPECT_EQ(end.at("values")[1], false) << "the complete panel stays down";
  EXPECT_EQ(end.at("values")[2], true) << "the alarm plays";
  EXPECT_EQ(end.at("prefs").at("TotalCoin"), 100) << "only the terminal's lock has paid";
}

}  // namespace
}  // namespace gallows::app_test
