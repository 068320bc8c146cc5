/*
 * Tests how panels and layout areas react to the ad banner: hiding or showing it with its frame,
 * moving it to an edge, and shrinking an area to make room for it. Most panel tests build the
 * component on a switched-off panel, so the test decides when opening it takes effect. The journal
 * lists the calls made to the ad networks, and reading it empties it, so a bare journal() marks
 * the start of what is compared next.
 */
#include <ostream>
#include <string>
#include <vector>

#include "ads/ad_manager_support.h"
#include "ads/baner_manager.h"
#include "ads/banner_adjust.h"
#include "ads/bannerposition_setting.h"
#include "platform/data/action_binding.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gallows::ads_test {
namespace {

class BannerLayout : public AdComponentTest {
 protected:
  // A menu whose panel carries `T`, set up by `setup`; the panel starts switched off.
  template <class T>
  T* menu_with_panel(bool with_banner, const std::function<void(T&)>& setup) {
    // Filled in by the scene callback below, so it is usable only once open_menu has run.
    T* made = nullptr;
    open_menu(
        [&](AdsManager& m) {
          configure(m);
          // An empty id makes the manager skip the banner, which gives the cases without one.
          if (!with_banner) m.admobBannerId = "";
        },
        [&] {
          GameObject* panel = engine.create_object("Panel");
          // The panel goes off before the component is added, so setup fills the fields before
          // opening the panel can read them.
          panel->set_active(false);
          made = panel->add_component<T>();
          setup(*made);
        });
    return made;
  }
};

struct CheckCase {
  bool enAbleBanner;
  bool banner;
  bool frame_active;
  std::vector<std::string> banner_calls;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << "enAbleBanner " << c.enAbleBanner << ", banner " << c.banner;
}

class CheckBanner : public BannerLayout, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckBanner, OpeningThePanelShowsOrHidesTheBannerAndItsFrame) {
  const CheckCase& c = GetParam();
  GameObject* frame = nullptr;
  BanerManager* baner = menu_with_panel<BanerManager>(c.banner, [&](BanerManager& b) {
    frame = engine.create_object("BannerFrame");
    // Starts in the opposite of the expected state, so the check passes only if the frame really
    // switches.
    frame->set_active(!c.frame_active);
    b.enAbleBanner = c.enAbleBanner;
    b.bannerpanel = frame;
  });
  // Lets the banner load first, then drops the startup calls and log lines so that only the
  // effects of opening the panel are counted.
  seconds(1);
  journal();
  log::clear_capture();
  baner->game_object().set_active(true);
  EXPECT_EQ(frame->active_self(), c.frame_active);
  EXPECT_EQ(only(journal(), "banner"), c.banner_calls);
  EXPECT_EQ(logged_exactly("Checking"), c.enAbleBanner ? 1 : 0);
}

// With enAbleBanner true the banner and its frame go off; with false both come on. Without a
// banner the frame still switches, but the network gets no call.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckBanner,
    ::testing::Values(CheckCase{true, true, false, {"call primary hide banner banner-1"}},
                      CheckCase{true, false, false, {}},
                      CheckCase{false, true, true, {"call primary show banner banner-1"}},
                      CheckCase{false, false, true, {}}));

