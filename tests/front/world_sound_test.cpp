// What a player hears, measured on `--audio-out` recordings of headless runs: the menu's
// music is a piece that repeats, an alarm in the world grows louder as he walks towards it
// and passes from one ear to the other, and crouched steps are quieter than standing ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/recording_support.h"

namespace gallows::front {
namespace {

using recording::Channel;
using recording::correlation;
using recording::peak_between;
using recording::record;
using recording::rms_between;

// The yard of tests/fixtures/audio/alarm_walk.json: the player at (-10, 0, 0) with the
// camera behind him looking along +Z, an alarm ringing at (0, 1, 8). Walking right along
// X he passes in front of it.
const std::string kAlarmWalk =
    std::string(GALLOWS_SOURCE_DIR) + "/tests/fixtures/audio/alarm_walk.json";

TEST(WorldSound, TheMenuMusicIsAPieceThatRepeats) {
  // 16 beats at 92 a minute.
  constexpr double kLoop = 16 * 60.0 / 92.0;
  const Value scenario = {
      {"dt", 0.05},
      {"prefs", {{"music", 0}, {"Sound", 0}}},
      {"steps", Value::array({{{"open", "MainMenu"}}, {{"seconds", 2 * kLoop + 1}}})}};
  const SampleBuffer wav = record(scenario, "menu_loop");
  EXPECT_GT(rms_between(wav, 1, kLoop), 300.0);
  const double same_place = correlation(wav, 1.0, 1.0 + kLoop, 3.0);
  const double elsewhere = correlation(wav, 1.0, 1.0 + kLoop / 2 + 0.2, 3.0);
  EXPECT_GT(same_place, 0.9) << "a loop later the music plays the same again";
  EXPECT_LT(elsewhere, same_place - 0.3) << "within the loop it changes";
}

SampleBuffer record_walk(const Value& before_walk, double seconds, const std::string& name) {
  Value steps = Value::array({{{"open", kAlarmWalk}}});
  for (const Value& step : before_walk) steps.push_back(step);
  steps.push_back({{"seconds", 0.5}});
  steps.push_back({{"axis", "Horizontal"}, {"value", 1}});
  steps.push_back({{"seconds", seconds}});
  const Value scenario = {{"dt", 0.02}, {"prefs", {{"Sound", 0}}}, {"steps", steps}};
  return record(scenario, name);
}

TEST(WorldSound, AnAlarmGrowsLouderAsThePlayerNearsItAndPassesFromOneEarToTheOther) {
  const SampleBuffer wav = record_walk(
      Value::array({{{"set", "Player:Footsteps"}, {"field", "enabled"}, {"value", false}}}), 8,
      "alarm_walk");
  // He walks from x = -10 to x = 10 in 8 s; the alarm is nearest at about 4 s.
  const double far_left = rms_between(wav, 0.5, 1, Channel::kLeft);
  const double far_right = rms_between(wav, 0.5, 1, Channel::kRight);
  const double near = rms_between(wav, 4, 1);
  const double past_left = rms_between(wav, 7.5, 1, Channel::kLeft);
  const double past_right = rms_between(wav, 7.5, 1, Channel::kRight);
  EXPECT_GT(far_right, 1.3 * far_left) << "coming up, the alarm is on his right";
  EXPECT_GT(past_left, 1.3 * past_right) << "gone past, it is on his left";
  EXPECT_GT(near, 1.3 * rms_between(wav, 0.5, 1)) << "nearer is louder";
  EXPECT_GT(near, 1.3 * rms_between(wav, 7.5, 1));
}

TEST(WorldSound, CrouchedStepsAreQuieterThanStandingOnesAndMutedEffectsHaveNone) {
  const Value quiet_alarm = {{"call", "Alarm:AudioSource"}, {"action", "Stop"}};
  const SampleBuffer standing = record_walk(Value::array({quiet_alarm}), 3, "steps_standing");
  const SampleBuffer crouched = record_walk(
      Value::array({quiet_alarm, {{"call", "Player:ThirdPersonController"}, {"action", "Crouch"}}}),
      3, "steps_crouched");
  const SampleBuffer muted =
      record_walk(Value::array({quiet_alarm, {{"prefs", {{"SoundOff", 1}}}}}), 3, "steps_muted");
  const int standing_step = peak_between(standing, 0.5, 3);
  const int crouched_step = peak_between(crouched, 0.5, 3);
  EXPECT_GT(standing_step, 2000) << "standing steps are clearly heard";
  EXPECT_GT(crouched_step, 300) << "crouched steps are still heard";
  EXPECT_LT(crouched_step, 0.6 * standing_step);
  EXPECT_LT(peak_between(muted, 0, 3.5), 2) << "\"SoundOff\" 1: no steps at all";
  EXPECT_LT(peak_between(standing, 0, 0.5), 2) << "no steps before he walks";
}

// When each sound in a recording begins: the starts of the 10 ms windows that are loud
// after a quiet one.
std::vector<double> onsets(const SampleBuffer& wav, int loud) {
  std::vector<double> starts;
  bool was_loud = false;
  for (double t = 0; t + 0.01 <= wav.seconds(); t += 0.01) {
    const bool now_loud = peak_between(wav, t, 0.01) > loud;
    if (now_loud && !was_loud) starts.push_back(t);
    was_loud = now_loud;
  }
  return starts;
}

TEST(WorldSound, AWatchingSecurityCameraBeepsWhereItStandsEveryFewSeconds) {
  // tests/fixtures/audio/camera_beep.json: a SecurityCamera prefab 6 m to the right of the
  // main camera and 4 m ahead of it.
  const std::string scene =
      std::string(GALLOWS_SOURCE_DIR) + "/tests/fixtures/audio/camera_beep.json";
  const auto run = [&](const Value& listener_at, const std::string& name) {
    const Value scenario = {
        {"dt", 0.02},
        {"prefs", {{"Sound", 0}}},
        {"steps",
         Value::array(
             {{{"open", scene}},
              {{"set", "Main Camera:Transform"}, {"field", "position"}, {"value", listener_at}},
              {{"seconds", 6}}})}};
    return record(scenario, name);
  };
  const SampleBuffer near = run(Value::array({0, 1.6, -6}), "beep_near");
  const std::vector<double> beeps = onsets(near, 500);
  ASSERT_EQ(beeps.size(), 3u) << "a beep every 2.5 s";
  EXPECT_NEAR(beeps[1] - beeps[0], 2.5, 0.05);
  EXPECT_NEAR(beeps[2] - beeps[1], 2.5, 0.05);
  EXPECT_GT(rms_between(near, beeps[0], 0.1, Channel::kRight),
            2 * rms_between(near, beeps[0], 0.1, Channel::kLeft))
      << "the camera is on the right";

  const SampleBuffer far = run(Value::array({0, 1.6, -60}), "beep_far");
  EXPECT_LT(peak_between(far, 0, 6), 2) << "60 m off it is not heard";
}

}  // namespace
}  // namespace gallows::front
