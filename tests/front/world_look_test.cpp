// The world's look drawn offscreen: the sun's shadows (and the low setting without them),
// fog from the place's render settings, static scenery merged into few draws, and the lamps
// a pass lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/front/offscreen/offscreen_renderer.h"
#include "app/front/render/render_quality.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/static_batch.h"

namespace gallows::front {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 320;
const std::filesystem::path kScene = GALLOWS_TEST_FIXTURES "/front/world_fixture.json";

class WorldLook : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
    set_screen_size(*engine_, kWidth, kHeight);
    ASSERT_TRUE(engine_->scenes().load(kScene.string()));
    engine_->frame(1.0f / 60);
  }
  void TearDown() override {
    set_render_quality(RenderQuality::kHigh);
    engine_.reset();
  }
  std::unique_ptr<OffscreenRenderer> renderer(RenderQuality quality) {
    set_render_quality(quality);
    auto made = OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
    EXPECT_NE(made, nullptr) << "Mesa's offscreen renderer is needed for these tests";
    return made;
  }
  // The red channel where a point of the world shows.
  int red_at(const RgbaImage& image, Vec3 world) {
    const Camera* camera = engine_->find("Main Camera")->get_component<Camera>();
    const Vec3 p = camera->world_to_screen_point(world, {kWidth, kHeight});
    return image.at(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y))[0];
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(WorldLook, ThePillarShadowsTheFloorUnlessTheLowSettingDropsShadows) {
  // The sun shines along +Z and down at 50 degrees: the pillar's shadow lies on its +Z side.
  const Vec3 shadowed{0, 0, 1.6f}, sunlit{0, 0, -1.6f};
  auto high = renderer(RenderQuality::kHigh);
  ASSERT_NE(high, nullptr);
  const RgbaImage with = high->render(*engine_, kWidth, kHeight);
  EXPECT_LT(red_at(with, shadowed) + 40, red_at(with, sunlit));
  high.reset();
  auto low = renderer(RenderQuality::kLow);
  ASSERT_NE(low, nullptr);
  const RgbaImage without = low->render(*engine_, kWidth, kHeight);
  EXPECT_NEAR(red_at(without, shadowed), red_at(without, sunlit), 4);
}

TEST_F(WorldLook, FogFadesTheWorldIntoItsColour) {
  auto r = renderer(RenderQuality::kLow);
  ASSERT_NE(r, nullptr);
  auto* look = engine_->find("Look")->get_component<RenderSettings>();
  look->fog = true;
  look->fog_color = {1, 0, 0, 1};
  look->fog_start_distance = 0;
  look->fog_end_distance = 1;  // the floor is 12 m away: all fog
  const RgbaImage image = r->render(*engine_, kWidth, kHeight);
  const auto p = image.at(kWidth / 4, kHeight / 4);
  EXPECT_GT(p[0], 240);
  EXPECT_LT(p[1], 15);
}

TEST_F(WorldLook, StaticSceneryIsOneDrawUntilAPartOfItMoves) {
  auto r = renderer(RenderQuality::kLow);
  ASSERT_NE(r, nullptr);
  r->render(*engine_, kWidth, kHeight);
  // Floor and pillar share a look: one merged draw; the mover is drawn on its own.
  EXPECT_EQ(r->last_stats().world.draw_calls, 2);
  EXPECT_EQ(r->last_stats().world.meshes, 1);

  engine_->find("Scenery/Pillar")->transform().set_position({2, 1.5f, 0});
  r->render(*engine_, kWidth, kHeight);
  EXPECT_EQ(r->last_stats().world.meshes, 2) << "the pillar moved: it leaves the batch";
  EXPECT_EQ(r->last_stats().world.draw_calls, 3);

  engine_->find("Scenery")->get_component<StaticBatch>()->set_enabled(false);
  r->render(*engine_, kWidth, kHeight);
  EXPECT_EQ(r->last_stats().world.meshes, 3) << "no batch: every mesh on its own";
  EXPECT_EQ(r->last_stats().world.draw_calls, 3);
}

