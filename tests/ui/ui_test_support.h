#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows::testing {

// Where an element goes: RectTransform values, in canvas units.
struct Placement {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored{0, 0};
  Vec2 size{100, 100};
};

// A 1920 x 1080 screen with nothing on it yet, and helpers that build canvases and elements
// the way scene files describe them.
class UiTest : public EngineTest {
 protected:
  UiSystem& ui = ui_of(engine);
  Input& in = input_of(engine);

  Canvas* make_canvas(const std::string& name = "Canvas", int sorting_order = 0) {
    GameObject* object = engine.create_object(name);
    Canvas* canvas = object->add_component<Canvas>();
    canvas->reference_resolution = {1920, 1080};
    canvas->sorting_order = sorting_order;
    return canvas;
  }

  RectTransform* make_element(const std::string& name, GameObject& parent, const Placement& p) {
    GameObject* object = engine.create_object(name, &parent.transform());
    RectTransform* rect = object->add_component<RectTransform>();
    rect->set_anchor_min(p.anchor_min);
    rect->set_anchor_max(p.anchor_max);
    rect->set_pivot(p.pivot);
    rect->set_size_delta(p.size);
    rect->set_anchored_position(p.anchored);
    return rect;
  }

  // A square image at a point of a 1920 x 1080 canvas (bottom-left origin).
  Image* make_image(const std::string& name, GameObject& parent, Vec2 centre, float side = 100) {
    Placement p;
    p.anchor_min = p.anchor_max = {0, 0};
    p.anchored = centre;
    p.size = {side, side};
    return make_element(name, parent, p)->game_object().add_component<Image>();
  }

  void click_at(Vec2 point) {
    in.mouse_down(point);
    in.mouse_up(point);
    engine.frame(1.0f / 60.0f);
  }
  void frame() { engine.frame(1.0f / 60.0f); }
};

// What the listeners and handlers of a test did, in order.
struct Trail {
  static std::vector<std::string>& entries() {
    static std::vector<std::string> e;
    return e;
  }
  static void add(std::string entry) { entries().push_back(std::move(entry)); }
  static void clear() { entries().clear(); }
};

// A listener target for buttons: its actions write to the trail.
class ClickJournal : public Component {
 public:
  std::string entries;  // every call, "; "-separated, so snapshots show the order
  void Note(std::string word);
  void Count(std::string what, int amount);
};

ActionBinding note_binding(GameObject& journal, const std::string& word);

}  // namespace gallows::testing
