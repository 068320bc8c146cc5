/*
 * Steps an Animation on one object through simulated frames and checks the pose, clip clock and
 * event calls that result. The fixture registers clips as JSON assets and lists their names on the
 * component; tests start clips by name, advance time with frames(count, seconds) and read the
 * object's local position or MediaProbe's call log. That log is shared by all tests, so the
 * fixture empties it first. A test that brings in a new clip name registers the asset and also
 * pushes the name onto the component's list before playing it.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/render/light.h"
#include "render/media_test.h"

namespace gallows::testing {

// An event handler that changes what its own object's Animation plays.
class ClipSwitcher : public Component {
 public:
  // The lookup is used unchecked, so the object must also carry an Animation; the fixture puts
  // both on the door.
  void Switch(const std::string& clip) { get_component<Animation>()->Play(clip); }
};
GALLOWS_REGISTER(ClipSwitcher) {
  // Clip events name their action as a string, so this registered name must match the "action" in
  // the handover clip further down.
  type.action("Switch", &ClipSwitcher::Switch);
}

namespace {

using ::testing::ElementsAre;

class AnimationTest : public MediaTest {
 protected:
  AnimationTest() {
    MediaProbe::calls().clear();
    // Rises from y 0 to y 2 over one second; calls the probe half-way and at the end.
    add_asset<AnimationClip>("open", R"({"length": 1, "curves": [
        {"field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}],
        "events": [{"time": 0.5, "action": "Hit", "args": [1]}, {"time": 1, "action": "Mark"}]})");
    // One key makes a constant pose: x is -1 here and 1 in "right". While the two blend, x is
    // simply the weight of right minus the weight of left, which is what the fade tests read.
    add_asset<AnimationClip>("left", R"({"length": 1, "wrapMode": "Loop", "curves": [
        {"field": "localPosition", "keys": [[0, [-1, 0, 0]]]}]})");
    add_asset<AnimationClip>("right", R"({"length": 1, "wrapMode": "Loop", "curves": [
        {"field": "localPosition", "keys": [[0, [1, 0, 0]]]}]})");
    // No curves, only events, one of them at time 0, so a test can count passes of the loop and
    // see when the very first event comes.
    add_asset<AnimationClip>("ticks", R"({"length": 1, "wrapMode": "Loop",
        "events": [{"time": 0, "action": "Hit", "args": [0]}, {"time": 0.5, "action": "Mark"}]})");
    door = engine.create_object("Door");
    door->add_component<MediaProbe>();
    door->add_component<ClipSwitcher>();
    anim = door->add_component<Animation>();
    for (const char* name : {"open", "left", "right", "ticks"})
      anim->clips.push_back(AssetRef<AnimationClip>(name));
  }
  Vec3 pos() const { return door->transform().local_position(); }
  std::vector<std::string>& calls() { return MediaProbe::calls(); }

  GameObject* door = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlayFollowsTheCurveInGameTimeAndAOnceClipStopsOnItsLastPose) {
  ASSERT_TRUE(anim->Play("open"));
  EXPECT_TRUE(anim->is_playing());
  // Five frames make 0.5 s, half of the rise from 0 to 2, so y is 1. Four more at half time scale
  // add only 0.2 s: 0.7 s gives y 1.4.
  frames(5, 0.1f);
  EXPECT_NEAR(pos().y, 1.0f, 1e-4);
  engine.set_time_scale(0.5f);
  frames(4, 0.1f);
  EXPECT_NEAR(pos().y, 1.4f, 1e-4);
  engine.set_time_scale(1);
  // Carries the clock well past the length of 1. The pose must rest exactly on the last key,
  // neither overshooting nor returning to the start.
  frames(10, 0.1f);
  EXPECT_FLOAT_EQ(pos().y, 2.0f);
  EXPECT_FALSE(anim->is_playing());
  EXPECT_FALSE(anim->IsPlaying("open"));
  EXPECT_EQ(field(*anim, "isPlaying"), false);
}

TEST_F(AnimationTest, WrapModesDecideWhereTimePastTheEndLands) {
  add_asset<AnimationClip>("ramp", R"({"length": 1, "curves": [
      {"field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]})");
  anim->clips.push_back(AssetRef<AnimationClip>("ramp"));
  struct Case {
    WrapMode wrap;
    float x;
    bool playing;
  } cases[] = {{WrapMode::kOnce, 1, false},
               {WrapMode::kLoop, 0.3f, true},
               {WrapMode::kPingPong, 0.7f, true},
               {WrapMode::kClampForever, 1, true}};
  for (const Case& c : cases) {
    // Needed between cases: three of the four modes are still playing after 13 frames, and Play on
    // a playing clip would carry on instead of starting at 0.
    anim->Stop();
    anim->wrap_mode = c.wrap;
    anim->Play("ramp");
    // 1.3 s into a clip of length 1: looping lands on 0.3, ping-pong comes back from the end to
    // 0.7, and the other two rest on 1. Those two differ only in whether the clip still counts as
    // playing.
    frames(13, 0.1f);
    EXPECT_NEAR(pos().x, c.x, 1e-3) << static_cast<int>(c.wrap);
    EXPECT_EQ(anim->IsPlaying("ramp"), c.playing) << static_cast<int>(c.wrap);
  }
}

TEST_F(AnimationTest, PlayingAutomaticallyRestartsTheDefaultClipWheneverItIsEnabled) {
  // The default clip is assigned while the object is off, so that switching it on is the enabling
  // that starts play.
  door->set_active(false);
  anim->clip = AssetRef<AnimationClip>("open");
  door->set_active(true);
  EXPECT_TRUE(anim->IsPlaying("open"));
  frames(5, 0.1f);
  EXPECT_NEAR(pos().y, 1.0f, 1e-4);

  anim->set_enabled(false);
  frames(3, 0.1f);
  EXPECT_NEAR(pos().y, 1.0f, 1e-4) << "a disabled animation holds its pose";
  // No frame runs between this and the checks, so the first pose has to be applied by the enabling
  // itself.
  anim->set_enabled(true);
  EXPECT_FLOAT_EQ(pos().y, 0.0f) << "back at the start at once";
  EXPECT_FLOAT_EQ(anim->clip_time("open"), 0.0f);

  anim->play_automatically = false;
  // Stopped first, so that if anything were playing at the end, only the enabling could have
  // started it.
  anim->Stop();
  door->set_active(false);
  door->set_active(true);
  EXPECT_FALSE(anim->is_playing());
}

TEST_F(AnimationTest, PlayingAClipThatIsPlayingGoesOnWhereItIs) {
  anim->Play("open");
  frames(3, 0.1f);
  // A second Play leaves the clock at 0.3; after the Stop below, the same call starts again from
  // 0.
  anim->Play("open");
  EXPECT_NEAR(anim->clip_time("open"), 0.3f, 1e-4);
  anim->Stop("open");
  anim->Play("open");
  EXPECT_FLOAT_EQ(anim->clip_time("open"), 0.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsOverTheFadeTimeAndThenDropsTheOldClip) {
  anim->Play("left");
  frames(1, 0.1f);
  anim->CrossFade("right", 1.0f);
  EXPECT_TRUE(anim->IsPlaying("left"));
  EXPECT_TRUE(anim->IsPlaying("right"));
  // Halfway through the fade both weights are 0.5, so x is 0.5 * -1 + 0.5 * 1 = 0. Five more
  // frames complete it: right has full weight and left no longer counts as playing.
  frames(5, 0.1f);
  EXPECT_NEAR(pos().x, 0.0f, 1e-4);
  EXPECT_TRUE(anim->IsPlaying("left"));
  frames(5, 0.1f);
  EXPECT_NEAR(pos().x, 1.0f, 1e-4);
  EXPECT_FALSE(anim->IsPlaying("left"));
  EXPECT_TRUE(anim->IsPlaying("right"));
}

TEST_F(AnimationTest, FadingBackToAClipOnItsWayOutTakesItUpWhereItIs) {
  anim->Play("left");
  frames(1, 0.1f);
  anim->CrossFade("right", 1.0f);
  frames(5, 0.1f);
  // Left has run 0.1 s alone and 0.5 s while fading out, so its clock stands at 0.6 and must not
  // restart. Both weights are 0.5 here, and the new fade has to set out from them to keep x at 0.
  anim->CrossFade("left", 0.5f);
  EXPECT_NEAR(anim->clip_time("left"), 0.6f, 1e-4);
  EXPECT_NEAR(pos().x, 0.0f, 1e-4) << "no jump when the fade turns round";
  frames(5, 0.1f);
  EXPECT_NEAR(pos().x, -1.0f, 1e-4);
  EXPECT_FALSE(anim->IsPlaying("right"));
}

TEST_F(AnimationTest, EventsCallTheirActionsOnceWhenPlayPassesThem) {
  anim->Play("open");
  // 0.4 s stops short of the Hit at 0.5. The next frame reaches it, and an event lying at the end
  // of a frame's span belongs to that frame.
  frames(4, 0.1f);
  EXPECT_TRUE(calls().empty());
  frames(1, 0.1f);
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(1)"));
  // Runs beyond the end: the Mark exactly at the clip's length is still called although the clip
  // stops there, and Hit is not repeated.
  frames(10, 0.1f);
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(1)", "Door.Mark"));
}

TEST_F(AnimationTest, ALoopCallsItsEventsOnEveryPassStartingWithTheFirstFrame) {
  anim->Play("ticks");
  frames(1, 0.1f);
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(0)"));
  // Over 2.5 s the Hit falls at 0, 1 and 2 and the Mark at 0.5, 1.5 and 2.5, which makes the six
  // calls below.
  frames(24, 0.1f);  // 2.5 seconds in all
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(0)", "Door.Mark", "Door.Hit(0)", "Door.Mark",
                                   "Door.Hit(0)", "Door.Mark"));
}

TEST_F(AnimationTest, EventsPassedInOneLongFrameComeInTimeOrder) {
  // The events are listed latest first, so the order of the calls cannot come from the order in
  // the file. In 0.3 s the clip passes 0.05, 0.15 and then 0.05 of its second loop; the second
  // Mark, at 0.35 s, is not reached.
  add_asset<AnimationClip>("flutter", R"({"length": 0.2, "wrapMode": "Loop",
      "events": [{"time": 0.15, "action": "Mark"}, {"time": 0.05, "action": "Hit", "args": [1]}]})");
  anim->clips.push_back(AssetRef<AnimationClip>("flutter"));
  anim->Play("flutter");
  frames(1, 0.3f);  // one and a half loops
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(1)", "Door.Mark", "Door.Hit(1)"));
}

TEST_F(AnimationTest, NoEventFiresWhileTimeStandsStill) {
  // The event at time 0 is the one at stake: it must wait for the first frame in which time moves,
  // and then be called once.
  engine.set_time_scale(0);
  anim->Play("ticks");
  frames(10, 0.1f);
  EXPECT_TRUE(calls().empty());
  engine.set_time_scale(1);
  frames(1, 0.1f);
  EXPECT_THAT(calls(), ElementsAre("Door.Hit(0)"));
}

TEST_F(AnimationTest, AClipFadingOutCallsNoMoreEvents) {
  anim->Play("open");
  frames(2, 0.1f);
  // The fade begins at 0.2 s, before the first event. During the one second it lasts, the old
  // clip's clock would pass the Hit at 0.5, yet nothing may be called.
  anim->CrossFade("left", 1.0f);
  frames(10, 0.1f);
  EXPECT_TRUE(calls().empty());
}

TEST_F(AnimationTest, AnEventMayChangeWhatItsOwnAnimationPlays) {
  // Both events share one time, so the first replaces the clip while the second is still waiting
  // to run.
  add_asset<AnimationClip>("handover", R"({"length": 1,
      "events": [{"time": 0.2, "action": "Switch", "args": ["left"]},
                 {"time": 0.2, "action": "Mark"}]})");
  anim->clips.push_back(AssetRef<AnimationClip>("handover"));
  anim->Play("handover");
  frames(3, 0.1f);
  EXPECT_TRUE(anim->IsPlaying("left"));
  EXPECT_FALSE(anim->IsPlaying("handover"));
  EXPECT_THAT(calls(), ElementsAre("Door.Mark")) << "both events of the frame still run";
  EXPECT_NEAR(pos().x, -1.0f, 1e-5);
}

TEST_F(AnimationTest, CurvesReachRegisteredFieldsOfObjectsBelow) {
  GameObject* lamp = engine.create_object("Lamp", &door->transform());
  auto* light = lamp->add_component<Light>();
  // Paths start below the animated object. The first curve reaches a component's field; the second
  // names no component and points at an object that does not exist, which must not keep the first
  // from playing. Halfway from 2 to 0 the intensity is 1.
  add_asset<AnimationClip>("dim", R"({"length": 1, "curves": [
      {"path": "Lamp", "component": "Light", "field": "intensity", "keys": [[0, 2], [1, 0]]},
      {"path": "Lamp/Bulb", "field": "localScale", "keys": [[0, [1, 1, 1]]]}]})");
  anim->clips.push_back(AssetRef<AnimationClip>("dim"));
  anim->Play("dim");
  frames(5, 0.1f);
  EXPECT_NEAR(light->intensity, 1.0f, 1e-4);
  EXPECT_EQ(logged(LogLevel::kWarning, "Door/Lamp/Bulb', which does not exist"), 1)
      << "a missing target is reported once, not every frame";
}

// A clip's curves find their targets once and keep them: every way the objects below can
// change while the clip plays must still send the values to what the path names now.
TEST_F(AnimationTest, CurvesFollowTheObjectsTheirPathNamesWhileTheClipPlays) {
  add_asset<AnimationClip>("glow", R"({"length": 1, "wrapMode": "Loop", "curves": [
      {"path": "Lamp", "component": "Light", "field": "intensity", "keys": [[0, 3]]}]})");
  anim->clips.push_back(AssetRef<AnimationClip>("glow"));
  struct Case {
    const char* change;
    // Changes the hierarchy; returns the light the curve must reach from now on.
    std::function<Light*(GameObject& lamp)> apply;
  };
  const Case cases[] = {
      {"a lamp made after the clip started",
       [&](GameObject& lamp) {
         // The old lamp gives up its name first, so just one child answers to the path when the
         // new one appears.
         lamp.set_name("Old lamp");
         return engine.create_object("Lamp", &door->transform())->add_component<Light>();
       }},
      {"another object renamed to the path",
       [&](GameObject& lamp) {
         GameObject* other = engine.create_object("Spare", &door->transform());
         auto* light = other->add_component<Light>();
         // Lets the clip play on with both objects present and the curve still on the first lamp,
         // so the renaming afterwards has to move it.
         frames(1, 0.1f);
         lamp.set_name("Old lamp");
         other->set_name("Lamp");
         return light;
       }},
      {"the light replaced on the same lamp",
       [&](GameObject& lamp) {
         // A frame runs between the destroy and the add, so the clip plays on before the
         // replacement light exists.
         engine.destroy(lamp.get_component<Light>());
         frames(1, 0.1f);
         return lamp.add_component<Light>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    GameObject* lamp = engine.create_object("Lamp", &door->transform());
    auto* first = lamp->add_component<Light>();
    anim->Play("glow");
    frames(2, 0.1f);
    ASSERT_FLOAT_EQ(first->intensity, 3.0f);
    Light* now = c.apply(*lamp);
    // Zeroed so that a 3 found later can only have been written after the change.
    now->intensity = 0;
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(now->intensity, 3.0f);
    // Each case needs a door without children: a Lamp left over from the last one would share its
    // path with the new one.
    anim->Stop();
    for (Transform* child : door->transform().children()) engine.destroy(&child->game_object());
    frames(1, 0.1f);
  }
}

TEST_F(AnimationTest, AClipReplacedInTheCatalogIsWhatItsNamePlaysFromThenOn) {
  anim->Play("left");
  frames(2, 0.1f);
  ASSERT_NEAR(pos().x, -1.0f, 1e-5);
  add_asset<AnimationClip>("left", R"({"length": 1, "wrapMode": "Loop", "curves": [
      {"field": "localPosition", "keys": [[0, [-5, 0, 0]]]}]})");
  // Another clip goes in between because Play on the clip already playing would only continue it.
  anim->Play("right");
  frames(1, 0.1f);
  anim->Play("left");
  frames(2, 0.1f);
  EXPECT_NEAR(pos().x, -5.0f, 1e-5);
}

TEST_F(AnimationTest, AnUnknownClipIsReportedAndChangesNothing) {
  anim->Play("left");
  // Both calls name the missing clip and each one logs, hence two warnings. Play also says so by
  // returning false.
  EXPECT_FALSE(anim->Play("close"));
  anim->CrossFade("close", 0.2f);
  EXPECT_TRUE(anim->IsPlaying("left"));
  EXPECT_EQ(logged(LogLevel::kWarning, "has no clip named 'close'"), 2);
}

}  // namespace
}  // namespace gallows::testing
