// The layout after the late step lays a canvas out again only when something below it
// changed: every way something can change must still reach the transforms.
#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

void expect_at(Vec3 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class LayoutOnChangeTest : public UiTest {
 protected:
  // A 400 x 200 panel in the middle of the screen and a marker pinned to its top-right
  // corner (pivot in its middle, so the marker's transform sits on the corner).
  void SetUp() override {
    canvas = make_canvas();
    Placement panel_place;
    panel_place.size = {400, 200};
    panel = make_element("Panel", canvas->game_object(), panel_place);
    Placement corner;
    corner.anchor_min = corner.anchor_max = {1, 1};
    corner.size = {10, 10};
    marker = make_element("Marker", panel->game_object(), corner);
    frame();
  }
  Vec3 marker_at() const { return marker->transform().position(); }

  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* marker = nullptr;
};

TEST_F(LayoutOnChangeTest, ChildrenFollowAParentResizedAroundItsPivot) {
  expect_at(marker_at(), {1160, 640});
  // The panel's own transform does not move: only its size changes.
  panel->set_size_delta({600, 400});
  frame();
  expect_at(marker_at(), {1260, 740});
  frames(2);
  expect_at(marker_at(), {1260, 740});
}

TEST_F(LayoutOnChangeTest, AMovedElementKeepsItsPlaceAndItsChildrenFollow) {
  panel->transform().set_position({500, 300, 0});
  frame();
  EXPECT_NEAR(panel->anchored_position().x, -460, 1e-3f);
  EXPECT_NEAR(panel->anchored_position().y, -240, 1e-3f);
  expect_at(marker_at(), {700, 400});
}

TEST_F(LayoutOnChangeTest, ANewScreenAndANewScaleLayEverythingOutAgain) {
  ui.set_screen_size({960, 540});
  frame();
  expect_at(marker_at(), {580, 320});
  canvas->match_width_or_height = 1;  // same scale on this screen: nothing moves
  frame();
  expect_at(marker_at(), {580, 320});
  canvas->scale_mode = CanvasScaleMode::kConstantPixelSize;  // one pixel per unit
  frame();
  expect_at(marker_at(), {680, 370});
}

TEST_F(LayoutOnChangeTest, ElementsMovedUnderAnotherParentOrAddedLaterArePlaced) {
  Placement left;
  left.anchor_min = left.anchor_max = {0, 0.5f};
  left.anchored = {100, 0};
  left.size = {200, 200};
  RectTransform* side = make_element("Side", canvas->game_object(), left);
  frame();
  // It keeps its local place, now against the side panel, and follows that one from now on.
  marker->transform().set_parent(&side->transform(), false);
  frame();
  expect_at(marker_at(), {300, 640});
  side->set_size_delta({400, 400});
  frame();
  expect_at(marker_at(), {400, 740});

  GameObject* late = engine.create_object("Late", &panel->transform());
  frame();
  expect_at(late->transform().position(), {960, 540});  // fills the panel
  RectTransform* rect = late->add_component<RectTransform>();
  rect->set_anchor_min({0, 0});
  rect->set_anchor_max({0, 0});
  frame();
  expect_at(late->transform().position(), {760, 440});
}

TEST_F(LayoutOnChangeTest, ACanvasSwitchedOnLaterIsLaidOutInThatFrame) {
  GameObject* hud = engine.create_object("Hud");
  hud->set_active(false);
  Canvas* second = hud->add_component<Canvas>();
  Placement corner;
  corner.anchor_min = corner.anchor_max = {1, 1};
  RectTransform* badge = make_element("Badge", *hud, corner);
  ui.set_screen_size({960, 540});
  hud->set_active(true);
  frame();
  expect_at(badge->transform().position(), {960, 540});
  expect_at(second->transform().position(), {480, 270});
}

}  // namespace
}  // namespace gallows::testing
