#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/automation/scenario_runner.h"
#include "app/paths.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace gallows::app_test {

inline std::string runner_fixture(const std::string& name) {
  return std::string(GALLOWS_TEST_FIXTURES) + "/runner/" + name;
}

inline Value open_arena() {
  return {{"open", runner_fixture("arena.json")}};
}

// Runs scenarios in this process with the console quiet; the log is read from snapshots.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { log::set_console(false); }
  void TearDown() override { log::set_console(true); }

  static ScenarioOptions options(std::function<void(Engine&)> prepare = {}) {
    ScenarioOptions o;
    o.assets_dir = default_assets_dir();
    o.prepare = std::move(prepare);
    return o;
  }
  static Value run(const Value& scenario, std::function<void(Engine&)> prepare = {}) {
    return run_scenario(scenario, options(std::move(prepare)));
  }
  // The one snapshot a scenario ending in a snapshot step produced.
  static Value last_snapshot(const Value& scenario, std::function<void(Engine&)> prepare = {}) {
    const Value out = run(scenario, std::move(prepare));
    EXPECT_EQ(out.at("result"), "ok");
    return out.at("snapshots").back();
  }
  // The reason a bad scenario gives, or "" when it runs.
  static std::string failure_of(const Value& scenario, std::function<void(Engine&)> prepare = {}) {
    try {
      run(scenario, std::move(prepare));
    } catch (const ScenarioError& e) {
      return e.what();
    }
    return "";
  }
};

}  // namespace gallows::app_test
