// Frames drawn offscreen with Mesa's software renderer, checked at the pixels where
// elements must (or must not) show. Positions are fractions of the frame, y up, as the
// fixture's anchors are written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/front/offscreen/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas_group.h"

namespace gallows::front {
namespace {

// Renders fixture scenes offscreen and compares chosen pixels with the colours expected from
// layout, fills, group alpha, culling masks and flat world drawing. A test calls open to size the
// screen, load a scene, run one frame and render; it may then change a component and call again,
// which renders without advancing the engine. pixel and at_world turn frame fractions or world
// units into image pixels, and near compares them within a tolerance.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb {
  int r, g, b;
};

Rgb pixel(const RgbaImage& image, float fx, float fy_up) {
  // With y flipped, (0.175, 0.75) in a 640 by 360 image is pixel (112, 90). A height of 0 would
  // give row 360, one past the last, so fractions stay above 0 in y and below 1 in x.
  const int x = static_cast<int>(fx * static_cast<float>(image.width));
  const int y = static_cast<int>((1 - fy_up) * static_cast<float>(image.height));
  const auto p = image.at(x, y);
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 6) {
  // Each channel must be within the tolerance by itself; differences are not summed.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
         << want.g << ", " << want.b << ")";
}

// Pixels darker than `limit` in a box of fractions (y up).
int dark_pixels(const RgbaImage& image, float x0, float y0, float x1, float y1, int limit = 80) {
  // Darkness is judged by red alone. The background's red of 26 is also under the default limit,
  // so a box has to lie wholly on a light element for the count to mean ink. The bounds come from
  // kWidth and kHeight, so the image must have that size.
  int count = 0;
  for (int y = static_cast<int>((1 - y1) * kHeight); y < static_cast<int>((1 - y0) * kHeight); ++y)
    for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x)
      if (image.at(x, y)[0] < limit) ++count;
  return count;
}

const Rgb kBackground{26, 26, 26};

class OffscreenFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
    renderer_ = OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
    ASSERT_NE(renderer_, nullptr) << "Mesa's offscreen renderer is needed for these tests";
  }
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
  }

  RgbaImage open(const std::filesystem::path& scene) {
    // The size is set before the load and the frame that follows, so the layout is worked out for
    // the same dimensions as the render.
    set_screen_size(*engine_, kWidth, kHeight);
    EXPECT_TRUE(engine_->scenes().load(scene.string()));
    engine_->frame(1.0f / 60);
    return renderer_->render(*engine_, kWidth, kHeight);
  }
  // No engine frame runs here, so a difference from the previous image comes from what the test
  // changed and not from time passing.
  RgbaImage again() { return renderer_->render(*engine_, kWidth, kHeight); }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

const std::filesystem::path kFixture = GALLOWS_TEST_FIXTURES "/front/ui_fixture.json";

TEST_F(OffscreenFrame, DrawsPanelsButtonsAndTheirLabelWhereTheLayoutPutsThem) {
  const RgbaImage frame = open(kFixture);
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_TRUE(near(pixel(frame, 0.175f, 0.75f), {204, 26, 26})) << "panel";
  EXPECT_TRUE(near(pixel(frame, 0.06f, 0.56f), {204, 26, 26})) << "panel corner";
  EXPECT_TRUE(near(pixel(frame, 0.04f, 0.75f), kBackground)) << "left of the panel";
  EXPECT_TRUE(near(pixel(frame, 0.175f, 0.97f), kBackground)) << "above the panel";
  EXPECT_TRUE(near(pixel(frame, 0.36f, 0.56f), {255, 255, 255})) << "button face";

  // The label: dark ink in the middle band of the button, none near its edges.
  const int ink = dark_pixels(frame, 0.40f, 0.65f, 0.60f, 0.85f);
  EXPECT_GT(ink, 300) << "the label's letters";
  // The box is about 128 by 72 pixels, 9216 in all; letters must cover less than 80% of it, about
  // 7373, or a solid rectangle would pass for text.
  EXPECT_LT(ink, 0.2f * 0.20f * kWidth * kHeight * 0.8f) << "the label is not a block";
  EXPECT_EQ(dark_pixels(frame, 0.355f, 0.56f, 0.385f, 0.94f), 0) << "ink at the button's edge";
}

TEST_F(OffscreenFrame, FillsShowTheirAmountFromTheirOrigin) {
  // The samples at 0.81 and 0.84 are columns 518 and 537, which pins the end of the bar's fill to
  // a gap of 19 pixels.
  const RgbaImage frame = open(kFixture);
  const Rgb green{0, 204, 0}, blue{26, 51, 230};
  EXPECT_TRUE(near(pixel(frame, 0.74f, 0.75f), green)) << "filled half of the bar";
  EXPECT_TRUE(near(pixel(frame, 0.81f, 0.75f), green)) << "just inside the fill";
  EXPECT_TRUE(near(pixel(frame, 0.84f, 0.75f), kBackground)) << "just past the fill";
  EXPECT_TRUE(near(pixel(frame, 0.92f, 0.75f), kBackground)) << "empty half of the bar";
  // A quarter, clockwise from the top: the upper right quarter of the clock.
  EXPECT_TRUE(near(pixel(frame, 0.24f, 0.38f), blue)) << "upper right";
  // A quarter wound the other way from the top would light the upper left, and a clockwise one
  // starting at the right would light the lower right.
  EXPECT_TRUE(near(pixel(frame, 0.11f, 0.38f), kBackground)) << "upper left";
  EXPECT_TRUE(near(pixel(frame, 0.24f, 0.12f), kBackground)) << "lower right";
}

