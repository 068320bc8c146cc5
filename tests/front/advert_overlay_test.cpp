// The ad networks' full-screen advert is a canvas of its own: the front end draws it over
// the game while the game's frames are held.
#include <gtest/gtest.h>

#include <memory>

#include "app/front/offscreen/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::front {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

TEST(AdvertOverlay, ShowsOverTheGameWhileItIsUp) {
  Engine engine(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
  auto renderer = OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  set_screen_size(engine, kWidth, kHeight);
  ASSERT_TRUE(engine.scenes().load(GALLOWS_TEST_FIXTURES "/front/ui_fixture.json"));
  // The fixture's red panel, top left.
  const auto panel = [&](const RgbaImage& frame) {
    // Multiplying before dividing keeps the integer arithmetic from giving zero: 640 * 175 / 1000
    // is 112, and the row is 360 / 4 = 90.
    return frame.at(kWidth * 175 / 1000, kHeight / 4);
  };
  // The panel's red channel with nothing over it, the baseline for the two later readings.
  EXPECT_EQ(panel(renderer->render(engine, kWidth, kHeight))[0], 204);

  ads::AdSimulation& ads = ads::AdSimulation::of(engine);
  auto advert = ads.primary().create_interstitial("front-test");
  advert->load({});
  // Loading needs frames to pass, so this waits for at most 60 of them, one second of game time,
  // and the ASSERT reports an advert that never arrived.
  for (int i = 0; i < 60 && !advert->is_loaded(); ++i) engine.frame(1.0f / 60);
  ASSERT_TRUE(advert->is_loaded());
  advert->show();
  engine.frame(1.0f / 60);
  ASSERT_TRUE(ads.advert_showing());
  const RgbaImage frame = renderer->render(engine, kWidth, kHeight);
  EXPECT_LT(panel(frame)[0], 150) << "the backdrop covers the game";
  // Counts strong red and green with little blue in the lower half only, where 640 * 180 = 115200
  // pixels are looked at.
  int button_pixels = 0;
  for (int y = kHeight / 2; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const auto p = frame.at(x, y);
      if (p[0] > 180 && p[1] > 120 && p[2] < 90) ++button_pixels;
    }
  EXPECT_GT(button_pixels, 2000) << "the advert's buttons";

  ASSERT_EQ(ads.act(ads::AdAction::kClose), "");
  engine.frame(1.0f / 60);
  EXPECT_EQ(panel(renderer->render(engine, kWidth, kHeight))[0], 204) << "gone with the advert";
}

}  // namespace
}  // namespace gallows::front
