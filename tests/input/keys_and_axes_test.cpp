/*
 * Checks how key events, virtual axes and virtual buttons combine into what game code reads by
 * key, axis name or button name. Key changes and virtual button presses are queued and show up in
 * the next frame, with down and up reported for that frame only, while a virtual axis can be read
 * back as soon as it is written. Most tests therefore queue input, run a frame and compare exact
 * readings. A parameterised suite covers the sums of keyboard and virtual axes.
 */
#include <limits>
#include <set>

#include "core/engine_fixture.h"
#include "platform/input/input.h"

namespace gallows::testing {
namespace {

class KeysTest : public EngineTest {
 protected:
  Input& in = input_of(engine);
  // All three flags are compared together, so an expectation also pins the flags that have to be
  // off.
  struct Reading {
    bool held, down, up;
    bool operator==(const Reading&) const = default;
  };
  Reading key(Key k) const { return {in.get_key(k), in.get_key_down(k), in.get_key_up(k)}; }
  void frame() { frames(1); }
};

TEST_F(KeysTest, KeyTakesEffectInTheNextFrameAndReportsItsChangesForOneFrame) {
  in.key_down(Key::k1);
  EXPECT_EQ(key(Key::k1), (Reading{false, false, false}));  // queued until the frame
  frame();
  EXPECT_EQ(key(Key::k1), (Reading{true, true, false}));
  frame();
  EXPECT_EQ(key(Key::k1), (Reading{true, false, false}));
  in.key_up(Key::k1);
  frame();
  EXPECT_EQ(key(Key::k1), (Reading{false, false, true}));
  frame();
  EXPECT_EQ(key(Key::k1), (Reading{false, false, false}));
}

TEST_F(KeysTest, PressHoldsTheKeyForExactlyOneFrame) {
  // No key_up follows: key_press brings its own release, which shows in the second frame.
  in.key_press(Key::kSpace);
  frame();
  EXPECT_EQ(key(Key::kSpace), (Reading{true, true, false}));
  // Space also feeds the "Jump" button, and the axis of that name reads 1 while it is held.
  EXPECT_TRUE(in.get_button_down("Jump"));
  EXPECT_EQ(in.get_axis("Jump"), 1.0f);
  frame();
  EXPECT_EQ(key(Key::kSpace), (Reading{false, false, true}));
  EXPECT_TRUE(in.get_button_up("Jump"));
  frame();
  EXPECT_EQ(key(Key::kSpace), (Reading{false, false, false}));
}

TEST_F(KeysTest, DownAndUpWithinOneFrameAreBothSeen) {
  // A key tapped faster than a frame: the frame reports the press and the release.
  in.key_down(Key::k3);
  in.key_up(Key::k3);
  frame();
  // held gives the state at the end of the frame, so it is false, yet neither edge is lost.
  EXPECT_EQ(key(Key::k3), (Reading{false, true, true}));
}

TEST_F(KeysTest, EveryKeyNameReadsBackAsItsKey) {
  std::set<std::string> names;
  // The cast relies on the Key values running from 0 to kKeyCount - 1 without gaps.
  for (int i = 0; i < kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    const std::string name = key_name(k);
    EXPECT_EQ(key_from_name(name), k) << name;
    // insert() reports false in `second` when the name was already in the set. Two keys sharing a
    // name could not both read back correctly.
    EXPECT_TRUE(names.insert(name).second) << "two keys named " << name;
  }
  for (int digit = 1; digit <= 5; ++digit)
    EXPECT_EQ(key_from_name(std::to_string(digit)), digit_key(digit));
  EXPECT_EQ(key_from_name("Alpha3"), Key::k3);
  EXPECT_EQ(key_from_name("SPACE"), Key::kSpace);
  EXPECT_EQ(key_from_name("ctrl"), Key::kLeftCtrl);
  EXPECT_EQ(key_from_name("Return"), Key::kReturn);
  EXPECT_EQ(key_from_name("W"), Key::kW);
  // A prefix without its digit, a two-digit number and an empty name give no key. "10" in
  // particular must not be read as "1" with something left over.
  EXPECT_EQ(key_from_name("alpha"), std::nullopt);
  EXPECT_EQ(key_from_name("10"), std::nullopt);
  EXPECT_EQ(key_from_name(""), std::nullopt);
}

// One row of the axis table: the keys held, the value written to the virtual "Horizontal" axis,
// and both axes expected one frame later.
struct AxisCase {
  const char* name;
  std::vector<Key> held;
  float virtual_horizontal;
  float horizontal, vertical;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it
// the parameter would be printed as raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) {
  *os << c.name;
}

// Inherits the KeysTest fixture, so each row runs on a fixture of its own and no key stays held
// from the row before.
class AxesTest : public KeysTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxesTest, KeyboardAndVirtualAxesAddUpAndClamp) {
  const AxisCase& c = GetParam();
  for (Key k : c.held) in.key_down(k);
  in.set_virtual_axis("Horizontal", c.virtual_horizontal);
  frame();
  // Exact comparison works because the table uses values such as 0.25 and 0.5, which a float holds
  // exactly.
  EXPECT_EQ(in.get_axis("Horizontal"), c.horizontal);
  EXPECT_EQ(in.get_axis("Vertical"), c.vertical);
}

// The clamp comes after the sum: D with a virtual 0.5 makes 1.5 and reads 1, while the right arrow
// with -0.75 reads 0.25. Two keys for the same direction still give -1. The lambda turns each
// row's name into its test name, so the names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, AxesTest,
    ::testing::Values(AxisCase{"nothing", {}, 0, 0, 0},
                      AxisCase{"right_arrow", {Key::kRightArrow}, 0, 1, 0},
                      AxisCase{"a", {Key::kA}, 0, -1, 0},
                      AxisCase{"left_arrow_and_a_count_once", {Key::kLeftArrow, Key::kA}, 0, -1, 0},
                      AxisCase{"left_and_right_cancel", {Key::kLeftArrow, Key::kD}, 0, 0, 0},
                      AxisCase{"w_and_down", {Key::kW, Key::kDownArrow}, 0, 0, 0},
                      AxisCase{"s", {Key::kS}, 0, 0, -1},
                      AxisCase{"joystick_alone", {}, -0.25f, -0.25f, 0},
                      AxisCase{"joystick_and_key_clamped", {Key::kD}, 0.5f, 1, 0},
                      AxisCase{"joystick_against_key", {Key::kRightArrow}, -0.75f, 0.25f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, VirtualAxisHoldsUntilChangedAndIsClampedOnWrite) {
  in.set_virtual_axis("Look X", 3);
  // The value was written once and has to survive frames in which nobody writes it again.
  frames(5);
  EXPECT_EQ(in.get_axis("Look X"), 1.0f);
  in.set_virtual_axis("Look X", -0.5f);
  EXPECT_EQ(in.get_axis("Look X"), -0.5f);
  // NaN fails every ordered comparison, so a plain clamp could let it through; it has to be stored
  // as 0.
  in.set_virtual_axis("Look X", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(in.get_axis("Look X"), 0.0f);
}

TEST_F(KeysTest, AxisNothingFeedsReadsZeroAndIsReportedOnce) {
  EXPECT_EQ(in.get_axis("Horizonal"), 0.0f);
  EXPECT_EQ(in.get_axis("Horizonal"), 0.0f);
  // Two reads give one warning, so game code that reads an unknown axis every frame does not flood
  // the log.
  EXPECT_EQ(logged(LogLevel::kWarning, "'Horizonal'"), 1);
  EXPECT_EQ(in.get_axis("Fire1"), 0.0f);  // known, just not pressed
  EXPECT_EQ(logged(LogLevel::kWarning, "'Fire1'"), 0);
}

TEST_F(KeysTest, ButtonsFromKeysAndFromOnScreenControls) {
  in.key_down(Key::kRightCtrl);
  frame();
  EXPECT_TRUE(in.get_button_down("Fire1"));
  EXPECT_TRUE(in.get_button("Fire1"));

  // Two on-screen buttons for the same virtual button: it is held until both let go.
  in.press_virtual_button("Jump");
  in.press_virtual_button("Jump");
  EXPECT_FALSE(in.get_button_down("Jump"));  // pressed between frames: it belongs to the next
  frame();
  EXPECT_TRUE(in.get_button_down("Jump"));
  // Two presses are outstanding before this call and one after it, so the button stays held and
  // reports no up.
  in.release_virtual_button("Jump");
  frame();
  EXPECT_TRUE(in.get_button("Jump"));
  EXPECT_FALSE(in.get_button_up("Jump"));
  in.release_virtual_button("Jump");
  in.release_virtual_button("Jump");  // one release too many changes nothing
  frame();
  EXPECT_FALSE(in.get_button("Jump"));
  EXPECT_TRUE(in.get_button_up("Jump"));
  EXPECT_EQ(in.get_axis("Jump"), 0.0f);
}

}  // namespace
}  // namespace gallows::testing
