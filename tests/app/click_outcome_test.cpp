// Click diagnostics name what a click really did: what it pressed instead of a hidden
// target, or the panel that took the pointer without handling it.
#include <gtest/gtest.h>

#include "runner_support.h"

namespace gallows::app_test {
namespace {

using ClickOutcomeTest = RunnerTest;

std::vector<std::string> warnings_of(const Value& snapshot) {
  std::vector<std::string> out;
  for (const Value& line : snapshot.at("log"))
    if (line.at("level") == "warning") out.push_back(line.at("text"));
  return out;
}

TEST_F(ClickOutcomeTest, EachClickSaysWhatItDid) {
  const struct {
    Value click;
    int pulses;
    std::vector<std::string> warnings;
  } cases[] = {
      // The closed button lies over a working one, which the click presses instead.
      {"Canvas/Panel/Closed",
       1,
       {"click on 'Canvas/Panel/Closed' missed it (it is hidden: 'Canvas/Panel/Closed' is "
        "inactive) and clicked 'Canvas/Panel/Under' instead"}},
      {"Canvas/Panel/Under", 1, {}},
      {Value::array({300, 300}), 1, {}},
      {Value::array({700, 700}),
       0,
       {"click at (700, 700) did nothing: the pointer at (700, 700) landed on 'Canvas/Panel', "
        "which takes no clicks"}},
      {Value::array({1500, 700}),
       0,
       {"click at (1500, 700) did nothing: nothing at (1500, 700) takes pointer input"}},
      {"Canvas/Panel",
       0,
       {"click on 'Canvas/Panel' did nothing: it takes no clicks (no Button or other pointer "
        "handler on it or its parents)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click.dump());
    const Value snap = last_snapshot(
        {{"steps",
          {{{"open", runner_fixture("click_outcomes.json")}},
           {{"click", c.click}},
           {{"snapshot", "s"}, {"get", {{{"of", "Counter:DemoBeacon"}, {"field", "pulses"}}}}}}}});
    EXPECT_EQ(snap.at("values")[0], c.pulses);
    EXPECT_EQ(warnings_of(snap), c.warnings);
  }
}

}  // namespace
}  // namespace gallows::app_test
