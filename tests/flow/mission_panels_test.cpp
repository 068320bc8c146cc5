/*
 * Exercises small menu and level components one at a time by hanging them on new objects below the
 * gui object and calling their methods directly. A test builds its menu or level scene before its
 * first child(), since the new objects need gui's transform as parent. Results are read back from
 * active flags, colours, the animator's state or stored preferences. The table at the end runs the
 * first-level skip from different stored values, which have to be written before the menu is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/flow_fixture.h"
#include "flow/level_one_skip.h"
#include "flow/menu_panels.h"
#include "platform/anim/animator.h"
#include "platform/data/assets.h"
#include "platform/render/asset_reader.h"

namespace gallows::testing {
namespace {

class MissionPanelTest : public FlowTest {
 protected:
  // The instance is static and outlives the test's engine, so it is cleared here to keep the next
  // test in the process from starting with this one's switcher.
  ~MissionPanelTest() override { AllPanels::instance = nullptr; }
  GameObject* child(const std::string& name, bool active = true) {
    GameObject* o = engine.create_object(name, &gui->game_object().transform());
    o->set_active(active);
    return o;
  }
};

TEST_F(MissionPanelTest, ThePanelSwitcherShowsExactlyOnePanel) {
  build_level();
  auto* switcher = child("Panels")->add_component<AllPanels>();
  for (int i = 0; i < 3; ++i) switcher->panel.push_back(child("Panel" + std::to_string(i), i == 0));
  engine.frame(kFrame);
  EXPECT_EQ(AllPanels::instance.get(), switcher);
  switcher->Show_A_APanel(2);
  EXPECT_FALSE(switcher->panel[0]->active_self());
  EXPECT_FALSE(switcher->panel[1]->active_self());
  EXPECT_TRUE(switcher->panel[2]->active_self());
  // Index 16 lies past the three panels. The call still switches the others off, so panel 2 goes
  // dark instead of staying on as the last choice.
  switcher->Show_A_APanel(16);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(switcher->panel[i]->active_self()) << i;
}

TEST_F(MissionPanelTest, TheMainPanelOpensTheLevelPanelWithItsAnimation) {
  const AssetDocument doc = AssetDocument::parse(
      R"({"states": [{"name": "Idle"}, {"name": "InitialMoment"}]})", "LevelPanelIntro.json");
  auto controller = AnimatorController::from_json(doc.root());
  controller->name = "LevelPanelIntro";
  // The library finds the controller by its name, so the name set above must equal the one in the
  // AssetRef below.
  AssetLibrary::instance().add(AnimatorController::kAssetKind, controller);
  build_menu();
  auto* check = child("MainPanelCheck")->add_component<MainPanelCheck>();
  check->MainPanel = child("Main");
  check->LevelPanel = child("Levels", false);
  // The object stays off until the animator has its controller, so the animator first becomes
  // active with its states in place.
  GameObject* animated = child("Animated", false);
  check->Anim = animated->add_component<Animator>();
  check->Anim->controller = AssetRef<AnimatorController>("LevelPanelIntro");
  animated->set_active(true);
  // No frame runs between the call and the checks, so both panels and the animator's state have to
  // change inside a() itself.
  check->a();
  EXPECT_FALSE(check->MainPanel->active_self());
  EXPECT_TRUE(check->LevelPanel->active_self());
  EXPECT_EQ(check->Anim->state(), "InitialMoment");
}

TEST_F(MissionPanelTest, TheHudReturnButtonHidesItsOwnObject) {
  build_level();
  gui->setuipanel(16);
  GameObject* back = child("BackToHud");
  back->add_component<UiActiveCheck>()->setactivefalse();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_FALSE(back->active_self());
}

TEST_F(MissionPanelTest, NamePlatesTurnRedUpToTheFourthAndGreenAfterAndComeBack) {
  build_menu();
  auto* plates = child("Plates")->add_component<NamePlatecolorchange>();
  for (int i = 0; i < 6; ++i) {
    auto* name = child("Name" + std::to_string(i))->add_component<Text>();
    name->color = Color{0.2f, 0.3f, 0.4f, 1};
    plates->NameText.push_back(name);
  }
  // The first name differs from the rest on purpose: the colour remembered after the frame is the
  // others' one, and the reset gives that colour to this name too, not its own earlier one.
  plates->NameText[0]->color = Color{0.9f, 0.9f, 0.9f, 1};
  engine.frame(kFrame);
  EXPECT_EQ(plates->Orignalcolour, (Color{0.2f, 0.3f, 0.4f, 1}));
  // Indexes 3 and 4 sit on either side of the limit: 3 is the last red one, 4 the first green one.
  plates->Colourchange(3);
  plates->Colourchange(4);
  EXPECT_EQ(plates->NameText[3]->color, (Color{255, 0, 0, 1}));
  EXPECT_EQ(plates->NameText[4]->color, (Color{0, 255, 0, 1}));
  plates->Resetcolors();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(plates->NameText[i]->color, (Color{0.2f, 0.3f, 0.4f, 1})) << i;
}

// The first-level skip: what it leaves in "IfFistTime" and "unlockLevel" after one or two
// uses, from what was stored (-1: no "IfFistTime" key at all).
struct SkipCase {
  int first_time;
  int unlocked;
  int uses;
  int unlocked_after;
};

class FirstLevelSkip : public MissionPanelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FirstLevelSkip, UnlocksDayOneOnceAndNeverLocksADay) {
  const SkipCase c = GetParam();
  if (c.first_time >= 0) engine.prefs().set_int("IfFistTime", c.first_time);
  engine.prefs().set_int("unlockLevel", c.unlocked);
  build_menu();
  auto* skip = child("FirstLevelSkip")->add_component<LevelOneSkip>();
  for (int i = 0; i < c.uses; ++i) skip->FirstLevelSkip();
  EXPECT_EQ(engine.prefs().get_int("unlockLevel"), c.unlocked_after);
  // A stored value above 0 is kept, while 0 or a missing key ends as 3. With {0, 0, 2, 1} the
  // first use unlocks day 1 and stores 3, so the second has nothing left to do.
  EXPECT_EQ(engine.prefs().get_int("IfFistTime"), c.first_time > 0 ? c.first_time : 3);
  // In the cases that start from 0 the menu was built with day 1 locked, so the skip has to enable
  // the button itself.
  EXPECT_EQ(gui->levelButtons[1]->interactable, c.unlocked_after >= 1);
  EXPECT_EQ(logged(LogLevel::kWarning, "LevelOneSkip: there is no ad manager"), c.uses);
}

// {0, 5, 1, 5} guards the stored progress: unlocking day 1 must not lower a 5 to 1. {3, 0, 1, 0}
// shows a skip that was already used unlocking nothing, though it still warns.
INSTANTIATE_TEST_SUITE_P(Table, FirstLevelSkip,
                         ::testing::Values(SkipCase{-1, 0, 1, 1}, SkipCase{0, 0, 2, 1},
                                           SkipCase{0, 5, 1, 5}, SkipCase{3, 0, 1, 0},
                                           SkipCase{0, 1, 1, 1}));

}  // namespace
}  // namespace gallows::testing
