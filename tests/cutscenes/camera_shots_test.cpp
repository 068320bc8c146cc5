/*
 * Checks the camera shot components: how they reach the main camera and the HUD's skip button,
 * when they remove themselves, and how a trigger volume starts one. The fixture puts a tagged
 * camera in place first, because a shot looks for it when it starts. Tests then call the shot's
 * methods directly and run frames on either side of the expected delay. Shots and HUD meet through
 * static instances, which the fixture clears afterwards.
 */
#include <gtest/gtest.h>

#include "cutscenes/camera_shots.h"
#include "cutscenes/cutscene_fixture.h"
#include "flow/guimanager.h"
#include "platform/render/camera.h"

namespace gallows::testing {
namespace {

class CameraShotTest : public CutsceneTest {
 protected:
  CameraShotTest() {
    GameObject* o = engine.create_object("Main Camera");
    o->set_tag("MainCamera");
    main_camera = o->add_component<Camera>();
  }
  ~CameraShotTest() override {
    // These statics outlive the test's engine, so the next test would otherwise begin with the
    // instances of this one.
    animcam::instance = nullptr;
    Guimanager::instance = nullptr;
  }

  // A HUD whose flow manager only serves as the holder of the skip button.
  Guimanager& hud() {
    GameObject* canvas = engine.create_object("Canvas");
    // Switched off before the component is added, and the instance is then set by hand, so the
    // tests get the button holder without a running flow manager.
    canvas->set_active(false);
    auto* gui = canvas->add_component<Guimanager>();
    Guimanager::instance = gui;
    return *gui;
  }

  template <class Shot>
  Shot& shot(const std::string& name = "Shot") {
    auto* s = engine.create_object(name)->add_component<Shot>();
    // The shot has its camera only after this frame, so tags and cameras must be arranged before
    // calling shot().
    frames(1);  // start
    return *s;
  }

  Camera* main_camera = nullptr;
};

TEST_F(CameraShotTest, ShotsFindTheMainCameraAndSetItsLayers) {
  auto& skippable = shot<animcam>("Skippable");
  auto& plain = shot<destroycam>("Plain");
  EXPECT_EQ(animcam::instance.get(), &skippable);
  EXPECT_EQ(skippable.MainCamera.get(), main_camera);
  EXPECT_EQ(plain.MainCamera.get(), main_camera);
  // Sets the single bit of layer 8, a mask of 256. Both kinds of shot write to the same camera, so
  // the later call wins.
  skippable.CamAdjustment(1 << 8);
  EXPECT_EQ(main_camera->culling_mask, 1 << 8);
  plain.CamAdjustment(0);
  EXPECT_EQ(main_camera->culling_mask, 0);
}

TEST_F(CameraShotTest, WithoutAMainCameraAShotWarnsAndGoesOn) {
  main_camera->game_object().set_tag("Untagged");
  auto& s = shot<animcam>();
  EXPECT_EQ(logged(LogLevel::kWarning, "no camera tagged \"MainCamera\""), 1);
  s.CamAdjustment(3);
  // -1 has every bit set, so all layers are drawn; without a camera the call changes nothing.
  EXPECT_EQ(main_camera->culling_mask, -1);
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

TEST_F(CameraShotTest, DoneRemovesTheShotOneSecondLater) {
  auto& s = shot<animcam>();
  // The shot reference is invalid after removal, so its object is watched through a Ref.
  Ref<GameObject> object = &s.game_object();
  s.Done();
  frames(57);  // 0.95 s
  EXPECT_TRUE(object.get());
  // 57 + 4 = 61 frames, just past one second; the two checks leave a few frames of room around the
  // exact moment.
  frames(4);
  EXPECT_FALSE(object.get());
}

TEST_F(CameraShotTest, PlainShotsRemoveThemselvesAtOnceOrAfterFiveSeconds) {
  auto& now = shot<destroycam>("Now");
  Ref<GameObject> now_object = &now.game_object();
  now.Destroy();
  frames(1);
  EXPECT_FALSE(now_object.get());

  auto& later = shot<destroycam>("Later");
  Ref<GameObject> later_object = &later.game_object();
  later.a();
  frames(297);  // 4.95 s
  EXPECT_TRUE(later_object.get());
  // 301 frames in all, just over five seconds.
  frames(4);
  EXPECT_FALSE(later_object.get());
}

TEST_F(CameraShotTest, TheSkipButtonShowsAndDoneHidesItAtOnce) {
  GameObject* button = engine.create_object("SkipButton");
  button->set_active(false);
  hud().skipbutton = button;
  auto& s = shot<animcam>();
  s.Skip();
  EXPECT_TRUE(button->active_self());
  Ref<GameObject> object = &s.game_object();
  s.Done();
  // No frame has run since Done, so the button goes at once while the shot itself still waits out
  // its second.
  EXPECT_FALSE(button->active_self());
  EXPECT_TRUE(object.get());
}

// The HUD's skip button ends the shot and brings every layer back, whatever the shot hid.
TEST_F(CameraShotTest, SkippingTheShotRestoresTheFullCullingMask) {
  Guimanager& gui = hud();
  GameObject* button = engine.create_object("SkipButton");
  gui.skipbutton = button;
  gui.MainCamera = main_camera;
  auto& s = shot<animcam>();
  s.CamAdjustment(0);
  s.Skip();
  Ref<GameObject> object = &s.game_object();
  // The HUD is not handed the shot by this test, yet the call must both restore the mask from 0
  // and set off the shot's removal.
  gui.Skipanimation();
  EXPECT_EQ(main_camera->culling_mask, -1);
  EXPECT_FALSE(button->active_self());
  frames(61);
  EXPECT_FALSE(object.get());
}

TEST_F(CameraShotTest, WithoutAHudTheShotStillEnds) {
  auto& s = shot<destroycam>();
  s.Skip();
  EXPECT_EQ(logged(LogLevel::kWarning, "no Guimanager in this scene"), 1);
  // Created after the shot has started, so this second Skip gets further only because the HUD is
  // looked up at the time of the call.
  hud();
  s.Skip();
  EXPECT_EQ(logged(LogLevel::kWarning, "Guimanager.skipbutton is not set"), 1);
  Ref<GameObject> object = &s.game_object();
  s.Destroy();
  frames(1);
  EXPECT_FALSE(object.get());
}

TEST_F(CameraShotTest, TheShotTriggerStartsItsShotOnceForThePlayerOnly) {
  GameObject* shot_object = engine.create_object("IntroShot");
  shot_object->set_active(false);
  auto* starter = trigger<camanimPlay>("ShotTrigger", {0, 0, 0});
  starter->Camera = shot_object;

  GameObject* guard = walker("Enemy");
  // The enemy goes first, while the trigger is still armed; after the player's visit its object is
  // off and the check would prove nothing.
  walk_to(guard, {0, 0, 0});
  EXPECT_FALSE(shot_object->active_self());
  EXPECT_TRUE(starter->game_object().active_self());

  GameObject* player = walker();
  walk_to(player, {0, 0, 0});
  EXPECT_TRUE(shot_object->active_self());
  // Switching off its own object is what keeps the trigger from starting the shot again.
  EXPECT_FALSE(starter->game_object().active_self());
}

}  // namespace
}  // namespace gallows::testing
