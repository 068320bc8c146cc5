#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

void expect_rect(const ScreenRect& actual, Vec2 min, Vec2 max, const std::string& what) {
  EXPECT_NEAR(actual.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(actual.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(actual.max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(actual.max.y, max.y, 0.01f) << what;
}

struct Screen {
  Vec2 size;
  Vec2 min, max;  // where the element should lie on it
};

struct LayoutCase {
  const char* name;
  float match;  // canvas matchWidthOrHeight
  Placement placement;
  bool inside_inset_panel;  // a child of a panel stretched with 10/20/30/40 insets
  Screen first, second;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};
class RectLayoutTest : public UiTest {};

// The panel: stretched over the canvas, 10 units in from the left, 20 from the bottom, 30
// from the right and 40 from the top.
Placement inset_panel() {
  Placement p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  p.size = {-40, -60};
  p.anchored = {-10, -10};
  return p;
}

TEST_P(LayoutTest, ElementLiesWhereItsAnchorsPutItOnBothScreens) {
  const LayoutCase& c = GetParam();
  Canvas* canvas = make_canvas();
  canvas->match_width_or_height = c.match;
  GameObject* parent = &canvas->game_object();
  if (c.inside_inset_panel) parent = &make_element("Panel", *parent, inset_panel())->game_object();
  RectTransform* element = make_element("Element", *parent, c.placement);

  ui.set_screen_size(c.first.size);
  expect_rect(element->screen_rect(), c.first.min, c.first.max, "first screen");
  ui.set_screen_size(c.second.size);
  expect_rect(element->screen_rect(), c.second.min, c.second.max, "second screen");
  // The transform sits at the pivot, in pixels, once the frame's layout has run.
  frame();
  const Vec2 pivot = c.second.min + (c.second.max - c.second.min) * c.placement.pivot;
  EXPECT_NEAR(element->transform().position().x, pivot.x, 0.01f);
  EXPECT_NEAR(element->transform().position().y, pivot.y, 0.01f);
}

const float kRoot2 = std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"stretched_with_insets",
                   0,
                   inset_panel(),
                   false,
                   {{1920, 1080}, {10, 20}, {1890, 1040}},
                   {{960, 540}, {5, 10}, {945, 520}}},
        LayoutCase{"pinned_bottom_right",
                   0,
                   {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 100}},
                   false,
                   {{1920, 1080}, {1700, 20}, {1900, 120}},
                   {{960, 540}, {850, 10}, {950, 60}}},
        LayoutCase{"centred_with_top_left_pivot",
                   0,
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}},
                   false,
                   {{1920, 1080}, {960, 490}, {1060, 540}},
                   {{960, 540}, {480, 245}, {530, 270}}},
        LayoutCase{"top_strip_inside_a_panel",
                   0,
                   {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}},
                   true,
                   {{1920, 1080}, {10, 950}, {1890, 1030}},
                   {{960, 540}, {5, 475}, {945, 515}}},
        // Matching the height keeps the reference height: a wider screen shows more units.
        LayoutCase{"pinned_bottom_right_matching_height",
                   1,
                   {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 100}},
                   false,
                   {{2560, 1080}, {2340, 20}, {2540, 120}},
                   {{1280, 540}, {1170, 10}, {1270, 60}}},
        // Halfway between width and height on a screen twice as wide: the unit is sqrt(2) px.
        LayoutCase{
            "pinned_bottom_right_matching_between",
            0.5f,
            {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 100}},
            false,
            {{3840, 1080}, {3840 - 220 * kRoot2, 20 * kRoot2}, {3840 - 20 * kRoot2, 120 * kRoot2}},
            {{1920, 1080}, {1700, 20}, {1900, 120}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayoutTest, OffsetsMoveOneEdgeAndRestoreTheSize) {
  // What a banner does to a full-screen panel: lift its bottom edge by 100 units, later
  // put offsets and size back.
  Canvas* canvas = make_canvas();
  Placement full;
  full.anchor_min = {0, 0};
  full.anchor_max = {1, 1};
  full.size = {0, 0};
  RectTransform* panel = make_element("Panel", canvas->game_object(), full);
  const Vec2 stored_size = panel->size_delta();

  panel->set_offset_min(panel->offset_min() + Vec2(0, 100));
  expect_rect(panel->screen_rect(), {0, 100}, {1920, 1080}, "bottom lifted");
  EXPECT_EQ(panel->offset_max(), Vec2(0, 0));
  EXPECT_EQ(panel->size_delta(), Vec2(0, -100));

  panel->set_offset_max(panel->offset_max() - Vec2(0, 100));
  expect_rect(panel->screen_rect(), {0, 100}, {1920, 980}, "top lowered too");

  panel->set_offset_min({0, 0});
  panel->set_offset_max({0, 0});
  panel->set_size_delta(stored_size);
  expect_rect(panel->screen_rect(), {0, 0}, {1920, 1080}, "restored");
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheElement) {
  // A marker glides to a button by its world position; at half scale a pixel is two units.
  Canvas* canvas = make_canvas();
  RectTransform* marker = make_element("Marker", canvas->game_object(), {});
  ui.set_screen_size({960, 540});
  frame();
  ASSERT_NEAR(marker->transform().position().x, 480, 0.01f);

  marker->transform().set_position({530, 270, 0});
  EXPECT_NEAR(marker->anchored_position().x, 100, 0.01f);
  frame();  // the frame's layout keeps the move instead of undoing it
  EXPECT_NEAR(marker->transform().position().x, 530, 0.01f);
  EXPECT_NEAR(marker->screen_center().x, 530, 0.01f);

  // And the other way round: the anchored position moves the transform at once.
  marker->set_anchored_position({-100, 0});
  EXPECT_NEAR(marker->transform().position().x, 430, 0.01f);
}

