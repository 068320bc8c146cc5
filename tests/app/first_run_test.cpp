#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// A new player's first steps, played through the menus from an empty store:
// tests/fixtures/tutorial/tutorial.json (the main menu's Play sends him to the tutorial,
// whose course ends on the menu's opening panel) and tests/fixtures/intro/intro.json (Play
// then opens the level selection, whose intro button plays the intro, which ends by itself).
class FirstRun : public RunnerTest {
 protected:
  static std::map<std::string, Value> snapshots_of(const std::string& fixture) {
    const Value out = run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + fixture));
    EXPECT_EQ(out.at("result"), "ok") << out.dump();
    std::map<std::string, Value> seen;
    for (const Value& s : out.at("snapshots")) seen[s.at("label").get<std::string>()] = s;
    return seen;
  }
  static int pref(const Value& snapshot, const char* key) {
    const Value& prefs = snapshot.at("prefs");
    return prefs.contains(key) ? prefs.at(key).get<int>() : 0;
  }
};

TEST_F(FirstRun, TheTutorialEndsOnTheMenusOpeningPanelWithTheTutorialDone) {
  const auto seen = snapshots_of("/tutorial/tutorial.json");
  ASSERT_TRUE(seen.contains("tutorial done"));
  const Value& done = seen.at("tutorial done");
  EXPECT_EQ(done.at("scene").at("name"), "MainMenu");
  EXPECT_EQ(done.at("values")[0], true) << "the opening panel is up";
  EXPECT_EQ(done.at("values")[1], 12) << "and it is the panel shown";
  EXPECT_EQ(pref(done, "TutorialDone"), 1);
  EXPECT_EQ(pref(done, "unlockLevel"), 0) << "the tutorial unlocks no day";
  EXPECT_EQ(pref(done, "unlockSubLevel"), 0);
  EXPECT_EQ(pref(done, "TotalCoin"), 0);
  EXPECT_EQ(done.at("values")[2], "0") << "the level selection's coin count";
}

TEST_F(FirstRun, TheIntroEndsByItselfAndOpensDayOne) {
  const auto seen = snapshots_of("/intro/intro.json");
  ASSERT_TRUE(seen.contains("intro"));
  EXPECT_EQ(seen.at("intro").at("values")[0], true) << "the complete panel is up";
  EXPECT_EQ(pref(seen.at("intro"), "CurrentLevel"), 0) << "it was the intro that completed";

  ASSERT_TRUE(seen.contains("after the intro"));
  const Value& menu = seen.at("after the intro");
  EXPECT_EQ(menu.at("scene").at("name"), "MainMenu");
  const Value& v = menu.at("values");
  EXPECT_EQ(v[0], true) << "the level selection opens on the missions";
  EXPECT_EQ(v[1], true) << "mission 1 can be played";
  EXPECT_EQ(v[2], false) << "mission 2 cannot yet";
  EXPECT_EQ(v[3], true) << "day 1 can be chosen";
  EXPECT_EQ(v[4], false) << "day 2 cannot yet";
  EXPECT_EQ(v[5], "200") << "the coins shown";
  EXPECT_EQ(pref(menu, "CurrentLevel"), 1);
  EXPECT_EQ(pref(menu, "unlockLevel"), 1);
  EXPECT_EQ(pref(menu, "unlockSubLevel"), 0);
  EXPECT_EQ(pref(menu, "TotalCoin"), 200);
}

}  // namespace
}  // namespace gallows::app_test
