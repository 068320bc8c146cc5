// The UI and input steps of the headless runner, driven through whole scenarios.
#include <gtest/gtest.h>

#include <string>

#include "app/automation/scenario_runner.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handlers.h"

namespace gallows::testing {
namespace {

// What the input looked like to a component during the last frame step.
class InputProbe : public Component {
 public:
  // A running total across frames, unlike horizontal, touches and phase, which each update
  // overwrites with its latest reading.
  int jump_downs = 0;
  float horizontal = 0;
  int touches = 0;
  std::string phase;
  std::string digits_down;  // every digit key that went down, in order

  // Everything the probe reports is copied here, so a snapshot shows the input as of the last
  // frame that ran. A step that changes input without running a frame stays invisible until a
  // later one does.
  void update() override {
    Input& in = input();
    if (in.get_button_down("Jump")) ++jump_downs;
    horizontal = in.get_axis("Horizontal");
    touches = in.touch_count();
    // Only the first touch is examined. With no touches the phase becomes an empty string and
    // get_touch(0) is not called.
    phase = touches > 0 ? touch_phase_name(in.get_touch(0).phase) : "";
    // Digits that go down in the same frame are appended from 0 to 9; across frames the string
    // keeps the order of the presses.
    for (int digit = 0; digit <= 9; ++digit)
      if (in.get_key_down(digit_key(digit))) digits_down += std::to_string(digit);
  }
};

// A look pad: adds up the drag movement it is told about.
class DragMeter : public Component, public DragHandler {
 public:
  Vec2 total{0, 0};
  int drags = 0;
  // Summing the deltas gives the whole distance however many events carry it, while drags tells a
  // single jump from several smaller moves.
  void on_drag(const PointerEvent& e) override {
    total += e.delta;
    ++drags;
  }
};

// Scenario steps reach these members by the strings given here, such as "InputProbe" with
// "jumpDowns", so renaming one means changing the get() calls in the tests too.
GALLOWS_REGISTER(InputProbe) {
  type.field("jumpDowns", &InputProbe::jump_downs)
      .field("horizontal", &InputProbe::horizontal)
      .field("touches", &InputProbe::touches)
      .field("phase", &InputProbe::phase)
      .field("digitsDown", &InputProbe::digits_down);
}

GALLOWS_REGISTER(DragMeter) {
  type.field("total", &DragMeter::total).field("drags", &DragMeter::drags);
}

// Starting from a std::string makes the following + operators join text.
std::string fixture(const std::string& name) {
  return std::string(GALLOWS_TEST_FIXTURES) + "/ui/" + name;
}

// Builds one entry of a snapshot's "get" list. The first argument is a selector, either a bare
// name or an object path and component joined by a colon, as in "Canvas/Panel:Image".
Value get(const char* of, const char* field) {
  return {{"of", of}, {"field", field}};
}

class ScenarioStepsTest : public ::testing::Test {
 protected:
  // Silences only the console: log lines still reach the snapshots, where warnings() finds them.
  // TearDown switches the console on whatever its state was before.
  void SetUp() override { log::set_console(false); }
  void TearDown() override { log::set_console(true); }