TEST_F(RectLayoutTest, ReparentingKeepsTheElementWhereItWasOrWhereItsLocalPutsIt) {
  Canvas* canvas = make_canvas();
  Placement small;  // 100 x 100 at the centre
  GameObject& panel = make_element("Panel", canvas->game_object(), small)->game_object();
  Placement corner;
  corner.anchor_min = corner.anchor_max = {0, 0};
  corner.anchored = {1050, 500};
  RectTransform* icon = make_element("Icon", canvas->game_object(), corner);

  icon->transform().set_parent(&panel.transform(), true);
  frame();
  EXPECT_NEAR(icon->screen_center().x, 1050, 0.01f);
  EXPECT_NEAR(icon->screen_center().y, 500, 0.01f);
  // Against the panel's bottom-left corner (910, 490) now.
  EXPECT_NEAR(icon->anchored_position().x, 140, 0.01f);
  EXPECT_NEAR(icon->anchored_position().y, 10, 0.01f);
}

TEST_F(RectLayoutTest, ElementUnderNoCanvasHasNoPlaceOnTheScreen) {
  GameObject* loose = engine.create_object("Loose");
  loose->transform().set_local_position({5, 6, 7});
  RectTransform* rect = loose->add_component<RectTransform>();
  rect->set_anchored_position({40, 40});
  EXPECT_EQ(rect->screen_rect().size(), Vec2(0, 0));
  // Its transform is left alone: it is not laid out.
  EXPECT_EQ(loose->transform().local_position(), Vec3(5, 6, 7));
}

}  // namespace
}  // namespace gallows::testing

namespace gallows::testing {
namespace {

// Scene files set fields in no particular order; the same values must give the same
// rectangle whichever order they arrive in.
TEST_F(RectLayoutTest, FieldsGiveTheSameRectangleInAnyOrder) {
  using Setter = std::function<void(RectTransform&)>;
  const std::vector<std::vector<std::pair<const char*, Setter>>> placements{
      {{"pivot",
        [](RectTransform& r) {
          r.set_pivot({0, 1});
        }},
       {"offsetMin",
        [](RectTransform& r) {
          r.set_offset_min({10, 20});
        }},
       {"offsetMax",
        [](RectTransform& r) {
          r.set_offset_max({-30, -40});
        }}},
      {{"pivot",
        [](RectTransform& r) {
          r.set_pivot({0, 1});
        }},
       {"anchoredPosition",
        [](RectTransform& r) {
          r.set_anchored_position({10, -40});
        }},
       {"sizeDelta",
        [](RectTransform& r) {
          r.set_size_delta({-40, -60});
        }}},
  };
  Canvas* canvas = make_canvas();
  for (auto fields : placements) {
    std::sort(fields.begin(), fields.end(),
              [](const auto& a, const auto& b) { return std::string(a.first) < b.first; });
    do {
      std::string order;
      for (const auto& f : fields) order += std::string(f.first) + " ";
      GameObject* object = engine.create_object("Element", &canvas->transform());
      RectTransform* rect = object->add_component<RectTransform>();
      rect->set_anchor_min({0, 0});
      rect->set_anchor_max({1, 1});
      for (const auto& f : fields) f.second(*rect);
      expect_rect(rect->screen_rect(), {10, 20}, {1890, 1040}, order);
    } while (std::next_permutation(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
      return std::string(a.first) < b.first;
    }));
  }
}

}  // namespace
}  // namespace gallows::testing
