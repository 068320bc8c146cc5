/*
 * Runs the player through camera view volumes and the switch that turns a camera off. Entering a
 * view sets the shared flag Pattren_match::B_Busted at once, and the busted panel, number 14,
 * follows 0.9 s later; the tests place themselves before or after that moment. Panels are counted
 * from the log, so a panel shown and replaced still counts. The later tests keep the player on a
 * switch until its countdown ends or he leaves.
 */
#include "stealth/security_camera.h"
#include "level/pickups.h"
#include "platform/packages/character/player_input.h"
#include "platform/physics/rigidbody.h"
#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

class SecurityCameraTest : public StealthTest {
 protected:
  SecurityCameraTest() {
    gui->MajorHint = engine.create_object("MajorHint", &gui->transform());
    gui->MajorText = engine.create_object("MajorText", &gui->transform())->add_component<Text>();
    gui->CameraOff_text =
        engine.create_object("CountdownText", &gui->transform())->add_component<Text>();
    gui->Cameraoff_Fillimage =
        engine.create_object("CountdownFill", &gui->transform())->add_component<Image>();
    // Far outside the volumes the tests set up, so creating one does not bust him before the test
    // begins.
    place_player({100, 0, 0});
  }

  GameObject* view_volume(const std::string& name, const Vec3& position) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(position);
    auto* box = o->add_component<BoxCollider>();
    // Centred on the object, the box reaches 2 m to each side in x and z.
    box->set_size({4, 3, 4});
    box->set_trigger(true);
    o->add_component<Cctv_camera_detection>();
    return o;
  }

  PlayercameraOff* camera_switch(GameObject* camera) {
    GameObject* o = engine.create_object("Switch");
    o->transform().set_position({-20, 0, 0});
    auto* box = o->add_component<BoxCollider>();
    box->set_size({2, 3, 2});
    box->set_trigger(true);
    stand = engine.create_object("StandMarker");
    // The two markers start hidden, so a test can tell whether the switch has turned them on or
    // off.
    stand->set_active(false);
    look_at = engine.create_object("LookAtCamera");
    look_at->set_active(false);
    auto* s = o->add_component<PlayercameraOff>();
    s->SwitChoffObject = camera;
    s->standing_position = stand;
    s->LookAt_Camera = look_at;
    // Gives the switch a frame to start before a test walks the player onto it.
    frames(1);
    return s;
  }

  GameObject* stand = nullptr;
  GameObject* look_at = nullptr;
};

TEST_F(SecurityCameraTest, WalkingThroughAViewBustsNineTenthsOfASecondAfterEntering) {
  view_volume("Camera", {0, 0, 0});
  frames(1);
  place_player({0, 0, 0}, 1);
  // He is out again after a single frame; leaving the view does not call the bust off.
  place_player({100, 0, 0}, 1);
  run_seconds(0.8);
  EXPECT_EQ(panel_logs(14), 0);
  run_seconds(0.2);
  EXPECT_EQ(panel_logs(14), 1);
  // The flag covers only the time the bust is pending and is down again once the panel has come
  // up.
  EXPECT_FALSE(Pattren_match::B_Busted);
}

// Caught by a camera, the agent reaches the finish while the alarm is on its way (before
// the busted panel) or once it is up (before the failed panel): the mission fails all the
// same, pays nothing and shows no complete panel.
class BustedFinishTest : public SecurityCameraTest, public ::testing::WithParamInterface<double> {};

TEST_P(BustedFinishTest, ABustedAgentWhoReachesTheFinishHasStillFailed) {
  view_volume("Camera", {0, 0, 0});
  GameObject* finish = engine.create_object("Finish");
  finish->set_tag("LevelEnd");
  finish->transform().set_position({30, 0, 0});
  auto* box = finish->add_component<BoxCollider>();
  box->set_size({2, 3, 2});
  box->set_trigger(true);
  finish->add_component<CHECKPOINT_CHECK>();
  // Starts from zero, so any payment for the finish would show in the balance.
  prefs().set_int("TotalCoin", 0);
  frames(1);
  place_player({0, 0, 0});
  run_seconds(GetParam());
  place_player({30, 0, 0});
  // Long enough for the panels to follow one another, so a late complete panel, number 3, would be
  // caught too.
  run_seconds(5);
  EXPECT_EQ(panel_logs(3), 0);
  EXPECT_EQ(panel_logs(14), 1);
  EXPECT_GE(panel_logs(4), 1);
  EXPECT_EQ(prefs().get_int("TotalCoin"), 0);
}

