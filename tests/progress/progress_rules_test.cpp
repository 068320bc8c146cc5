/*
 * Pins the rules of progress: which mission slot a sub-level falls in, when a day ends, how coins
 * are spent and added, how percentages and plain numbers read, and which state outlives a scene.
 * The pure functions are tested alone, while the ledger and Pattren_match tests run on an engine
 * for its preferences and scenes.
 */
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/data/registry.h"
#include "progress/coin_ledger.h"
#include "progress/formatting.h"
#include "progress/keys.h"
#include "progress/pattren_match.h"

namespace {

using gallows::testing::EngineTest;

// Remainder 1 gives slot 0, remainder 2 slot 1 and remainder 0 slot 2. So 17 = 5 * 3 + 2 is in
// slot 1, and sub-level 0 shares slot 2 with the multiples of three.
TEST(MissionSlot, FollowsTheRemainderOfTheSubLevelNumber) {
  struct Case {
    int sub_level;
    int slot;
  };
  const Case cases[] = {{0, 2},  {1, 0},  {2, 1},  {3, 2},  {4, 0},
                        {17, 1}, {18, 2}, {28, 0}, {30, 2}, {31, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(game::levels::mission_slot(c.sub_level), c.slot) << "sub-level " << c.sub_level;
}

TEST(MissionSlot, OnlyTheThirdMissionOfADayEndsIt) {
  for (int sub = 0; sub <= 33; ++sub) {
    // The loop runs from 0 to 33 to take in two multiples of three that must not end a day: 0,
    // before the first mission, and 33, past the last at 30.
    const bool expected = sub >= 3 && sub <= 30 && sub % 3 == 0;
    EXPECT_EQ(game::levels::ends_its_level(sub), expected) << "sub-level " << sub;
  }
}

class CoinLedgerTest : public EngineTest {};

TEST_F(CoinLedgerTest, CostsAreTakenOnlyFromABalanceAboveThem) {
  struct Case {
    int held;
    int cost;
    bool taken;
    int left;
  };
  // A balance equal to the cost is refused and left untouched: 50 coins do not buy the hint, 51 do
  // and leave 1.
  const Case cases[] = {
      {50, game::coins::kHintCost, false, 50},    {51, game::coins::kHintCost, true, 1},
      {500, game::coins::kBribeCost, false, 500}, {501, game::coins::kBribeCost, true, 1},
      {0, game::coins::kHintCost, false, 0},
  };
  for (const Case& c : cases) {
    engine.prefs().set_int("TotalCoin", c.held);
    EXPECT_EQ(game::coins::spend_if_above(c.cost), c.taken) << c.held << " - " << c.cost;
    EXPECT_EQ(engine.prefs().get_int("TotalCoin"), c.left) << c.held << " - " << c.cost;
  }
}

TEST_F(CoinLedgerTest, AddingBuildsOnWhatTheStoreHoldsNow) {
  game::coins::add(game::coins::kLevelCompleted);
  // Another writer (a loot chest) changes the stored balance in between.
  engine.prefs().set_int("TotalCoin", engine.prefs().get_int("TotalCoin") + 75);
  game::coins::add(game::coins::kGuardKilled);
  // The two rewards make 225 and the chest 75. A ledger working from a remembered balance would
  // lose the chest's share and end at 225.
  EXPECT_EQ(game::coins::balance(), 300);
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 300);
}

TEST(PercentHalfEven, RoundsToTheNearestWholePercentWithHalvesToEven) {
  struct Case {
    double fraction;
    const char* text;
  };
  // 0.125 is 12.5 percent and goes down to the even 12, while 0.375 is 37.5 and goes up to the
  // even 38.
  const Case cases[] = {{0.0, "0%"},     {0.125, "12%"}, {0.375, "38%"},
                        {0.5, "50%"},    {0.025, "2%"},  {0.994, "99%"},
                        {0.995, "100%"}, {1.0, "100%"},  {0.45f / 0.9f, "50%"}};
  for (const Case& c : cases)
    EXPECT_EQ(game::format::percent_half_even(c.fraction), c.text) << c.fraction;
}

TEST(PlainNumber, HasNoGroupingOrPadding) {
  EXPECT_EQ(game::format::plain_number(0), "0");
  EXPECT_EQ(game::format::plain_number(12500), "12500");
}

class PattrenMatchTest : public EngineTest {
 protected:
  // These are statics, which outlive the engine and the fixture, so what one test sets would
  // otherwise reach the next.
  ~PattrenMatchTest() override {
    Pattren_match::B_Busted = false;
    Pattren_match::GuradHintTriggers = 0;
    Pattren_match::LastcheckPosition = nullptr;
  }
};

TEST_F(PattrenMatchTest, IsRegisteredAsAHolderUnderItsOwnFieldNames) {
  const gallows::TypeInfo* holder = gallows::Registry::instance().find_holder("Pattren_match");
  ASSERT_NE(holder, nullptr);
  // The lookup is by text, so each name must match the registered spelling letter for letter.
  for (const char* name :
       {"pathLength", "string_matcheing", "skull_twister_count", "Twist_of_hollow",
        "LastcheckPosition", "GuradHintTriggers", "B_Busted"}) {
    const gallows::FieldInfo* field = holder->field(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_TRUE(field->is_static) << name;
  }
}

TEST_F(PattrenMatchTest, KeepsItsValuesAcrossASceneLoad) {
  load_scene("GamePlay1", 1, [&] { engine.create_object("Checkpoint"); });
  Pattren_match::B_Busted = true;
  Pattren_match::GuradHintTriggers = 4;
  // Points into the scene that the next load replaces, unlike the two plain values above.
  Pattren_match::LastcheckPosition = &engine.find("Checkpoint")->transform();
  load_scene("MainMenu", 0, [] {});
  EXPECT_TRUE(Pattren_match::B_Busted);
  EXPECT_EQ(Pattren_match::GuradHintTriggers, 4);
  // The checkpoint's scene is gone: the reference reads empty rather than dangling.
  EXPECT_FALSE(Pattren_match::LastcheckPosition);
}

}  // namespace