TEST_F(WorldLook, ARendererMadeAfterAnotherStillDrawsWhatTheFirstBatched) {
  auto first = renderer(RenderQuality::kLow);
  ASSERT_NE(first, nullptr);
  first->render(*engine_, kWidth, kHeight);
  first.reset();
  engine_->find("Scenery")->get_component<StaticBatch>()->set_enabled(false);
  auto second = renderer(RenderQuality::kLow);
  ASSERT_NE(second, nullptr);
  second->render(*engine_, kWidth, kHeight);
  EXPECT_EQ(second->last_stats().world.meshes, 3);
}

// The camera looks straight down on the 10 m square round the origin.
TEST_F(WorldLook, APassLightsOnlyTheLampsThatReachWhatItSees) {
  struct Case {
    const char* what;
    Vec3 position;
    float range, intensity;
    int lit;
  };
  const Case cases[] = {
      {"on the floor in view", {0, 1, 0}, 3, 1, 1},
      {"beside the view, out of reach", {9, 1, 0}, 3, 1, 0},
      {"beside the view, reaching into it", {7, 1, 0}, 3, 1, 1},
      {"behind the camera, out of reach", {0, 20, 0}, 3, 1, 0},
      {"in view but dark", {0, 1, 0}, 3, 0, 0},
  };
  auto r = renderer(RenderQuality::kHigh);
  ASSERT_NE(r, nullptr);
  for (const Case& c : cases) {
    GameObject* object = engine_->create_object("Lamp");
    object->transform().set_position(c.position);
    auto* lamp = object->add_component<Light>();
    lamp->range = c.range;
    lamp->intensity = c.intensity;
    r->render(*engine_, kWidth, kHeight);
    EXPECT_EQ(r->last_stats().world.lamps, c.lit) << c.what;
    lamp->set_enabled(false);
  }
}

TEST_F(WorldLook, TheLowSettingLightsOneLampWhereTheHighOneLightsThree) {
  for (float x : {-2.0f, 0.0f, 2.0f, 3.0f}) {
    GameObject* object = engine_->create_object("Lamp");
    object->transform().set_position({x, 1, 0});
    object->add_component<Light>()->range = 3;
  }
  for (const auto& [quality, lit] :
       {std::pair{RenderQuality::kHigh, 3}, std::pair{RenderQuality::kLow, 1}}) {
    auto r = renderer(quality);
    ASSERT_NE(r, nullptr);
    r->render(*engine_, kWidth, kHeight);
    EXPECT_EQ(r->last_stats().world.lamps, lit);
  }
}

// The low setting draws each surface pattern with a program of its own, and lights the sun
// per vertex: seen where no shadow falls, every pattern reads as it does on the high setting.
TEST_F(WorldLook, EveryPatternLooksTheSameOnBothSettingsWhereNoShadowFalls) {
  // The mover's top face, a metre square in the sun; numbers past the named patterns (and
  // below them) draw gravel.
  const int patterns[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, -1};
  auto& material = engine_->find("Mover")->get_component<MeshRenderer>()->instance_material();
  material.set_float("_PatternScale", 0.5f);
  const auto face = [&](RenderQuality quality) {
    std::map<int, std::vector<int>> reds;
    auto r = renderer(quality);
    if (!r) return reds;
    for (int pattern : patterns) {
      material.set_float("_Pattern", static_cast<float>(pattern));
      const RgbaImage image = r->render(*engine_, kWidth, kHeight);
      for (float x = -3.9f; x < -3.1f; x += 0.02f)
        for (float z = -3.9f; z < -3.1f; z += 0.02f)
          reds[pattern].push_back(red_at(image, {x, 1, z}));
    }
    return reds;
  };
  const auto high = face(RenderQuality::kHigh);
  const auto low = face(RenderQuality::kLow);
  ASSERT_EQ(high.size(), std::size(patterns));
  ASSERT_EQ(low.size(), std::size(patterns));
  const auto differs = [](const std::vector<int>& a, const std::vector<int>& b, int by) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most > by;
  };
  for (int pattern : patterns) {
    EXPECT_FALSE(differs(high.at(pattern), low.at(pattern), 2)) << "pattern " << pattern;
    if (pattern != 0) {
      EXPECT_TRUE(differs(high.at(pattern), high.at(0), 8)) << "pattern " << pattern << " is plain";
    }
  }
}

