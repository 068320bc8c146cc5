/*
 * Checks the recorder's in-memory list of recent events and the data that each analytics call puts
 * into an event. Sending appends to the list and `take_recent` hands it over and empties it, while
 * the journal on disk keeps its own full record. The list belongs to one engine and is bounded,
 * with the oldest events going first. A table of calls with their expected name and data covers
 * the engine analytics API.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/analytics/analytics_test_support.h"
#include "platform/packages/analytics/engine_analytics.h"
#include "platform/packages/analytics/event_analytics.h"

namespace gallows::analytics_test {
namespace {

using Recent = DataDirTest;

TEST_F(Recent, EachTakeReturnsOnlyTheEventsSentSinceThePreviousOne) {
  event_analytics::log_event("a");
  event_analytics::log_event("b");
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(recent_names().empty());
  engine_analytics::game_start();
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"game_start"}));
  // The journal keeps everything, whatever was taken.
  EXPECT_EQ(journal_lines().size(), 3u);
}

TEST_F(Recent, EventsCarryTheSameFieldsAsTheJournal) {
  engine_analytics::screen_visit("Shop");
  const auto events = recorder().take_recent();
  ASSERT_EQ(events.size(), 1u);
  // The event in memory and the parsed journal line must be equal as a whole, time and service
  // included.
  EXPECT_EQ(events[0], Value::parse(journal_lines().at(0)));
}

TEST_F(Recent, ARelaunchStartsWithNoRecentEvents) {
  event_analytics::log_event("before");
  relaunch();
  EXPECT_TRUE(recent_names().empty());
}

TEST(RecentBound, UntakenEventsGiveWayOldestFirstPastTheLimit) {
  Engine engine{EngineOptions{}};
  auto& recorder = *engine.subsystem<analytics::AnalyticsRecorder>();
  // Three more than fit, so events 0, 1 and 2 are pushed out and the list begins with 3.
  const size_t total = analytics::AnalyticsRecorder::kMaxRecent + 3;
  for (size_t i = 0; i < total; ++i) event_analytics::log_event(std::to_string(i));
  const auto events = recorder.take_recent();
  ASSERT_EQ(events.size(), analytics::AnalyticsRecorder::kMaxRecent);
  EXPECT_EQ(events.front()["name"], "3");
  EXPECT_EQ(events.back()["name"], std::to_string(total - 1));
}

// What each engine analytics call sends, extra dictionaries included.
struct EngineEventCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*send)();
  const char* name;
  // JSON text that is parsed before comparing, so its spacing does not matter.
  const char* data;
};

const EngineEventCase kEngineEvents[] = {
    {"game start", [] { engine_analytics::game_start(); }, "game_start", "{}"},
    {"level start", [] { engine_analytics::level_start(4); }, "level_start",
     R"({"level_index":4})"},
    {"level complete", [] { engine_analytics::level_complete(0); }, "level_complete",
     R"({"level_index":0})"},
    {"level fail", [] { engine_analytics::level_fail(10); }, "level_fail", R"({"level_index":10})"},
    {"screen visit", [] { engine_analytics::screen_visit("Main Menu"); }, "screen_visit",
     R"({"screen_name":"Main Menu"})"},
    {"extra data beside the level",
     [] {
       engine_analytics::level_start(2, Value{{"mode", "hard"}});
     },
     "level_start", R"({"level_index":2,"mode":"hard"})"},
    {"the level wins over an extra of the same key",
     [] {
       // The extra 99 loses to the argument 5: callers cannot replace the level through the extra
       // data.
       engine_analytics::level_fail(5, Value{{"level_index", 99}});
     },
     "level_fail", R"({"level_index":5})"},
    {"extra that is not a dictionary counts as none",
     [] {
       // An array has no keys to merge, so it is left out whole and just the level remains.
       engine_analytics::level_complete(1, Value::array({1, 2}));
     },
     "level_complete", R"({"level_index":1})"},
    {"custom event",
     [] {
       // A custom event has no fields of its own, so its data is exactly the dictionary passed in.
       engine_analytics::custom_event("shop", Value{{"coins", 500}});
     },
     "shop", R"({"coins":500})"},
    {"custom event without a dictionary", [] { engine_analytics::custom_event("x", Value(3)); },
     "x", "{}"},
};

TEST_F(Recent, EngineAnalyticsEventsAndTheirData) {
  for (const auto& c : kEngineEvents) {
    SCOPED_TRACE(c.what);
    c.send();
    // Taking in each round empties the list, so `events[0]` belongs to the current case.
    const auto events = recorder().take_recent();
    // Fatal, since the checks below index the first event; a failure here also ends the remaining
    // cases.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["service"], "engine_analytics");
    EXPECT_EQ(events[0]["name"], c.name);
    EXPECT_EQ(events[0]["data"], Value::parse(c.data));
  }
}

TEST_F(Recent, EventAnalyticsParametersAreKeptAndOnlyADictionaryCounts) {
  event_analytics::log_event("with", Value{{"coins", 25}});
  event_analytics::log_event("without", Value("not a dictionary"));
  const auto events = recorder().take_recent();
  ASSERT_EQ(events.size(), 2u);
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(events[0]["data"], (Value{{"coins", 25}}));
  EXPECT_EQ(events[1]["data"], Value::object());
}

}  // namespace
}  // namespace gallows::analytics_test
