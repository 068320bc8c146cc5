/*
 * Checks the events the engine analytics sender records, both the one sent by itself when the menu
 * opens and those its actions send. Reading the recent events empties them, while the journal
 * lines stay and so show the count over several visits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/sender_test_support.h"
#include "ads/unity_analytics_events.h"
#include "platform/data/action_binding.h"

namespace gallows::analytics_test {
namespace {

class EngineSender : public SceneTest {
 protected:
  void open_menu() {
    open_scene("MainMenu", 0, [this] {
      engine().create_object("UnityAnalytics")->add_component<UnityAnalyticsEvents>();
    });
  }
};

TEST_F(EngineSender, GameStartIsSentOncePerLaunchHoweverOftenTheMenuOpens) {
  open_menu();
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"game_start"}));
  // Each round leaves the menu and returns, bringing a new sender that must neither send nor stay.
  for (int visit = 0; visit < 2; ++visit) {
    open_scene("GamePlay1", 1, [] {});
    open_menu();
  }
  EXPECT_TRUE(recent_names().empty());
  EXPECT_EQ(count_components<UnityAnalyticsEvents>(), 1);
  EXPECT_EQ(journal_lines().size(), 1u);

  // Starts a new launch, after which the event is due once more.
  relaunch();
  open_menu();
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"game_start"}));
}

struct ActionCase {
  const char* action;
  std::vector<Value> args;
  const char* name;
  const char* data;
};

TEST_F(EngineSender, ActionsSendTheMatchingEngineEvents) {
  open_menu();
  // Drops the game_start sent on opening, or the first row would find two events.
  recorder().take_recent();
  // The last row shows that once per launch binds only the automatic send: the action sends
  // game_start again.
  const ActionCase cases[] = {
      {"LevelStartEvent", {3}, "level_start", R"({"level_index":3})"},
      {"LevelCompleteEvent", {3}, "level_complete", R"({"level_index":3})"},
      {"LevelFailed", {8}, "level_fail", R"({"level_index":8})"},
      {"ScreenVisit", {"Settings"}, "screen_visit", R"({"screen_name":"Settings"})"},
      {"CustomEvent", {"hint bought", "coins", 50}, "hint bought", R"({"coins":50})"},
      {"GameStartEvent", {}, "game_start", "{}"},
  };
  GameObject& object = UnityAnalyticsEvents::instance->game_object();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    ASSERT_TRUE(call_action(object, "UnityAnalyticsEvents", c.action, c.args));
    const auto events = recorder().take_recent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["service"], "engine_analytics");
    EXPECT_EQ(events[0]["name"], c.name);
    EXPECT_EQ(events[0]["data"], Value::parse(c.data));
  }
}

}  // namespace
}  // namespace gallows::analytics_test
