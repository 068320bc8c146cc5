/*
 * Calls the manager's neck-break, cutscene and weapon methods directly, as the buttons would, then
 * reads which panels and objects became active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cutscenes/timeline_manager.h"
#include "flow/hud_fixture.h"

namespace gallows::testing {
namespace {

class HudButtonsTest : public HudTest {
 protected:
  void SetUp() override { build_hud_level(2, 4); }
  // The instance pointer is static and would otherwise carry over into the next test.
  ~HudButtonsTest() override { TimelineManager::instance = nullptr; }
};

TEST_F(HudButtonsTest, TheNeckBreakButtonAsksForTheKillAndShowsItsPanel) {
  gui->BreakTheNeck();
  EXPECT_TRUE(gui->NeckBreakClickTrigger);
  EXPECT_EQ(shown_panels(), std::vector<int>{17});
}

TEST_F(HudButtonsTest, TheCutsceneButtonPlaysTheStealthKillOfTheSituation) {
  GameObject* unarmed = engine.create_object("UnarmedKill");
  unarmed->add_component<PlayableDirector>()->play_on_awake = false;
  GameObject* holder = engine.create_object("Timelines");
  // Held inactive while its fields are filled, so the manager first becomes active with its
  // timelines and situation in place.
  holder->set_active(false);
  auto* timelines = holder->add_component<TimelineManager>();
  timelines->TimelineNeckBreakGameObject = unarmed;
  timelines->TimelineNeckBreak1GameObject = engine.create_object("ArmedKill");
  timelines->Situation = "UnArmedsituation";
  holder->set_active(true);
  frames(1);
  // The kill must be hidden here, or the check after the button press would pass without the
  // button doing anything.
  ASSERT_FALSE(unarmed->active_self());

  gui->breakNeckTrigger();
  EXPECT_TRUE(unarmed->active_self());
  EXPECT_TRUE(gui->_neckbreakTimelinestart);
}

TEST_F(HudButtonsTest, OneWeaponIconAtATime) {
  struct Case {
    int weapon;
    int shown;  // -1: none
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}}) {
    gui->WeaponSystem(c.weapon);
    EXPECT_EQ(only_active(gui->WeaponImage), c.shown) << c.weapon;
  }
  // Only indexes 0 to 2 exist, so 5 must leave no icon on. The loop checks each icon because
  // only_active also returns -1 when several are active.
  gui->WeaponSystem(5);
  for (int i = 0; i < gui->WeaponImage.size(); ++i)
    EXPECT_FALSE(gui->WeaponImage[i]->active_self());
}

}  // namespace
}  // namespace gallows::testing
