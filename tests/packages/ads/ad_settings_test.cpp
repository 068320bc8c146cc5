/*
 * Checks how advert simulation settings are read from JSON, merged and refused. Reading starts
 * from a base value and replaces just the keys the JSON gives; values set for the command line are
 * then laid on top. Those values outlive a single engine and reach engines created later, so the
 * test that sets them also clears them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::ads_test {
namespace {

struct BadSettings {
  const char* json;
  // A fragment that the exception text must contain, not the whole message; the `length` case
  // leaves out how 1e9 is printed.
  const char* reason;
};

TEST(AdSettings, BadValuesAreRefusedNamingTheSetting) {
  const BadSettings cases[] = {
      {R"({"fill": 1.5})", "fill takes a number from 0 to 1, got 1.5"},
      {R"({"fill": "all"})", "\"fill\" takes a number, got \"all\""},
      {R"({"latency": -1})", "latency takes seconds from 0 to 3600, got -1"},
      {R"({"length": 1e9})", "length takes seconds from 0 to 3600"},
      {R"({"reward_after_close": 1})", "\"reward_after_close\" takes true or false"},
      {R"({"lenght": 5})", "unknown key \"lenght\""},
      {R"(5)", "takes an object"},
  };
  for (const BadSettings& c : cases) {
    try {
      ads::settings_from_value(Value::parse(c.json), ads::AdSimulationSettings{});
      // Reached when nothing was thrown; the failure is non-fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.json << ": " << e.what();
    }
  }
}

TEST(AdSettings, GivenKeysOverrideTheRestStays) {
  ads::AdSimulationSettings base;
  base.length = 2;
  const auto s = ads::settings_from_value(Value::parse(R"({"fill": 0.25})"), base);
  EXPECT_EQ(s.fill, 0.25);
  EXPECT_EQ(s.length, 2);
  // `base` never touched the latency, so this is its default.
  EXPECT_EQ(s.latency, 0.5);
}

TEST(AdSettings, TheCommandLineHoldsForNewEnginesAndWinsOverAScenario) {
  ads::AdSettingOverrides given;
  given.latency = 2;
  ads::set_command_line_settings(given);
  {
    Engine engine{EngineOptions{}};
    EXPECT_EQ(ads::AdSimulation::of(engine).settings().latency, 2);
    const auto scenario = ads::with_command_line(ads::settings_from_value(
        Value::parse(R"({"latency": 0.1, "length": 1})"), ads::AdSimulationSettings{}));
    EXPECT_EQ(scenario.latency, 2);
    EXPECT_EQ(scenario.length, 1);
  }
  ads::AdSettingOverrides bad;
  bad.fill = -0.1;
  EXPECT_THROW(ads::set_command_line_settings(bad), std::invalid_argument);
  // Empty overrides take the latency of 2 back; the engine below would otherwise start with it.
  ads::set_command_line_settings({});
  Engine plain{EngineOptions{}};
  EXPECT_EQ(ads::AdSimulation::of(plain).settings(), ads::AdSimulationSettings{});
}

}  // namespace
}  // namespace gallows::ads_test
