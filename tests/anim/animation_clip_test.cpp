/*
 * Checks how animation clips are read from JSON: sampled curve values, the order of events, and
 * the message given when a clip is refused. The fixture turns JSON text into an asset or into the
 * refusal text, so the tests need no playback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/animation_clip.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::HasSubstr;

class AnimationClipTest : public MediaTest {};

TEST_F(AnimationClipTest, CurvesInterpolateNumbersAndHoldFlagsAndIntegersBetweenKeys) {
  AnimationClip& clip = add_asset<AnimationClip>("Mixed", R"({"length": 2, "curves": [
    {"field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [2, 4, 0]], [2, [2, 4, 8]]]},
    {"component": "Camera", "field": "cullingMask", "keys": [[0, 1], [1, 7]]},
    {"component": "Camera", "field": "orthographic", "keys": [[0, false], [0.5, true]]},
    {"component": "SpriteRenderer", "field": "color", "keys": [[0, "#000000"], [1, "#FFFFFF"]]}]})");
  // A sample is four floats whatever the field: a vector fills the first three, a flag or integer
  // only the first, a colour all four, with alpha 1 when the text gives none. Curves are numbered
  // in the order of the JSON above.
  struct Case {
    size_t curve;
    float time;
    std::array<float, 4> value;
  } cases[] = {
      {0, -1, {0, 0, 0, 0}},    {0, 0.5f, {1, 2, 0, 0}},  {0, 1.5f, {2, 4, 4, 0}},
      {0, 5, {2, 4, 8, 0}},     {1, 0.99f, {1, 0, 0, 0}}, {1, 1, {7, 0, 0, 0}},
      {2, 0.49f, {0, 0, 0, 0}}, {2, 0.5f, {1, 0, 0, 0}},  {3, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
  };
  // Numbers blend: curve 0 at 1.5 lies halfway between (2, 4, 0) and (2, 4, 8), giving (2, 4, 4).
  // Integers hold: curve 1 is still 1 at 0.99 and turns 7 at 1. Times outside the keys take the
  // nearest end, so -1 gives the first key and 5 the last.
  for (const Case& c : cases) {
    const auto v = clip.curves[c.curve].sample(c.time);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(v[i], c.value[i], 1e-5) << "curve " << c.curve << " at " << c.time;
  }
}

TEST_F(AnimationClipTest, EventsAreKeptInTimeOrder) {
  // The JSON lists 0.8 before 0.2, so Hit coming first shows the sort.
  AnimationClip& clip = add_asset<AnimationClip>("Events", R"({"length": 1, "wrapMode": "Loop",
    "events": [{"time": 0.8, "action": "Mark"}, {"time": 0.2, "action": "Hit", "args": [3],
                "component": "MediaProbe"}]})");
  ASSERT_EQ(clip.events.size(), 2u);
  EXPECT_EQ(clip.events[0].action, "Hit");
  EXPECT_EQ(clip.events[0].args, std::vector<Value>{3});
  EXPECT_EQ(clip.events[1].action, "Mark");
  EXPECT_EQ(clip.wrap_mode, WrapMode::kLoop);
}

TEST_F(AnimationClipTest, BadClipsAreRefusedWithTheFileAndThePlace) {
  // The paths count from 0. In keys[1][0] the first index picks the key and the second its time,
  // where 1 would be the value. A curve without a component is looked up on Transform.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"curves": [{"field": "size", "keys": [[0, 1]]}]})",
       "curves[0].field: Transform has no field named 'size'"},
      {R"({"curves": [{"component": "Ghost", "field": "x", "keys": [[0, 1]]}]})",
       "curves[0].component: there is no component type named 'Ghost'"},
      {R"({"curves": [{"component": "Animation", "field": "isPlaying", "keys": [[0, true]]}]})",
       "curves[0].field: Animation.isPlaying cannot be animated"},
      {R"({"curves": [{"field": "localScale", "keys": [[0, [1, 1]]]}]})",
       "curves[0].keys[0][1]: expected 3 number(s)"},
      {R"({"curves": [{"field": "localScale", "keys": [[1, [1, 1, 1]], [0, [1, 1, 1]]]}]})",
       "curves[0].keys[1][0]: key times must not go down"},
      {R"({"curves": [{"field": "localScale", "keys": []}]})", "curves[0].keys: a curve needs"},
      {R"({"length": 1, "events": [{"time": 2, "action": "Mark"}]})",
       "events[0].time: an event must lie within the clip"},
      {R"({"events": [{"time": 0, "component": "MediaProbe", "action": "Jump"}]})",
       "events[0].action: MediaProbe has no action named 'Jump'"},
      {R"({"wrapMode": "Forever"})", "wrapMode: 'Forever' is not one of"},
      {R"({"length": -1})", "length: a clip cannot be shorter than 0 seconds"},
      {R"({"lenght": 1})", "unknown key 'lenght'"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(refusal<AnimationClip>(c.json), HasSubstr(std::string("entry.json: ") + c.expected))
        << c.json;
}

}  // namespace
}  // namespace gallows::testing