// The floor is one face 20 m across: a lamp's pool of light falls inside it on both
// settings, and a spot lights only what its cone takes in.
TEST_F(WorldLook, ALampLightsAPoolOnAFaceFarLargerThanItsReach) {
  struct Case {
    const char* what;
    LightType kind;
    float pitch;  // degrees below the horizon the lamp faces
    bool pools;
  };
  const Case cases[] = {
      {"a lamp shining all round", LightType::kPoint, 0, true},
      {"a spot facing down", LightType::kSpot, 90, true},
      {"a spot facing up", LightType::kSpot, -90, false},
  };
  GameObject* object = engine_->create_object("Lamp");
  object->transform().set_position({3, 0.6f, 3});
  auto* lamp = object->add_component<Light>();
  lamp->range = 2;
  lamp->intensity = 1.5f;
  lamp->spot_angle = 90;
  for (RenderQuality quality : {RenderQuality::kHigh, RenderQuality::kLow}) {
    auto r = renderer(quality);
    ASSERT_NE(r, nullptr);
    const char* setting = quality == RenderQuality::kLow ? "low" : "high";
    for (const Case& c : cases) {
      lamp->kind = c.kind;
      object->transform().set_euler_angles({c.pitch, 0, 0});
      const RgbaImage image = r->render(*engine_, kWidth, kHeight);
      const int under = red_at(image, {3, 0, 3}), beside = red_at(image, {3, 0, 0.5f});
      if (c.pools) {
        EXPECT_GT(under, beside + 40) << c.what << ", " << setting;
      } else {
        EXPECT_NEAR(under, beside, 3) << c.what << ", " << setting;
      }
      EXPECT_NEAR(beside, red_at(image, {-3, 0, 3}), 3) << "out of reach: " << c.what;
    }
  }
}

// The camera sees the 10 m square round the origin from above; the sun's shadows reach
// 24 m round it. What neither takes in is left out, a mesh that reaches in is kept, and a
// round mesh covering few pixels is drawn with fewer triangles.
TEST_F(WorldLook, MeshesOutOfSightAreLeftOutAndSmallRoundOnesDrawnCoarse) {
  struct Case {
    const char* what;
    PrimitiveMesh mesh;
    Vec3 position, scale;
    int drawn, shadow_draws;
  };
  const Case cases[] = {
      {"a large sphere in view", PrimitiveMesh::kSphere, {2, 1, 2}, Vec3(3), 1, 1},
      {"a small sphere in view", PrimitiveMesh::kSphere, {2, 1, 2}, Vec3(0.4f), 1, 1},
      {"a sphere beside the view, in the shadows' reach",
       PrimitiveMesh::kSphere,
       {9, 1, 0},
       Vec3(1),
       0,
       1},
      {"a sphere beyond the shadows' reach", PrimitiveMesh::kSphere, {60, 1, 0}, Vec3(1), 0, 0},
      {"a plane centred beside the view, reaching into it",
       PrimitiveMesh::kPlane,
       {8.5f, 0.5f, 0},
       Vec3(1),
       1,
       1},
      {"a box beside the view, stretched into it", PrimitiveMesh::kBox, {9, 1, 0}, {9, 1, 1}, 1, 1},
  };
  auto r = renderer(RenderQuality::kHigh);
  ASSERT_NE(r, nullptr);
  r->render(*engine_, kWidth, kHeight);
  const WorldStats alone = r->last_stats().world;
  std::map<std::string, int> triangles;
  for (const Case& c : cases) {
    GameObject* object = engine_->create_object("Shape");
    object->transform().set_position(c.position);
    object->transform().set_local_scale(c.scale);
    object->add_component<MeshRenderer>()->mesh = c.mesh;
    r->render(*engine_, kWidth, kHeight);
    const WorldStats& with = r->last_stats().world;
    EXPECT_EQ(with.meshes - alone.meshes, c.drawn) << c.what;
    EXPECT_EQ(with.shadow_draw_calls - alone.shadow_draw_calls, c.shadow_draws) << c.what;
    triangles[c.what] = with.triangles - alone.triangles;
    engine_->destroy(object);
    engine_->frame(1.0f / 60);
  }
  EXPECT_GT(triangles["a small sphere in view"], 0);
  EXPECT_LT(triangles["a small sphere in view"] * 2, triangles["a large sphere in view"]);
}

}  // namespace
}  // namespace gallows::front
