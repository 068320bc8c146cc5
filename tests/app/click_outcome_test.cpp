// Click diagnostics name what a click really did: what it pressed instead of a hidden
// target, or the panel that took the pointer without handling it.
#include <gtest/gtest.h>

#include "runner_support.h"

namespace gallows::app_test {
namespace {

using ClickOutcomeTest = RunnerTest;

// Picks the texts of the click warnings out of a snapshot's log, in log order. rfind with position
// 0 matches only at the start of the text, so other warnings that merely mention a click are left
// out.
std::vector<std::string> warnings_of(const Value& snapshot) {
  std::vector<std::string> out;
  for (const Value& line : snapshot.at("log"))
    if (line.at("level") == "warning" && line.at("text").get<std::string>().rfind("click", 0) == 0)
      out.push_back(line.at("text"));
  return out;
}

TEST_F(ClickOutcomeTest, EachClickSaysWhatItDid) {
  // A click is given either as a selector text or as a list of two screen coordinates. The
  // beacon's pulse count shows whether a button was really pressed, independently of what the
  // warnings claim.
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
    // The closed button's row expects 1 and a warning together: the named target was missed, yet
    // the button under it was pressed.
    EXPECT_EQ(snap.at("values")[0], c.pulses);
    // The whole list is compared, so an empty one also proves that a click which worked raises no
    // warning.
    EXPECT_EQ(warnings_of(snap), c.warnings);
  }
}

TEST_F(ClickOutcomeTest, APickSaysWhatTakesThePointerAtEachPoint) {
  const Value snap = last_snapshot(
      {{"steps",
        {{{"open", runner_fixture("click_outcomes.json")}},
         {{"frames", 1}},
         {{"snapshot", "s"}, {"pick", {{300, 300}, {700, 700}, {960, 540}, {1900, 1000}}}}}}});
  // A point that hits nothing gives null, which has no "path" to read; it is passed on as null.
  auto path_of = [](const Value& ref) { return ref.is_null() ? Value() : ref.at("path"); };
  const Value& picks = snap.at("pick");
  // Stops here on a wrong count, since the lines below index up to 3.
  ASSERT_EQ(picks.size(), 4u);
  EXPECT_EQ(path_of(picks[0]), "Canvas/Panel/Under");  // the closed button over it takes nothing
  EXPECT_EQ(path_of(picks[1]), "Canvas/Panel");
  EXPECT_EQ(path_of(picks[2]), "Crate");  // beside the interface: the scene through the camera
  // Nothing lies at (1900, 1000), neither interface nor scene object, and the pick still keeps its
  // place in the list as null.
  EXPECT_EQ(picks[3], Value());
  EXPECT_EQ(picks[0].at("active"), true);

  // The bad picks are a number instead of a list, a point with one coordinate, and a coordinate of
  // 1e300, which is a valid double but far beyond the range of a float.
  for (const Value& bad :
       {Value(3), Value::array({Value::array({1})}), Value::array({Value::array({1e300, 0})})}) {
    SCOPED_TRACE(bad.dump());
    const std::string reason = failure_of({{"steps",
                                            {{{"open", runner_fixture("click_outcomes.json")}},
                                             {{"snapshot", "s"}, {"pick", bad}}}}});
    EXPECT_NE(reason.find("steps[1] (snapshot): \"pick\""), std::string::npos) << reason;
  }
}

}  // namespace
}  // namespace gallows::app_test