// The panel is active from its creation here, so the check runs as the scene opens and the frame
// must go off without any error being logged.
TEST_F(BannerLayout, CheckBannerWithoutAnAdManagerStillSwitchesTheFrame) {
  GameObject* frame = nullptr;
  open_scene("MainMenu", 0, [&] {
    frame = engine.create_object("BannerFrame");
    auto* b = engine.create_object("Panel")->add_component<BanerManager>();
    b->enAbleBanner = true;
    b->bannerpanel = frame;
  });
  EXPECT_FALSE(frame->active_self());
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

// Opening the panel one frame in finds no loaded banner, and the move is dropped rather than kept
// for later: a second on, nothing has moved. Reopening after the load moves it, and checkpostion()
// applies a changed field without reopening.
TEST_F(BannerLayout, APanelOpenedBeforeTheFirstBannerLoadedLeavesTheBannerAlone) {
  auto* setting = menu_with_panel<bannerpositionsetting>(
      true, [](bannerpositionsetting& s) { s.bannertop = false; });
  frames(1);  // the banner is on its way
  setting->game_object().set_active(true);
  seconds(1);
  EXPECT_TRUE(only(journal(), "move").empty());

  setting->game_object().set_active(false);
  setting->game_object().set_active(true);
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary move banner banner-1 Bottom"});
  setting->bannertop = true;
  setting->checkpostion();
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary move banner banner-1 Top"});
}

// Unlike the lower-case component, this one does nothing on opening, even with the banner loaded.
TEST_F(BannerLayout, TheUpperCaseSettingMovesOnlyWhenAsked) {
  auto* setting = menu_with_panel<BannerPositionSetting>(
      true, [](BannerPositionSetting& s) { s.bannertop = false; });
  seconds(1);
  setting->game_object().set_active(true);
  EXPECT_TRUE(only(journal(), "move").empty());
  setting->checkpostion();
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary move banner banner-1 Bottom"});
}

class BannerAdjust : public BannerLayout,
                     public ::testing::WithParamInterface<Banner_Adjust::BannerPositions> {};

// The area fills its canvas with zero offsets. Bottom raises the lower edge to 100, Top lowers the
// upper edge to -100; the size delta is offset_max minus offset_min, so it is (0, -100) either
// way.
TEST_P(BannerAdjust, TheAreaMakesRoomOnceAndGetsItsSizeBack) {
  GameObject* canvas = engine.create_object("Canvas");
  canvas->add_component<Canvas>();
  GameObject* area_object = engine.create_object("Area", &canvas->transform());
  RectTransform* area = area_object->add_component<RectTransform>();
  area->set_anchor_min({0, 0});
  area->set_anchor_max({1, 1});
  area->set_offset_min({0, 0});
  area->set_offset_max({0, 0});
  auto* adjust = engine.create_object("Adjust")->add_component<Banner_Adjust>();
  adjust->BannerPosition = GetParam();
  adjust->RT_Parent = area_object;
  // Has to come before the first change, because the stored size is the one compared after the
  // area is given back.
  adjust->StoreOrgDeltaSize();
  const bool bottom = GetParam() == Banner_Adjust::BannerPositions::Bottom;

  adjust->FncChangeUiOffsetBasedOnBannerAd(true);
  // The repeat must not take another 100 from the area.
  adjust->FncChangeUiOffsetBasedOnBannerAd(true);
  EXPECT_EQ(area->offset_min(), Vec2(0, bottom ? 100 : 0));
  EXPECT_EQ(area->offset_max(), Vec2(0, bottom ? 0 : -100));
  EXPECT_EQ(area->size_delta(), Vec2(0, -100));

  adjust->FncChangeUiOffsetBasedOnBannerAd(false);
  EXPECT_EQ(area->offset_min(), Vec2(0, 0));
  EXPECT_EQ(area->offset_max(), Vec2(0, 0));
  EXPECT_EQ(area->size_delta(), adjust->orgSizeDelta);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BannerAdjust,
    ::testing::Values(Banner_Adjust::BannerPositions::Top, Banner_Adjust::BannerPositions::Bottom),
    [](const auto& info) {
      return std::string(info.param == Banner_Adjust::BannerPositions::Top ? "Top" : "Bottom");
    });

// Storing the size only warns, while the later action, called by name, ends in one logged error
// that does not escape the call.
TEST_F(BannerLayout, AnAreaWithoutARectangleIsReportedAndNothingBreaks) {
  auto* adjust = engine.create_object("Adjust")->add_component<Banner_Adjust>();
  adjust->RT_Parent = engine.create_object("Plain");
  adjust->StoreOrgDeltaSize();
  EXPECT_EQ(logged(LogLevel::kWarning, "RT_Parent 'Plain' has no RectTransform"), 1);
  call_action(adjust->game_object(), "Banner_Adjust", "FncChangeUiOffsetBasedOnBannerAd", {true});
  EXPECT_EQ(logged(LogLevel::kError, "FncChangeUiOffsetBasedOnBannerAd"), 1);
}

}  // namespace
}  // namespace gallows::ads_test
