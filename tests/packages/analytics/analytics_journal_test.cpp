/*
 * Checks the analytics journal, a file in the data directory that gets one JSON line per event.
 * Events sent through either analytics API go to the recorder of the current engine, which writes
 * them out at once and also keeps them in memory for the runner. The fixture can end an engine and
 * start another on the same directory, which is how appending, launch lines and recovery after a
 * crash are tested. Without a data directory only the memory part remains, and without an engine
 * the event is dropped with a warning.
 */
#include <time.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "packages/analytics/analytics_test_support.h"
#include "platform/packages/analytics/engine_analytics.h"
#include "platform/packages/analytics/event_analytics.h"

namespace gallows::analytics_test {
namespace {

using Journal = DataDirTest;

TEST_F(Journal, EachEventIsOneLineWithTimeServiceNameDataInThatOrder) {
  event_analytics::log_event("MainLevel 3 Start");
  engine_analytics::level_start(3);

  const auto lines = journal_lines();
  ASSERT_EQ(lines.size(), 2u);
  // Compared as raw text, because the order of the keys and the form `0.0` are part of what is
  // checked.
  EXPECT_EQ(lines[0],
            R"({"time":0.0,"service":"event_analytics","name":"MainLevel 3 Start","data":{}})");
  EXPECT_EQ(
      lines[1],
      R"({"time":0.0,"service":"engine_analytics","name":"level_start","data":{"level_index":3}})");
}

TEST_F(Journal, TimeIsRealSecondsSinceLaunchWhateverTheTimeScale) {
  engine().set_time_scale(0);
  // Ninety frames of 1/60 s make 1.5 s of real time, while a time scale of 0 keeps game time
  // still.
  for (int i = 0; i < 90; ++i) engine().frame(1.0f / 60.0f);
  event_analytics::log_event("late");
  const Value line = Value::parse(journal_lines().at(0));
  EXPECT_DOUBLE_EQ(line["time"].get<double>(), 1.5);
}

TEST_F(Journal, ASecondLaunchAppendsToTheFirstLaunchsEvents) {
  engine_analytics::game_start();
  relaunch();
  engine_analytics::game_start();
  const auto lines = journal_lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_EQ(Value::parse(line)["name"], "game_start");
}

TEST_F(Journal, EachLaunchStartsWithALineOfItsLaunchTime) {
  // The launch of SetUp sends nothing, so it leaves no line.
  const auto before = std::chrono::system_clock::now();
  relaunch();
  engine_analytics::game_start();
  event_analytics::log_event("second event");
  relaunch();
  engine_analytics::game_start();
  const auto lines = all_journal_lines();
  ASSERT_EQ(lines.size(), 5u);
  // The five lines are launch, `game_start`, `second event`, launch, `game_start`, so the launch
  // lines sit at 0 and 3.
  for (size_t launch : {0u, 3u}) {
    SCOPED_TRACE(lines[launch]);
    const Value line = Value::parse(lines[launch]);
    ASSERT_EQ(line.size(), 1u);
    const std::string stamp = line.at("launch").get<std::string>();
    // 2026-12-24T21:05:09.125Z, in UTC, no earlier than this test began.
    std::tm utc{};
    // Parsing stops after the whole seconds; the length and the last character cover the
    // milliseconds and the `Z`.
    ASSERT_NE(strptime(stamp.c_str(), "%Y-%m-%dT%H:%M:%S", &utc), nullptr);
    EXPECT_EQ(stamp.size(), 24u);
    EXPECT_EQ(stamp.back(), 'Z');
    // The parsed stamp has lost its fraction, so `before` is floored as well. With a start at
    // 09.700 and a launch at 09.800, the stamp reads as 09 and would otherwise seem too early.
    EXPECT_GE(std::chrono::system_clock::from_time_t(timegm(&utc)),
              std::chrono::floor<std::chrono::seconds>(before));
  }
  EXPECT_EQ(Value::parse(lines[1])["name"], "game_start");
  EXPECT_EQ(Value::parse(lines[2])["name"], "second event");
  EXPECT_EQ(Value::parse(lines[4])["name"], "game_start");
}

TEST_F(Journal, ALineCutShortByACrashDoesNotSwallowTheNextEvent) {
  // The engine ends first, so the file is replaced while no recorder is using it, and the next
  // launch finds the torn line.
  engine_.reset();
  {
    std::ofstream out(journal(), std::ios::binary);
    out << R"({"time":0.0,"service":"event_analytics","name":"ok","data":{}})" << '\n'
        << R"({"time":2.5,"serv)";
  }
  launch();
  event_analytics::log_event("after the crash");

  const auto lines = journal_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Value::parse(lines[0])["name"], "ok");
  // The torn tail keeps a line to itself. Had the new launch written directly behind it, its
  // launch line would be glued on here.
  EXPECT_EQ(lines[1], R"({"time":2.5,"serv)");
  EXPECT_EQ(Value::parse(lines[2])["name"], "after the crash");
}

TEST_F(Journal, EventsAreOnDiskBeforeTheEngineEnds) {
  event_analytics::log_event("SubLevel  1 Start");
  // Read while the engine (and its open journal) is still alive.
  const auto lines = journal_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Value::parse(lines[0])["name"], "SubLevel  1 Start");
}

TEST_F(Journal, AnUnwritableDataDirectoryLogsOnceAndTheEventsStillReachTheRunner) {
  engine_.reset();
  // Possible because the launch in SetUp sent no event and so left no file at this path.
  fs::create_directories(journal());  // a folder where the file should be
  log::clear_capture();
  launch();

  event_analytics::log_event("first");
  event_analytics::log_event("second");

  // Two events were sent but the path is reported once, so a bad directory does not flood the log.
  EXPECT_EQ(logged(LogLevel::kError, journal().string()), 1);
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(Journal, NamesThatAreNotValidTextAreStoredWithReplacementCharacters) {
  event_analytics::log_event("bad \xff name");
  const auto lines = journal_lines();
  ASSERT_EQ(lines.size(), 1u);
  // The byte 0xFF never occurs in UTF-8; it becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(Value::parse(lines[0])["name"], "bad \xEF\xBF\xBD name");
}

TEST(JournalInMemory, AnEngineWithoutDataDirectoryKeepsEventsForTheRunnerOnly) {
  Engine engine{EngineOptions{}};
  auto* recorder = engine.subsystem<analytics::AnalyticsRecorder>();
  ASSERT_NE(recorder, nullptr);
  event_analytics::log_event("MainLevel 0 Start");
  EXPECT_TRUE(recorder->file_path().empty());
  EXPECT_EQ(recorder->take_recent().size(), 1u);
}

TEST(JournalInMemory, WithoutAnEngineAnEventIsDroppedWithAWarning) {
  // An engine left over from another test would take the events, and no warning would appear.
  ASSERT_FALSE(Engine::exists());
  log::set_console(false);
  log::clear_capture();
  event_analytics::log_event("orphan");
  engine_analytics::game_start();
  log::set_console(true);
  int warnings = 0;
  for (const auto& e : log::capture())
    if (e.level == LogLevel::kWarning && e.text.find("dropped") != std::string::npos) ++warnings;
  // One warning for each of the two APIs.
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace gallows::analytics_test
