/*
 * Drives the simulated primary network's banners and checks both what stands on screen and what
 * the journal records. A banner is created with a unit, size and position, then loaded; once the
 * latency has passed, a strip for it appears under the "AdBanners" root. The strip can be moved,
 * hidden and shown until the banner is destroyed. The tests look the strips up again through
 * strips() after time has run, as they come and go between frames.
 */
#include <string>
#include <vector>

#include "packages/ads/ad_test_support.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows::ads_test {
namespace {

class BannerTest : public AdTest {
 protected:
  // The banner strips as they stand: "active/inactive at (x, y)" per strip.
  std::vector<GameObject*> strips() {
    // Empty while there is no root object. A strip already marked for destruction can still hang
    // under the root, so it is left out.
    std::vector<GameObject*> out;
    if (GameObject* root = engine.find_path("AdBanners"))
      for (int i = 0; i < root->transform().child_count(); ++i)
        if (!root->transform().child(i).game_object().being_destroyed())
          out.push_back(&root->transform().child(i).game_object());
    return out;
  }
};

TEST_F(BannerTest, ALoadedBannerShowsItselfWhereItWasPut) {
  auto banner =
      primary.create_banner("banner-1", ads::AdSize::smart_banner(), ads::AdPosition::kTop);
  std::vector<std::string> heard;
  banner->on_loaded.add([&] { heard.push_back("loaded"); });
  banner->load(ads::AdRequest{});
  EXPECT_TRUE(strips().empty()) << "nothing shows before it has loaded";
  seconds(0.5);
  EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
  ASSERT_EQ(strips().size(), 1u);
  GameObject* strip = strips()[0];
  const float screen_height = ui_of(engine).screen_size().y;
  // Measures afresh at each call, so the same lambda serves before and after the move.
  auto rect = [&] { return strip->get_component<RectTransform>()->screen_rect(); };
  EXPECT_TRUE(strip->active_in_hierarchy());
  // Screen y grows upwards: a strip at the top has its max.y at the screen height, one at the
  // bottom its min.y at 0.
  EXPECT_FLOAT_EQ(rect().max.y, screen_height);
  EXPECT_FLOAT_EQ(rect().min.x, 0);

  banner->set_position(ads::AdPosition::kBottom);
  EXPECT_FLOAT_EQ(rect().min.y, 0);
  banner->hide();
  EXPECT_FALSE(strip->active_in_hierarchy());
  banner->show();
  EXPECT_TRUE(strip->active_in_hierarchy());
  banner->destroy();
  // Showing a destroyed banner must not bring its strip back; the call still leaves a journal line
  // marked as ignored.
  banner->show();
  frames(1);
  EXPECT_TRUE(strips().empty());
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call primary load banner banner-1 Top",
                           "event primary loaded banner banner-1",
                           "call primary move banner banner-1 Bottom",
                           "call primary hide banner banner-1",
                           "call primary show banner banner-1",
                           "call primary destroy banner banner-1",
                           "call primary show banner banner-1 (ignored: destroyed)",
                       }));
}

TEST_F(BannerTest, ABannerDestroyedBeforeItsAnswerHearsNothing) {
  auto banner = primary.create_banner("banner-1", ads::AdSize::banner(), ads::AdPosition::kBottom);
  int heard = 0;
  banner->on_loaded.add([&] { ++heard; });
  banner->load(ads::AdRequest{});
  banner->destroy();
  seconds(1);
  // Destroying cancels the pending answer, so even the handler added before the load stays silent.
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(banner->is_loaded());
  EXPECT_TRUE(strips().empty());
}

TEST_F(BannerTest, ABannerStaysOnScreenUntilDestroyedEvenOnceTheGameLetsGo) {
  ads::BannerView* raw = nullptr;
  {
    auto banner =
        primary.create_banner("banner-1", ads::AdSize::banner(), ads::AdPosition::kBottom);
    // The pointer owns nothing. It outlives the game's handle because the banner itself stays
    // alive until destroy() is called, so it must not be used after that.
    raw = banner.get();
    banner->load(ads::AdRequest{});
  }
  seconds(0.5);
  ASSERT_EQ(strips().size(), 1u);
  EXPECT_TRUE(strips()[0]->active_self());
  raw->destroy();
  frames(1);
  EXPECT_TRUE(strips().empty());
}

TEST_F(BannerTest, StripsLetThePointerThroughToTheGame) {
  auto banner =
      primary.create_banner("banner-1", ads::AdSize::smart_banner(), ads::AdPosition::kTop);
  banner->load(ads::AdRequest{});
  seconds(0.5);
  ASSERT_EQ(strips().size(), 1u);
  // Both the strip's own graphics and those of its first child are checked, since either one could
  // catch a press meant for a game button beneath.
  for (const Graphic* g : strips()[0]->get_components<Graphic>()) EXPECT_FALSE(g->raycast_target);
  for (const Graphic* g : strips()[0]->transform().child(0).game_object().get_components<Graphic>())
    EXPECT_FALSE(g->raycast_target);
}

}  // namespace
}  // namespace gallows::ads_test