INSTANTIATE_TEST_SUITE_P(FinishReachedAfter, BustedFinishTest, ::testing::Values(0.3, 1.2),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // 0.9 s is the delay of the bust: 0.3 reaches the finish before the
                           // busted panel and 1.2 after it.
                           return info.param < 0.9 ? "TheAlarm" : "TheBustedPanel";
                         });

TEST_F(SecurityCameraTest, ABustedAgentStopsWalkingUntilABustIsBoughtOff) {
  auto* input = player->add_component<PlayerInput>();
  // The view covers z 1 to 5, so the player, starting at -1, has to walk into it by himself.
  view_volume("Camera", {0, 0, 3});
  place_player({0, 0, -1});
  input->PlayerMOve = 1;  // the HUD's forward button held
  run_seconds(2.5);
  ASSERT_EQ(panel_logs(14), 1);
  const Vec3 caught = player->transform().position();
  // The button is pressed anew, so standing still is due to the bust and not to an input that was
  // cleared.
  input->PlayerMOve = 1;
  run_seconds(1);
  EXPECT_LT(glm::distance(player->transform().position(), caught), 0.05f);

  gui->Watchrewarded = engine.create_object("Watch", &gui->transform());
  gui->BribetheGuard = engine.create_object("Bribe", &gui->transform());
  GameObject* spawn = engine.create_object("Checkpoint");
  spawn->transform().set_position({0, 0, -20});
  // The checkpoint and the coins must be in place before BribeGuard() is called, which pays for
  // the bust and puts the player back into play.
  Pattren_match::LastcheckPosition = &spawn->transform();
  prefs().set_int("TotalCoin", 1000);
  gui->BribeGuard();
  input->PlayerMOve = 1;
  // Read after the bribe, because the bribe may itself move the player; only walking from here on
  // counts.
  const Vec3 revived = player->transform().position();
  run_seconds(0.5);
  EXPECT_GT(glm::distance(player->transform().position(), revived), 0.3f);
}

TEST_F(SecurityCameraTest, TwoCamerasEnteredInTheSameFrameBustOnce) {
  view_volume("CameraA", {0, 0, 0});
  view_volume("CameraB", {1, 0, 0});
  frames(1);
  // CameraA covers x -2 to 2 and CameraB -1 to 3, so x = 0.5 lies in both and both are entered in
  // one frame.
  place_player({0.5f, 0, 0});
  run_seconds(1.5);
  EXPECT_EQ(panel_logs(14), 1);
}

TEST_F(SecurityCameraTest, CamerasWatchAgainOnceABustHasBeenBoughtOff) {
  GameObject* camera = view_volume("Camera", {0, 0, 0});
  frames(1);
  place_player({0, 0, 0});
  run_seconds(1);
  ASSERT_EQ(panel_logs(14), 1);
  // A bust closes the camera's eye by disabling its collider, and the return to panel 12 opens it
  // again.
  EXPECT_FALSE(camera->get_component<BoxCollider>()->enabled());
  // The bribe brings the player back elsewhere and returns to the HUD.
  place_player({100, 0, 0});
  gui->setuipanel(12);
  frames(2);
  EXPECT_TRUE(camera->get_component<BoxCollider>()->enabled());
  place_player({0, 0, 0});
  run_seconds(1);
  EXPECT_EQ(panel_logs(14), 2);
}

