/*
 * Runs an Animator through a small controller and checks its current state, blended pose,
 * parameters and clip events, as well as the messages for controllers that fail to load. The
 * fixture registers the clips and then the controller that names them, and assigns it while the
 * object is off, so that switching on enters the default state. From there tests move it directly
 * with Play and CrossFade, which change the state at once, or set parameters and let the following
 * frames take the transitions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::HasSubstr;

class AnimatorTest : public MediaTest {
 protected:
  AnimatorTest() {
    MediaProbe::calls().clear();
    // Idle holds x at 0, so during a blend x is the share of the stab times the stab's own x.
    add_asset<AnimationClip>("idle", R"({"length": 2, "wrapMode": "Loop", "curves": [
        {"field": "localPosition", "keys": [[0, [0, 0, 0]]]}]})");
    add_asset<AnimationClip>("stab", R"({"length": 1, "curves": [
        {"field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]}],
        "events": [{"time": 0.5, "action": "Hit", "args": [7]}]})");
    // Has to come after the clips: a controller naming a clip that is not registered is refused on
    // loading. Walk names none, which is allowed. The stab can start from any state and goes back
    // to Idle once it has played its full length.
    add_asset<AnimatorController>("Guard", R"({
      "defaultState": "Idle",
      "parameters": {"Speed": "Float", "Stab": "Trigger", "Armed": {"type": "Bool", "default": true},
                     "Weapon": {"type": "Int", "default": 2}},
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Ex_E_B_1", "clip": "stab"},
                 {"name": "Walk"}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "duration": 0, "conditions": [
            {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
        {"from": "Any", "to": "Ex_E_B_1", "duration": 0, "conditions": [{"parameter": "Stab"}]},
        {"from": "Ex_E_B_1", "to": "Idle", "duration": 0, "exitTime": 1}]})");
    guard = engine.create_object("Guard");
    guard->add_component<MediaProbe>();
    // Off while the controller is assigned; the default state is entered on enabling, which needs
    // the controller in place.
    guard->set_active(false);
    animator = guard->add_component<Animator>();
    animator->controller = AssetRef<AnimatorController>("Guard");
    guard->set_active(true);
  }
  float x() const { return guard->transform().local_position().x; }

  GameObject* guard = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EnablingStartsTheDefaultStateWithDefaultParameters) {
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(field(*animator, "state"), "Idle");
  EXPECT_TRUE(animator->GetBool("Armed"));
  EXPECT_EQ(animator->GetInteger("Weapon"), 2);

  // Moves both the state and a parameter off their defaults, so that switching off and on must
  // bring back each of them: Idle, and Weapon from 5 to 2.
  animator->Play("Ex_E_B_1");
  animator->SetInteger("Weapon", 5);
  guard->set_active(false);
  guard->set_active(true);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(animator->GetInteger("Weapon"), 2);
}

TEST_F(AnimatorTest, CrossFadeNamesTheNewStateAtOnceAndBlendsOverAShareOfTheOldOnesLength) {
  animator->CrossFade("Ex_E_B_1", 0.25f);  // a quarter of Idle's two seconds
  EXPECT_EQ(animator->state(), "Ex_E_B_1");
  EXPECT_TRUE(animator->is_in_transition());
  frames(2, 0.1f);
  EXPECT_TRUE(animator->is_in_transition());
  // 0.2 s of a 0.5 s blend: 40% of the stab, which is at x 0.8 after 0.2 s, over Idle's 0.
  EXPECT_NEAR(x(), 0.4f * 0.8f, 1e-3);
  // At 0.5 s the blend is over and the stab alone sets the pose: 4 * 0.5 = 2.
  frames(3, 0.1f);
  EXPECT_FALSE(animator->is_in_transition());
  EXPECT_NEAR(x(), 2.0f, 1e-3);
  EXPECT_NEAR(animator->normalized_time(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndLeavesTheCurrentOneAlone) {
  animator->Play("Ex_E_B_1");
  EXPECT_FALSE(animator->is_in_transition());
  frames(3, 0.1f);
  // Play on the current state is ignored, so the time stays at 0.3 where a restart would give 0.
  animator->Play("Ex_E_B_1");
  EXPECT_NEAR(animator->normalized_time(), 0.3f, 1e-4);
  // Cross-fading to the state playing replays it.
  animator->CrossFade("Ex_E_B_1", 0);
  EXPECT_FLOAT_EQ(animator->normalized_time(), 0);
}

TEST_F(AnimatorTest, SpeedAndTheTimeScaleBothStretchPlay) {
  animator->Play("Ex_E_B_1");
  // The stab is one second long, so normalized time equals seconds played: 0.2 * 2 = 0.4. Halving
  // the time scale then adds 0.2 * 2 * 0.5 = 0.2, giving 0.6, and a speed of 0 holds it there.
  animator->speed = 2;
  frames(2, 0.1f);
  EXPECT_NEAR(animator->normalized_time(), 0.4f, 1e-4);
  engine.set_time_scale(0.5f);
  frames(2, 0.1f);
  EXPECT_NEAR(animator->normalized_time(), 0.6f, 1e-4);
  animator->speed = 0;
  frames(5, 0.1f);
  EXPECT_NEAR(animator->normalized_time(), 0.6f, 1e-4);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp) {
  // Below the threshold of 0.5 the guard stays in Idle; 0.6 lets it go to Walk.
  animator->SetFloat("Speed", 0.4f);
  frames(1, 0.1f);
  EXPECT_EQ(animator->state(), "Idle");
  animator->SetFloat("Speed", 0.6f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.6f);
  frames(1, 0.1f);
  EXPECT_EQ(animator->state(), "Walk");

  // Lowered again so that, back in Idle after the stab, the guard is not sent straight on to Walk.
  animator->SetFloat("Speed", 0);
  animator->SetTrigger("Stab");
  frames(1, 0.1f);
  EXPECT_EQ(animator->state(), "Ex_E_B_1");
  // The trigger was used: after the stab plays out the guard goes back to idle and stays.
  frames(12, 0.1f);
  EXPECT_EQ(animator->state(), "Idle");
  // A trigger still set would start the stab from Idle again; the single Hit in the log shows that
  // it did not.
  frames(5, 0.1f);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_THAT(MediaProbe::calls(), ::testing::ElementsAre("Guard.Hit(7)"));
}

// The Animator sits on a figure below the object whose components the events are for:
// the nearest object up the chain that takes the action gets it, the figure first.
TEST_F(AnimatorTest, ClipEventsReachTheNearestOwnerWithTheAction) {
  // The two flags choose which ends of the chain can take the Hit, and calls holds the complete
  // log expected, empty when nobody takes it.
  struct Case {
    const char* name;
    bool probe_on_figure;
    bool probe_on_owner;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"owner only", false, true, {"Owner.Hit(7)"}},
      {"figure and owner", true, true, {"Figure.Hit(7)"}},
      {"neither", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MediaProbe::calls().clear();
    GameObject* root = engine.create_object("Owner");
    if (c.probe_on_owner) root->add_component<MediaProbe>();
    // Never has a probe, so the search has to go on past an object that cannot take the action.
    GameObject* middle = engine.create_object("Body", &root->transform());
    GameObject* figure = engine.create_object("Figure", &middle->transform());
    if (c.probe_on_figure) figure->add_component<MediaProbe>();
    figure->set_active(false);
    auto* figure_animator = figure->add_component<Animator>();
    figure_animator->controller = AssetRef<AnimatorController>("Guard");
    figure->set_active(true);
    frames(1, 0.1f);
    figure_animator->Play("Ex_E_B_1");
    // 0.8 s of the stab passes its Hit at 0.5 and ends before the state's exit time.
    frames(8, 0.1f);
    EXPECT_EQ(MediaProbe::calls(), c.calls);
    engine.destroy(root);
    frames(1, 0.1f);
  }
  // Only the case with no probe at all warns, and the path in the message is that of the figure,
  // where the search began.
  EXPECT_EQ(logged(LogLevel::kWarning, "Body/Figure' has no component with an action named 'Hit'"),
            1);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreReportedOnceAndChangeNothing) {
  // A missing state is logged on each call, hence two warnings. A misspelt parameter, set twice
  // below, is logged only the first time.
  animator->Play("Fly");
  animator->CrossFade("Fly", 1);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(logged(LogLevel::kWarning, "has no state named 'Fly'"), 2);

  animator->SetFloat("Sped", 1);
  animator->SetFloat("Sped", 2);
  EXPECT_EQ(logged(LogLevel::kWarning, "has no parameter named 'Sped'"), 1);
  // Speed exists but is a Float, so the integer is dropped and the value stays at its default of
  // 0.
  animator->SetInteger("Speed", 3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_EQ(logged(LogLevel::kWarning, "is a Float, not a Int"), 1);
}

TEST_F(AnimatorTest, AMissingControllerIsReportedOnceNotEveryFrame) {
  guard->set_active(false);
  animator->controller = AssetRef<AnimatorController>("Nobody");
  guard->set_active(true);
  // Ten frames must not repeat the error about the name. Setting a parameter without a controller
  // is a separate warning, and the state reads as an empty string.
  frames(10, 0.1f);
  animator->SetFloat("Speed", 1);
  EXPECT_EQ(logged(LogLevel::kError, "'Nobody'"), 1);
  EXPECT_EQ(logged(LogLevel::kWarning, "has no controller"), 1);
  EXPECT_EQ(animator->state(), "");
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheFileAndThePlace) {
  // Each controller contains one mistake, and expected is the part of the message giving the place
  // in the JSON and the reason. Of two states with the same name, the second is the one reported.
  // A condition's mode has to suit its parameter's type, so Greater is refused for a Bool.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"states": []})", "states: a controller needs at least one state"},
      {R"({"states": [{"name": "A", "clip": "nothing"}]})",
       "states[0].clip: there is no clips entry named 'nothing'"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: a second state named 'A'"},
      {R"({"defaultState": "B", "states": [{"name": "A"}]})", "defaultState: there is no state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
       "transitions[0].to: there is no state named 'C'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A"}]})",
       "transitions[0]: a transition needs conditions or an exit time"},
      {R"({"parameters": {"Go": "Bool"}, "states": [{"name": "A"}], "transitions": [
          {"from": "A", "to": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]})",
       "conditions[0]: mode 'Greater' does not fit the Bool parameter 'Go'"},
      {R"({"parameters": {"Go": "Number"}, "states": [{"name": "A"}]})",
       "parameters.Go: 'Number' is not one of"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(refusal<AnimatorController>(c.json), HasSubstr(c.expected)) << c.json;
}

}  // namespace
}  // namespace gallows::testing
