/*
 * Exercises the HUD's full-screen views: the security cameras, the prisoner records and the
 * skippable camera shot. The camera and record handlers take a relative step and clamp the
 * resulting index, and the tests rely on that to return to the first entry before each case.
 * Deleting a record pays out and completes the level for record 3, but busts the player for the
 * other records tried. Delayed results, such as the complete panel, are awaited with run_seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutscenes/camera_shots.h"
#include "flow/hud_fixture.h"

namespace gallows::testing {
namespace {

class HudViewsTest : public HudTest {
 protected:
  void SetUp() override { build_hud_level(8, 24); }
  // The instance pointer is static and outlives the test's engine, so it is cleared before another
  // test can read it.
  ~HudViewsTest() override { animcam::instance = nullptr; }

  // A deleted record keeps its object; what disappears is its own Image and the Text on its first
  // child, and both must be disabled.
  bool record_looks_deleted(int r) const {
    GameObject& record = *gui->Prsionorsdata[r];
    return !record.get_component<Image>()->enabled() &&
           !record.transform().child(0).game_object().get_component<Text>()->enabled();
  }
  // Steps are relative, so going back by kRecords first reaches record 0 from anywhere, after
  // which a step of r lands on r.
  void show_record(int r) {
    gui->DataControllpanel(-kRecords);
    gui->DataControllpanel(r);
  }
};

TEST_F(HudViewsTest, CameraViewsTurnWithinTheFourViews) {
  struct Case {
    std::vector<int> presses;
    int view;
  };
  // The ends clamp and do not wrap: five steps forward from view 0 stop at 3, where wrapping would
  // give 1, and one step back stays at 0.
  const Case cases[] = {
      {{+1}, 1}, {{+1, +1, +1, +1, +1}, 3}, {{-1}, 0}, {{+3, -1}, 2}, {{+9, -9}, 0}};
  for (const Case& c : cases) {
    gui->CameraSwitch(-4);
    for (int step : c.presses) gui->CameraSwitch(step);
    EXPECT_EQ(gui->currentcamindex, c.view) << ::testing::PrintToString(c.presses);
    EXPECT_EQ(only_active(gui->All_Camera), c.view) << ::testing::PrintToString(c.presses);
  }
}

TEST_F(HudViewsTest, LeavingTheCameraViewsBringsTheControlsBack) {
  gui->cameraPanel->set_active(true);
  gui->Parentcamera->set_active(true);
  frames(1);  // the first look hides the inventory and the controls
  ASSERT_EQ(gui->CanvasAlphaAdjust1->alpha(), 0);
  ASSERT_EQ(gui->MobileControls->alpha(), 0);
  gui->CameraBAck();
  EXPECT_FALSE(gui->cameraPanel->active_self());
  EXPECT_FALSE(gui->Parentcamera->active_self());
  EXPECT_EQ(gui->CanvasAlphaAdjust1->alpha(), 1);
  EXPECT_EQ(gui->MobileControls->alpha(), 1);
}

TEST_F(HudViewsTest, RecordsTurnWithinTheSixAndTheChoiceIsKept) {
  for (int i = 0; i < 7; ++i) gui->DataControllpanel(+1);
  EXPECT_EQ(gui->currentprisnor, 5);
  EXPECT_EQ(only_active(gui->Prsionorsdata), 5);
  EXPECT_EQ(engine.prefs().get_int("CurrentPrisoner"), 5);
  gui->DataControllpanel(-2);
  EXPECT_EQ(only_active(gui->Prsionorsdata), 3);
  EXPECT_EQ(engine.prefs().get_int("CurrentPrisoner"), 3);
}

TEST_F(HudViewsTest, DeletingTheAgentsRecordCompletesTheLevel) {
  show_record(3);
  gui->DeleteData();
  EXPECT_TRUE(record_looks_deleted(3));
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 200);
  EXPECT_FALSE(sound->AlaramSound->is_playing());
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
}

TEST_F(HudViewsTest, DeletingAnotherRecordSoundsTheAlarmAndBusts) {
  struct Case {
    int sound_off;
    bool alarm;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    engine.prefs().set_int("SoundOff", c.sound_off);
    sound->AlaramSound->Stop();
    // The second pass uses record 5 because record 1 already looks deleted after the first, which
    // would make the check below pass for nothing.
    show_record(c.sound_off == 0 ? 1 : 5);
    gui->DeleteData();
    EXPECT_TRUE(record_looks_deleted(gui->currentprisnor));
    EXPECT_EQ(sound->AlaramSound->is_playing(), c.alarm) << c.sound_off;
    EXPECT_EQ(shown_panels(), std::vector<int>{14}) << c.sound_off;
    EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 0);
  }
}

TEST_F(HudViewsTest, DeleteActsOnTheRecordShownNotOnOneFromAnEarlierVisit) {
  // The last visit ended on the agent's record; this visit shows the first one.
  engine.prefs().set_int("CurrentPrisoner", 3);
  // The saved choice is 3 but the panel shows record 0, so a delete that trusted the preference
  // would wrongly complete the level.
  ASSERT_EQ(only_active(gui->Prsionorsdata), 0);
  gui->DeleteData();
  EXPECT_TRUE(record_looks_deleted(0));
  EXPECT_FALSE(record_looks_deleted(3));
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 0);
}

TEST_F(HudViewsTest, SkippingAShotEndsItAndTheCameraDrawsEverything) {
  gui->skipbutton = hud_object("SkipButton");
  GameObject* shot = engine.create_object("Shot");
  shot->add_component<animcam>();
  frames(1);
  // Narrowed to layer 3 alone, so that the mask of -1, all bits set, can only come from the skip.
  main_camera->culling_mask = 1 << 3;
  gui->Skipanimation();
  EXPECT_EQ(main_camera->culling_mask, -1);
  EXPECT_FALSE(gui->skipbutton->active_self());
  // The Ref reads as null once the shot is destroyed, which happens some time after the skip; the
  // plain pointer would dangle.
  Ref<GameObject> gone = shot;
  run_seconds(1.1);
  EXPECT_EQ(gone.get(), nullptr);
}

}  // namespace
}  // namespace gallows::testing