TEST_F(SecurityCameraTest, ABustCutShortLeavesNoCameraBlind) {
  // The camera whose bust is pending goes away in the 0.9 s: switched off at its tower,
  // removed, or with the whole scene. No bust follows, and the flag that closes every
  // camera's eye is not left set for the cameras that remain or come with the next load.
  enum class Cut { kSwitchedOff, kRemoved, kSceneUnloaded };
  // The unloading case has to stay last: it takes the scene's objects away, and a later round
  // would have no player or panels to work with.
  for (const Cut cut : {Cut::kSwitchedOff, Cut::kRemoved, Cut::kSceneUnloaded}) {
    SCOPED_TRACE(static_cast<int>(cut));
    engine.set_time_scale(1);  // the last round's failure may have stopped the clock
    GameObject* camera = view_volume("Camera", {0, 0, 0});
    frames(1);
    place_player({0, 0, 0});
    ASSERT_TRUE(Pattren_match::B_Busted);
    // The log runs on through the rounds, so each round compares with the count it started from.
    const int busts_before = panel_logs(14);
    switch (cut) {
      case Cut::kSwitchedOff:
        camera->set_active(false);
        break;
      case Cut::kRemoved:
        engine.destroy(camera);
        break;
      case Cut::kSceneUnloaded:
        engine.begin_scene_replacement("GamePlay1", 1, "");
        // Checked before the replacement is finished, so the flag has to fall with the old scene
        // and cannot leak into the new one.
        EXPECT_FALSE(Pattren_match::B_Busted);
        engine.finish_scene_replacement();
        continue;  // the scene's manager and panels are gone with it
    }
    frames(2);
    EXPECT_FALSE(Pattren_match::B_Busted);
    run_seconds(1);
    EXPECT_EQ(panel_logs(14), busts_before) << "a camera that is gone busts nobody";
    // Stands 40 m away, so creating it does not catch the player, who is still at the origin.
    GameObject* other = view_volume("OtherCamera", {40, 0, 0});
    frames(1);
    place_player({40, 0, 0});
    run_seconds(1);
    EXPECT_EQ(panel_logs(14), busts_before + 1) << "the other camera still watches";
    engine.destroy(other);
    place_player({100, 0, 0});
    // Returns to the play panel after the bust, as a bribe would, so that the next round's camera
    // can watch.
    gui->setuipanel(12);
  }
}

TEST_F(SecurityCameraTest, StandingAtTheSwitchCountsDownAndRemovesTheCamera) {
  GameObject* camera = view_volume("Camera", {0, 0, 0});
  PlayercameraOff* s = camera_switch(camera);
  place_player({-20, 0, 0}, 1);
  EXPECT_EQ(gui->currentpanel, 18);
  // A mask of 0 selects no layer, so the main camera draws nothing while he works the switch; -1
  // has all bits set and brings every layer back.
  EXPECT_EQ(main_camera->culling_mask, 0);
  EXPECT_TRUE(look_at->active_self());
  run_seconds(12.6);  // 12.4 s left
  // 12.4 s of 25 are left, which is a fill of 0.496, and the text shows the whole seconds, 12.
  EXPECT_NEAR(gui->Cameraoff_Fillimage->fill_amount(), 0.5f, 0.01f);
  EXPECT_EQ(gui->CameraOff_text->text, "12");
  run_seconds(12.5);
  EXPECT_FALSE(camera->active_self());
  EXPECT_FALSE(s->startCameraoff);
  EXPECT_EQ(gui->currentpanel, 12);
  EXPECT_EQ(main_camera->culling_mask, -1);
  EXPECT_EQ(gui->MajorText->text, "Camera Turned Off , Path Way Cleared");
}

TEST_F(SecurityCameraTest, LeavingTheSwitchEarlyGivesTheViewBackAndKeepsTheTimeDone) {
  GameObject* camera = view_volume("Camera", {0, 0, 0});
  PlayercameraOff* s = camera_switch(camera);
  place_player({-20, 0, 0}, 1);
  // 10 of the 25 s are done here. The countdown stops when he leaves and goes on from 15 when he
  // returns: 14.5 s do not suffice, 15.5 do.
  run_seconds(10);
  place_player({100, 0, 0}, 1);
  EXPECT_EQ(gui->currentpanel, 12);
  EXPECT_EQ(main_camera->culling_mask, -1);
  EXPECT_FALSE(look_at->active_self());
  EXPECT_FALSE(stand->active_self());
  EXPECT_NE(gui->MajorText->text, "Camera Turned Off , Path Way Cleared");
  EXPECT_TRUE(camera->active_self());
  place_player({-20, 0, 0}, 1);
  run_seconds(14.5);
  EXPECT_TRUE(camera->active_self()) << "15 more seconds are needed, not 25";
  run_seconds(1);
  EXPECT_FALSE(camera->active_self());
  EXPECT_LE(s->timeleft, 0);
}

}  // namespace
}  // namespace gallows::testing