TEST_F(OffscreenFrame, CanvasGroupsAndButtonStatesChangeHowElementsShow) {
  const RgbaImage frame = open(kFixture);
  // Alpha blends an element over the background's 26: at 0 the 26 remains, and at 0.5 white gives
  // (255 + 26) / 2, about 140.
  EXPECT_TRUE(near(pixel(frame, 0.42f, 0.25f), kBackground)) << "under a group of alpha 0";
  // Half of white over the background.
  EXPECT_TRUE(near(pixel(frame, 0.58f, 0.25f), {140, 140, 140})) << "under a group of alpha 0.5";
  // A button that is not interactable: grey at half alpha.
  EXPECT_TRUE(near(pixel(frame, 0.82f, 0.15f), {112, 112, 112})) << "locked button";

  engine_->find("Canvas/Hidden")->get_component<CanvasGroup>()->set_alpha(1);
  EXPECT_TRUE(near(pixel(again(), 0.42f, 0.25f), {255, 255, 0})) << "group made opaque";
}

TEST_F(OffscreenFrame, CamerasDrawMeshesOnTheLayersOfTheirCullingMask) {
  const RgbaImage frame = open(kFixture);
  // Kept as the reference for the last check, which wants this very colour back once the mask lets
  // the crate through again.
  const Rgb crate = pixel(frame, 0.825f, 0.40f);
  EXPECT_GT(crate.r, kBackground.r + 40) << "the crate is lit";
  EXPECT_EQ(crate.r, crate.g);
  EXPECT_EQ(crate.g, crate.b);

  Camera* camera = engine_->find("Main Camera")->get_component<Camera>();
  // Each bit of the mask admits one layer. 0 admits none, ~1 admits all but layer 0, and 1 admits
  // layer 0 alone, so the crate's layer is shown to decide the result.
  camera->culling_mask = 0;
  EXPECT_TRUE(near(pixel(again(), 0.825f, 0.40f), kBackground)) << "mask 0 draws nothing";
  camera->culling_mask = ~1;
  EXPECT_TRUE(near(pixel(again(), 0.825f, 0.40f), kBackground)) << "layer 0 masked out";
  camera->culling_mask = 1;
  EXPECT_TRUE(near(pixel(again(), 0.825f, 0.40f), crate, 0)) << "layer 0 drawn";
}

// An orthographic camera over sprites, a line and particles: one world unit is 36 pixels,
// the origin at the middle of the frame.
Rgb at_world(const RgbaImage& frame, float x, float y) {
  // World (-5, 2) becomes 320 - 180 = 140 across and 180 - 72 = 108 down. Points must stay within
  // about 8.8 units sideways and 5 vertically to fall inside the frame.
  const auto p =
      frame.at(static_cast<int>(kWidth / 2 + x * 36), static_cast<int>(kHeight / 2 - y * 36));
  return {p[0], p[1], p[2]};
}

TEST_F(OffscreenFrame, SpritesLinesAndParticlesDrawFlatInTheWorld) {
  const std::filesystem::path scene = GALLOWS_TEST_FIXTURES "/front/flat_fixture.json";
  set_screen_size(*engine_, kWidth, kHeight);
  ASSERT_TRUE(engine_->scenes().load(scene.string()));
  // Half a second of engine time, where open would run a single frame; the particle system needs
  // time to emit before its sparks can be sampled.
  for (int i = 0; i < 30; ++i) engine_->frame(1.0f / 60);
  const RgbaImage frame = again();
  const Rgb black{0, 0, 0};
  EXPECT_TRUE(near(at_world(frame, -5, 2), {255, 0, 0})) << "a round sprite's middle";
  // An offset of 1.3 on both axes is about 1.84 from the centre, so a square can cover that point
  // while a disc of the same width misses it. The blue square below is sampled at the same offset.
  EXPECT_TRUE(near(at_world(frame, -5 + 1.3f, 2 + 1.3f), black)) << "outside its disc";
  EXPECT_TRUE(near(at_world(frame, 1.3f, 2 + 1.3f), {0, 0, 255})) << "a square sprite's corner";
  EXPECT_TRUE(near(at_world(frame, 0, -2), {0, 255, 0})) << "the line";
  EXPECT_TRUE(near(at_world(frame, 0, -2.4f), black)) << "beside the line, past its width";
  // Bounds rather than an exact colour: strong red and green with little blue is accepted as the
  // sparks' yellow.
  const Rgb spark = at_world(frame, 5, 2);
  EXPECT_GT(spark.r, 150);
  EXPECT_GT(spark.g, 150);
  EXPECT_LT(spark.b, 60) << "the particles";

  engine_->find("Sparks")->get_component<ParticleSystem>()->set_enabled(false);
  EXPECT_TRUE(near(at_world(again(), 5, 2), black)) << "a disabled system draws nothing";
}

}  // namespace
}  // namespace gallows::front