  // Takes the steps by value so that the "open" step can be put in front without changing the
  // caller's list. Each scenario therefore begins with its scene loaded.
  static Value run(const std::string& scene, Value steps) {
    steps.insert(steps.begin(), Value{{"open", fixture(scene)}});
    return run_scenario(Value{{"steps", steps}}, ScenarioOptions{});
  }
  // Returns the message of a ScenarioError, or an empty string when the scenario succeeds.
  // Exceptions of other types pass through and fail the test.
  static std::string failure_of(const std::string& scene, Value steps) {
    try {
      run(scene, std::move(steps));
    } catch (const ScenarioError& e) {
      return e.what();
    }
    return "";
  }
  // Keeps the log's order and drops other levels, so comparing the whole result also catches a
  // warning that is extra or out of place.
  static std::vector<std::string> warnings(const Value& snapshot) {
    std::vector<std::string> out;
    for (const auto& line : snapshot.at("log"))
      if (line.at("level") == "warning") out.push_back(line.at("text"));
    return out;
  }
};

TEST_F(ScenarioStepsTest, ClickRunsTheButtonsListenersInOrderAndExplainsClicksThatDoNothing) {
  // The indexes used on "values" below follow the order of the "get" list; inserting an entry in
  // the middle shifts every expectation after it.
  const Value out = run(
      "button_panel.json",
      {{{"click", "Canvas/Panel/Play"}},
       {{"click", "Canvas/Panel/Hidden"}},
       {{"click", "Canvas/Panel/Faded"}},
       {{"click", "Canvas/Panel/Locked"}},
       {{"click", "Canvas/Panel/Covered"}},
       {{"click", "Canvas/Panel/Play/Label"}},
       {{"snapshot", "after"},
        {"get",
         {get("Journal:ClickJournal", "entries"),
          get("Canvas/Panel/Play:RectTransform", "screenCenter"),
          get("Canvas/Panel/Play:Image", "sprite"),
          get("Canvas/Panel/Locked:Button", "interactable"),
          get("Canvas/Panel/Play/Label:Text", "text"), get("Canvas/Panel/Play/Label:Text", "color"),
          get("Canvas/Panel/Faded:CanvasGroup", "alpha"), get("Canvas/Panel:Image", "color"),
          get("Canvas/Panel:Image", "enabled"), get("Canvas/Panel:Image", "fillAmount")}}}});
  const Value& snapshot = out.at("snapshots").at(0);
  // Two of the six clicks get through: the one on Play and the one on its Label, which ends up at
  // the same button. Each adds two entries, giving four in all.
  EXPECT_EQ(snapshot.at("values").at(0), "play; coins +100; play; coins +100");
  // The panel hangs from the top-left corner of the screen, lifted 100 units off the bottom.
  EXPECT_EQ(snapshot.at("values").at(1), Value::array({960.0, 680.0}));
  EXPECT_EQ(snapshot.at("values").at(2), "button_green");
  // The names scenarios read, inherited ones included.
  EXPECT_EQ(snapshot.at("values").at(3), false);
  EXPECT_EQ(snapshot.at("values").at(4), "Play");
  EXPECT_EQ(snapshot.at("values").at(5), Value::array({1.0, 1.0, 1.0, 1.0}));
  // This zero alpha is the state that the warning about Faded reports below.
  EXPECT_EQ(snapshot.at("values").at(6), 0.0);
  EXPECT_EQ(snapshot.at("values").at(7), Value::array({0.0, 0.0, 0.0, 0.5}));
  EXPECT_EQ(snapshot.at("values").at(8), true);
  EXPECT_EQ(snapshot.at("values").at(9), 1.0);
  // One warning for each of the four clicks that had no effect, in click order. The two that
  // reached Play must add none.
  EXPECT_EQ(warnings(snapshot),
            (std::vector<std::string>{
                "click on 'Canvas/Panel/Hidden' did nothing: it is hidden: 'Canvas/Panel/Hidden' "
                "is inactive; the pointer at (300, 680) landed on 'Canvas/Panel', which takes no "
                "clicks",
                "click on 'Canvas/Panel/Faded' did nothing: it is transparent: the CanvasGroup on "
                "'Canvas/Panel/Faded' has alpha 0; the pointer at (500, 680) landed on "
                "'Canvas/Panel', which takes no clicks",
                "click on 'Canvas/Panel/Locked' did nothing: it is not interactable",
                "click on 'Canvas/Panel/Covered' did nothing: the pointer at (1500, 680) landed "
                "on 'Canvas/Panel/Cover', which takes no clicks"}));
  EXPECT_EQ(snapshot.at("frame"), 6);  // a click takes one frame
}

TEST_F(ScenarioStepsTest, KeysHoldOrPressForOneFrameAndAxesHoldTheirValue) {
  // Three frames follow the presses so that a key wrongly reported as going down again would raise
  // jumpDowns above 1 or repeat the digit.
  const Value out =
      run("input_probe.json",
          {{{"key", "space"}, {"press", true}},
           {{"key", "3"}, {"press", true}},
           {{"frames", 3}},
           {{"snapshot", "pressed"},
            {"get", {get("InputProbe", "jumpDowns"), get("InputProbe", "digitsDown")}}},
           {{"key", "d"}, {"down", true}},
           {{"frames", 1}},
           {{"snapshot", "d held"}, {"get", {get("InputProbe", "horizontal")}}},
           {{"axis", "Horizontal"}, {"value", -0.5}},
           {{"frames", 1}},
           {{"snapshot", "with the axis"}, {"get", {get("InputProbe", "horizontal")}}},
           {{"key", "d"}, {"down", false}},
           {{"frames", 5}},
           {{"snapshot", "axis alone"}, {"get", {get("InputProbe", "horizontal")}}}});
  const Value& shots = out.at("snapshots");
  EXPECT_EQ(shots[0].at("values"), Value::array({1, "3"}));
  EXPECT_EQ(shots[1].at("values"), Value::array({1.0}));
  // The held key and the set axis add up: 1.0 from d plus -0.5 from the axis step gives 0.5.
  EXPECT_EQ(shots[2].at("values"), Value::array({0.5}));
  // Releasing d removes only its own share. The axis value is still there five frames later, so it
  // lasts until another step changes it.
  EXPECT_EQ(shots[3].at("values"), Value::array({-0.5}));
}

TEST_F(ScenarioStepsTest, TouchPhasesFollowTheSteps) {
  // Reads what the probe stored in its last update, which is why a "frames" step comes before each
  // use.
  const auto probe = [](const char* label) {
    return Value{{"snapshot", label},
                 {"get", {get("InputProbe", "touches"), get("InputProbe", "phase")}}};
  };
  const Value out = run("input_probe.json", {{{"touch", {500, 500}}, {"phase", "began"}},
                                             {{"frames", 1}},
                                             probe("began"),
                                             {{"frames", 1}},
                                             probe("held"),
                                             {{"touch", {520, 500}}, {"phase", "moved"}},
                                             {{"frames", 1}},
                                             probe("moved"),
                                             {{"touch", {520, 500}}, {"phase", "ended"}},
                                             {{"frames", 1}},
                                             probe("ended"),
                                             {{"frames", 1}},
                                             probe("gone")});
  std::vector<Value> seen;
  for (const auto& shot : out.at("snapshots")) seen.push_back(shot.at("values"));
  // "stationary" appears without a step asking for it, one frame after "began". A finger that has
  // ended still counts as one touch for that frame and disappears in the next.
  EXPECT_EQ(seen, (std::vector<Value>{Value::array({1, "began"}), Value::array({1, "stationary"}),
                                      Value::array({1, "moved"}), Value::array({1, "ended"}),
                                      Value::array({0, ""})}));
}

TEST_F(ScenarioStepsTest, DragMovesAFingerAcrossInEqualStepsAndDrivesTheStick) {
  // The drag runs its own frames and lifts its finger at the end, so the touch on the stick can
  // begin with the same default finger. The touch steps need explicit "frames" steps.
  const Value out =
      run("input_probe.json",
          {{{"drag", {400, 500}}, {"to", {800, 600}}, {"moves", 4}},
           {{"snapshot", "dragged"},
            {"get",
             {get("Canvas/LookPad:DragMeter", "total"), get("Canvas/LookPad:DragMeter", "drags")}}},
           {{"touch", "Canvas/Stick"}, {"phase", "began"}},
           {{"frames", 1}},
           {{"touch", {250, 200}}, {"phase", "moved"}},
           {{"frames", 1}},
           {{"snapshot", "stick held"}, {"get", {get("InputProbe", "horizontal")}}},
           {{"touch", {250, 200}}, {"phase", "ended"}},
           {{"frames", 1}},
           {{"snapshot", "stick let go"}, {"get", {get("InputProbe", "horizontal")}}}});
  const Value& shots = out.at("snapshots");
  // From (400, 500) to (800, 600) is (400, 100) in total, so each of the four moves carries (100,
  // 25).
  EXPECT_EQ(shots[0].at("values"), Value::array({Value::array({400.0, 100.0}), 4}));
  EXPECT_EQ(shots[0].at("frame"), 6);  // press, four moves, release
  EXPECT_EQ(shots[1].at("values"), Value::array({0.5}));
  // The finger ends at the point where it was held, so the return to zero comes from letting go
  // and not from a movement.
  EXPECT_EQ(shots[2].at("values"), Value::array({0.0}));
}

TEST_F(ScenarioStepsTest, BadStepsAreBadScenariosThatSayWhy) {
  // Each case pairs a single step with a fragment its error message must contain. A key step with
  // neither "down" nor "press" gets the same message as one with both, and "press" set to false is
  // rejected rather than ignored.
  const std::vector<std::pair<Value, std::string>> cases{
      {{{"key", "banana"}, {"down", true}}, "there is no key named \"banana\""},
      {{{"key", "1"}}, "either \"down\""},
      {{{"key", "1"}, {"press", false}}, "\"press\" takes true"},
      {{{"key", "1"}, {"down", true}, {"press", true}}, "either \"down\""},
      {{{"axis", "Horizontal"}, {"value", 2}}, "from -1 to 1"},
      {{{"axis", ""}, {"value", 0}}, "takes an axis name"},
      {{{"touch", {1, 2}}}, "needs \"phase\""},
      {{{"touch", {1, 2}}, {"phase", "hovering"}}, "got \"hovering\""},
      {{{"touch", {1, 2}}, {"phase", "moved"}}, "finger 0 is not on the screen"},
      {{{"touch", {1, 2}}, {"phase", "began"}, {"finger", 12}}, "finger number from 0 to 9"},
      {{{"touch", "Probe"}, {"phase", "began"}}, "'Probe' has no RectTransform"},
      {{{"drag", {0, 0}}}, "needs \"to\""},
      {{{"drag", {0, 0}}, {"to", {1, 1}}, {"moves", 0}}, "\"moves\" takes a whole number"},
      {{{"drag", {0, 0}}, {"to", {1, 1}}, {"frames", 3}}, "names two step kinds"},
      {{{"click", 5}}, "takes a selector of a UI object or a screen point"},
      {{{"click", "Canvas/Nowhere"}}, "matches nothing"},
      {{{"click", "Probe"}, {"button", "left"}}, "unknown key \"button\""},
  };
  // Every case is a separate run that opens the scene again, so each step is judged without the
  // others before it.
  for (const auto& [step, reason] : cases) {
    const std::string failure = failure_of("input_probe.json", {step});
    // A step that is wrongly accepted yields an empty message, which contains none of the
    // fragments, so it fails here as well.
    EXPECT_NE(failure.find(reason), std::string::npos)
        << step.dump() << " failed with: " << failure;
  }
  // Needs two steps, because the first touch has to succeed before the second can clash with it.
  // Neither names a finger, so both use finger 0.
  EXPECT_NE(failure_of("input_probe.json", {{{"touch", {1, 2}}, {"phase", "began"}},
                                            {{"touch", {1, 2}}, {"phase", "began"}}})
                .find("finger 0 is already on the screen"),
            std::string::npos);
}

}  // namespace
}  // namespace gallows::testing
