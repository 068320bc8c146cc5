/*
 * Plays timelines through a PlayableDirector and checks its clock, the objects its activation
 * tracks switch and the signals it calls. The fixture leaves the director's object off; a test may
 * swap in another timeline and then calls play(), which sets the wrap mode and switches the object
 * on. Tracks and signals find their targets either by a path below the director's object or by an
 * index into its bindings. Signal calls land in MediaProbe's shared log, which is emptied for
 * every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/playable_director.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Cutscene (director)            Manager (probe, bound as 0)
//   Cam   active over [0, 4)
//   Actor active over [1, 2), left as is afterwards
class DirectorTest : public MediaTest {
 protected:
  DirectorTest() {
    MediaProbe::calls().clear();
    // Signals sit at the start, in the middle and exactly at the end, so tests can tell whether
    // both ends of the range count. Cam gives no postPlayback and so shows the default.
    add_asset<TimelineAsset>("Intro", R"({"duration": 4,
      "activationTracks": [{"target": "Cam", "start": 0, "end": 4},
                           {"target": "Actor", "start": 1, "end": 2, "postPlayback": "LeaveAsIs"}],
      "signals": [{"time": 0, "target": {"binding": 0}, "action": "Hit", "args": [0]},
                  {"time": 1.5, "target": {"binding": 0}, "component": "MediaProbe",
                   "action": "Hit", "args": [1]},
                  {"time": 4, "target": {"binding": 0}, "action": "Mark"}]})");
    manager = engine.create_object("Manager");
    manager->add_component<MediaProbe>();
    cutscene = engine.create_object("Cutscene");
    cam = engine.create_object("Cam", &cutscene->transform());
    actor = engine.create_object("Actor", &cutscene->transform());
    // Switched off before the director is added, so nothing plays until a test has finished
    // setting up.
    cutscene->set_active(false);
    director = cutscene->add_component<PlayableDirector>();
    director->playable_asset = AssetRef<TimelineAsset>("Intro");
    director->bindings.push_back(manager);
  }
  // Asset, bindings and extra children must be ready before this call, since enabling applies the
  // tracks at once.
  void play(DirectorWrapMode wrap) {
    director->wrap_mode = wrap;
    cutscene->set_active(true);  // plays on enabling
  }
  std::vector<std::string>& calls() { return MediaProbe::calls(); }

  GameObject* manager = nullptr;
  GameObject* cutscene = nullptr;
  GameObject* cam = nullptr;
  GameObject* actor = nullptr;
  PlayableDirector* director = nullptr;
};

TEST_F(DirectorTest, ActivationTracksSwitchTheirObjectsOverTheirRanges) {
  play(DirectorWrapMode::kHold);
  EXPECT_EQ(director->state(), PlayState::kPlaying);
  EXPECT_TRUE(cam->active_self());
  EXPECT_FALSE(actor->active_self()) << "applied as soon as play starts";
  // 1.2 s lies within Actor's range of 1 to 2. Ten more frames reach 2.2 s, where the track
  // switches it off again: LeaveAsIs concerns only what happens when play stops.
  frames(12, 0.1f);
  EXPECT_TRUE(actor->active_self());
  frames(10, 0.1f);
  EXPECT_FALSE(actor->active_self());
  EXPECT_TRUE(cam->active_self());
  EXPECT_THAT(calls(), ElementsAre("Manager.Hit(0)", "Manager.Hit(1)"));
}

TEST_F(DirectorTest, WithoutWrappingTheDirectorStopsAtTheEnd) {
  play(DirectorWrapMode::kNone);
  frames(15, 0.1f);
  EXPECT_TRUE(cam->active_self());
  // 41 frames make 4.1 s, just past the duration. The Mark at 4 is still called before the
  // director stops and its time returns to 0.
  frames(26, 0.1f);
  EXPECT_EQ(director->state(), PlayState::kStopped);
  EXPECT_DOUBLE_EQ(director->time(), 0);
  EXPECT_FALSE(cam->active_self()) << "left inactive by default";
  EXPECT_THAT(calls(), ElementsAre("Manager.Hit(0)", "Manager.Hit(1)", "Manager.Mark"));
  EXPECT_EQ(field(*director, "state"), "Stopped");
}

TEST_F(DirectorTest, HoldingKeepsTheLastMomentAndGoesOnPlaying) {
  play(DirectorWrapMode::kHold);
  // A second longer than the timeline: time is held at 4. Mark is called once, although the clock
  // then rests on its time for many frames.
  frames(50, 0.1f);
  EXPECT_EQ(director->state(), PlayState::kPlaying);
  EXPECT_DOUBLE_EQ(director->time(), 4);
  EXPECT_TRUE(cam->active_self()) << "a track reaching the end holds on";
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Manager.Mark"), 1);
}

TEST_F(DirectorTest, LoopingStartsOverAndCallsTheSignalsOnEveryPass) {
  play(DirectorWrapMode::kLoop);
  // 9 s is two full passes of 4 s and one second of a third. Hit(1) falls at 1.5 and 5.5, its next
  // at 9.5 being out of reach; Mark falls at 4 and 8.
  frames(90, 0.1f);  // 9 s: passes at 0, 4 and 8
  EXPECT_NEAR(director->time(), 1.0, 1e-3);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Manager.Hit(0)"), 3);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Manager.Hit(1)"), 2);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Manager.Mark"), 2);
}

TEST_F(DirectorTest, StoppingLeavesEachTrackObjectAsItsTrackSays) {
  // One track for each rule. D starts only at 1, so it is switched off when play stops at 0.5 s
  // and has to be brought back by Revert.
  add_asset<TimelineAsset>("Rules", R"({"duration": 2, "activationTracks": [
      {"target": "A", "start": 0, "end": 2},
      {"target": "B", "start": 0, "end": 2, "postPlayback": "Active"},
      {"target": "C", "start": 0, "end": 2, "postPlayback": "Revert"},
      {"target": "D", "start": 1, "end": 2, "postPlayback": "Revert"},
      {"target": "E", "start": 0, "end": 2, "postPlayback": "LeaveAsIs"}]})");
  GameObject* objects[5];
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) objects[i] = engine.create_object(names[i], &cutscene->transform());
  // Gives the two Revert tracks opposite states to return to, so a rule that always ended on or
  // always off would fail one of them.
  objects[2]->set_active(false);  // C was off before play, D was on
  director->playable_asset = AssetRef<TimelineAsset>("Rules");
  play(DirectorWrapMode::kHold);
  frames(5, 0.1f);
  director->Stop();
  // In order: A goes off by default, B ends on, C and D return to what they were, and E stays on
  // because its track had it on at the stop.
  const bool expected[] = {false, true, false, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(objects[i]->active_self(), expected[i]) << names[i];
}

TEST_F(DirectorTest, TheRunningGraphsSpeedScalesPlayAndStartsAtOneOnEveryPlay) {
  play(DirectorWrapMode::kHold);
  // Set after play has begun, since a stopped director refuses a speed. 0.5 s at double speed
  // gives 1.0, and a speed of 0 then holds it.
  director->SetSpeed(2);
  frames(5, 0.1f);
  EXPECT_NEAR(director->time(), 1.0, 1e-4);
  director->SetSpeed(0);
  frames(5, 0.1f);
  EXPECT_NEAR(director->time(), 1.0, 1e-4);
  director->SetSpeed(1);
  // 0.4 s at half time scale adds 0.2 to the 1.0 already played.
  engine.set_time_scale(0.5f);
  frames(4, 0.1f);
  EXPECT_NEAR(director->time(), 1.2, 1e-4);

  director->Stop();
  EXPECT_FLOAT_EQ(director->speed(), 1);
  // Dropped with a warning as nothing is running, so the Play below starts at 1 and not at 7.
  director->SetSpeed(7);
  EXPECT_EQ(logged(LogLevel::kWarning, "is not playing"), 1);
  director->Play();
  EXPECT_FLOAT_EQ(director->speed(), 1);
}

TEST_F(DirectorTest, SwitchingTheObjectOffStopsItAndOnAgainPlaysFromTheStart) {
  play(DirectorWrapMode::kHold);
  frames(15, 0.1f);
  // Switching off counts as a stop, so Cam's rule is applied as well and leaves it inactive.
  cutscene->set_active(false);
  EXPECT_EQ(director->state(), PlayState::kStopped);
  EXPECT_FALSE(cam->active_self());
  cutscene->set_active(true);
  EXPECT_EQ(director->state(), PlayState::kPlaying);
  EXPECT_DOUBLE_EQ(director->time(), 0);
  EXPECT_TRUE(cam->active_self());

  // The flag is consulted on later enablings too, not just the first: the object comes on again
  // and the director stays stopped.
  director->play_on_awake = false;
  cutscene->set_active(false);
  cutscene->set_active(true);
  EXPECT_EQ(director->state(), PlayState::kStopped);
}

TEST_F(DirectorTest, JumpingInTimeAppliesTheTracksButCallsNoSignalsOnTheWay) {
  play(DirectorWrapMode::kHold);
  frames(1, 0.1f);
  // Removes the Hit(0) of the first frame, so any call found later would come from the jump.
  calls().clear();
  // Leaps from 0.1 over the Hit at 1.5. Actor is checked before another frame runs, so setting the
  // time must apply the tracks itself; the frame after it, from 1.7 to 1.8, must not catch up on
  // the missed signal.
  director->set_time(1.7);
  EXPECT_TRUE(actor->active_self());
  frames(1, 0.1f);
  EXPECT_TRUE(calls().empty());
}

TEST_F(DirectorTest, PauseHoldsTimeAndPlayResumes) {
  play(DirectorWrapMode::kHold);
  frames(3, 0.1f);
  director->Pause();
  frames(5, 0.1f);
  EXPECT_NEAR(director->time(), 0.3, 1e-4);
  EXPECT_EQ(director->state(), PlayState::kPaused);
  // After a pause Play goes on from 0.3, so one frame gives 0.4; after a stop it would begin at 0.
  director->Play();
  frames(1, 0.1f);
  EXPECT_NEAR(director->time(), 0.4, 1e-4);
}

TEST_F(DirectorTest, ASignalThatStopsItsDirectorEndsThatFramesSignals) {
  // The first signal names no target and so goes to the director's own object. Both are due in the
  // same frame, but the Stop comes first and the Mark is dropped, unlike an Animation's events,
  // where the rest of the frame still runs.
  add_asset<TimelineAsset>("Abrupt", R"({"duration": 2, "signals": [
      {"time": 0.5, "component": "PlayableDirector", "action": "Stop"},
      {"time": 0.5, "target": {"binding": 0}, "action": "Mark"}]})");
  director->playable_asset = AssetRef<TimelineAsset>("Abrupt");
  play(DirectorWrapMode::kHold);
  frames(10, 0.1f);
  EXPECT_EQ(director->state(), PlayState::kStopped);
  EXPECT_TRUE(calls().empty());
}

TEST_F(DirectorTest, MissingTargetsAreReportedOnceAndTheRestPlays) {
  // Ghost matches no child, and index 3 is beyond the single bound object. Cam's track follows the
  // broken one, so its ending inactive shows that play went on.
  add_asset<TimelineAsset>("Gappy", R"({"duration": 2, "activationTracks": [
      {"target": "Ghost", "start": 0, "end": 1}, {"target": "Cam", "start": 0, "end": 1}],
      "signals": [{"time": 0.5, "target": {"binding": 3}, "action": "Mark"}]})");
  director->playable_asset = AssetRef<TimelineAsset>("Gappy");
  play(DirectorWrapMode::kNone);
  frames(30, 0.1f);
  EXPECT_EQ(logged(LogLevel::kWarning, "finds no object at 'Ghost'"), 1);
  EXPECT_EQ(logged(LogLevel::kWarning, "has nothing bound at 3"), 1);
  EXPECT_FALSE(cam->active_self());
}

TEST_F(DirectorTest, BadTimelinesAreRefusedWithTheFileAndThePlace) {
  // A given duration must cover every track and signal, so 1 is refused with a signal at 3. An
  // action can be checked on loading only when the signal names its component.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"activationTracks": [{"target": "A", "start": 2, "end": 1}]})",
       "activationTracks[0].end: a track cannot end before it starts"},
      {R"({"duration": 1, "signals": [{"time": 3, "action": "Mark"}]})",
       "duration: a track or signal reaches"},
      {R"({"signals": [{"time": 1, "component": "MediaProbe", "action": "Jump"}]})",
       "signals[0].action: MediaProbe has no action named 'Jump'"},
      {R"({"activationTracks": [{"target": {"binding": -2}, "start": 0, "end": 1}]})",
       "activationTracks[0].target.binding: a binding index cannot be negative"},
      {R"({"activationTracks": [{"target": "A", "start": 0, "end": 1, "postPlayback": "Off"}]})",
       "postPlayback: 'Off' is not one of"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(refusal<TimelineAsset>(c.json), HasSubstr(c.expected)) << c.json;
  // With no duration given, the length is taken from the latest signal, here 3. This signal names
  // no component, so the unknown action "M" is accepted.
  EXPECT_FLOAT_EQ(
      add_asset<TimelineAsset>("Implicit", R"({"signals": [{"time": 3, "action": "M"}]})").duration,
      3);
}

}  // namespace
}  // namespace gallows::testing
