#include <gtest/gtest.h>

#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// Mission 7's key lies in the last cell of block A. The gold key the player sees is the
// pick-up's own model, so walking onto it takes it off the floor with the pick-up.
class CellBlockKey : public RunnerTest {
 protected:
  static Value to_the_key(Value last) {
    return {
        {"prefs",
         {{"CurrentLevel", 3}, {"CurrentSubLevel", 7}, {"TutorialDone", 1}, {"TotalCoin", 0}}},
        {"ads", {{"fill", 0}}},
        {"steps",
         {{{"open", "GamePlay1"}},
          {{"seconds", 0.6}},
          // The camera over the north end goes off first, at its switch by the entrance.
          {{"walk", {4.8, 0, 4.5}}, {"within", 10}},
          {{"until",
            {{"of", "Level/Day3/Mission7/NorthEndCamera"},
             {"field", "activeSelf"},
             {"equals", false}}},
           {"within", 30}},
          {{"walk", {-1, 0, 37}}, {"within", 30}},
          {{"walk", {-4, 0, 37}}, {"within", 10}},
          {{"walk", {-4.5, 0, 34.5}}, {"within", 10}},
          {{"until", {{"of", "Level/Day3/Mission7/1"}, {"field", "activeSelf"}, {"equals", true}}},
           {"within", 3}},
          std::move(last)}}};
  }
};

TEST_F(CellBlockKey, TheKeyTakenIsGoneFromTheFloor) {
  const Value before = last_snapshot(
      {{"prefs", {{"CurrentLevel", 3}, {"CurrentSubLevel", 7}}},
       {"steps",
        {{{"open", "GamePlay1"}},
         {{"frames", 2}},
         {{"snapshot", "laid"},
          {"get", {{{"of", "Level/Day3/Mission7/Key/Model"}, {"field", "activeInHierarchy"}}}}}}}});
  EXPECT_EQ(before.at("values")[0], true) << "the key lies in the cell before it is taken";

  const std::string gone = failure_of(to_the_key(
      {{"snapshot", "taken"},
       {"get", {{{"of", "Level/Day3/Mission7/Key/Model"}, {"field", "activeInHierarchy"}}}}}));
  EXPECT_NE(gone.find("matches nothing"), std::string::npos) << gone;
}

}  // namespace
}  // namespace gallows::app_test
