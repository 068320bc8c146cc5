/*
 * Sends mouse clicks through the event system and checks which object receives them, using names
 * written to a shared trail. Two overlapping buttons form the base scene. A table of cases changes
 * the front one in a single way and clicks the overlap, and the remaining tests cover parents,
 * releases, listeners and scene objects beside the UI. The trail is static, so it is cleared
 * before each test and between the steps of a test that clicks several times.
 */
#include <functional>

#include "platform/ui/canvas_group.h"
#include "platform/ui/click_diagnosis.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

// Two buttons overlapping at (1000, 500): "Back" first in the hierarchy, "Front" after it,
// so "Front" is drawn on top. Each one's click notes its name.
class ClickRoutingTest : public UiTest {
 protected:
  // The order of creation matters: Back is made first, so Front comes later among the canvas's
  // children and is drawn over it. With images 200 wide, Back covers x 850 to 1050 and Front 950
  // to 1150. The overlap is 950 to 1050, and x = 1100 belongs to Front alone.
  void SetUp() override {
    Trail::clear();
    canvas = make_canvas();
    journal = engine.create_object("Journal");
    journal->add_component<ClickJournal>();
    back = make_button("Back", canvas->game_object(), {950, 500});
    front = make_button("Front", canvas->game_object(), {1050, 500});
  }

  // The image is what the pointer hits and the button on the same object is what reacts, so a case
  // can switch off either one separately. The click listener writes the button's name to the trail
  // through the journal object.
  Button* make_button(const std::string& name, GameObject& parent, Vec2 centre) {
    Image* image = make_image(name, parent, centre, 200);
    Button* button = image->game_object().add_component<Button>();
    button->on_click_listeners.push_back(note_binding(*journal, name));
    return button;
  }

  Canvas* canvas = nullptr;
  GameObject* journal = nullptr;
  Button* back = nullptr;
  Button* front = nullptr;
};

// Declared early because the two types need each other: RoutingCase takes an OverlapTest& in its
// change function, and OverlapTest has RoutingCase as its parameter type.
class OverlapTest;

// One row of the table: change is applied before the click, and clicked is the whole trail
// expected after it. An empty list means that the click reached neither button.
struct RoutingCase {
  const char* name;
  std::function<void(OverlapTest&, Button& front)> change;
  std::vector<std::string> clicked;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) {
  *os << c.name;
}

// The using line makes make_canvas public, because the lambdas in the case table are not members
// and one of them needs a second canvas.
class OverlapTest : public ClickRoutingTest, public ::testing::WithParamInterface<RoutingCase> {
 public:
  using ClickRoutingTest::make_canvas;
};

TEST_P(OverlapTest, ClickOnTheOverlapGoesToTheTopMostElementThatTakesIt) {
  GetParam().change(*this, *front);
  click_at({1000, 500});
  EXPECT_EQ(Trail::entries(), GetParam().clicked);
}

CanvasGroup* group_on(GameObject& object) {
  return object.add_component<CanvasGroup>();
}

// The expected trail tells three outcomes apart. "Back" means that the front button let the
// pointer through, "Front" that it took the click, and an empty list that it covered the point but
// did not react. The case names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Routing, OverlapTest,
    ::testing::Values(
        RoutingCase{"front_on_top", [](auto&, Button&) {}, {"Front"}},
        RoutingCase{"front_inactive",
                    [](auto&, Button& f) { f.game_object().set_active(false); },
                    {"Back"}},
        RoutingCase{"front_image_disabled",
                    [](auto&, Button& f) { f.get_component<Image>()->set_enabled(false); },
                    {"Back"}},
        RoutingCase{"front_under_a_transparent_group",
                    [](auto&, Button& f) { group_on(f.game_object())->set_alpha(0); },
                    {"Back"}},
        RoutingCase{"front_under_a_group_that_lets_the_pointer_through",
                    [](auto&, Button& f) { group_on(f.game_object())->blocks_raycasts = false; },
                    {"Back"}},
        RoutingCase{"front_image_not_a_raycast_target",
                    [](auto&, Button& f) { f.get_component<Image>()->raycast_target = false; },
                    {"Back"}},
        // An invisible image still takes the pointer: that is how hit areas are made.
        RoutingCase{"front_image_colour_alpha_zero",
                    [](auto&, Button& f) { f.get_component<Image>()->color.a = 0; },
                    {"Front"}},
        // A button that is not interactable still covers what lies below it.
        RoutingCase{"front_not_interactable", [](auto&, Button& f) { f.interactable = false; }, {}},
        RoutingCase{"front_under_a_group_that_is_not_interactable",
                    [](auto&, Button& f) { group_on(f.game_object())->interactable = false; },
                    {}},
        RoutingCase{
            "front_button_component_disabled", [](auto&, Button& f) { f.set_enabled(false); }, {}},
        // A later canvas in the hierarchy with a lower sorting order draws underneath.
        RoutingCase{"front_on_a_canvas_sorted_below",
                    [](OverlapTest& t, Button& f) {
                      Canvas* low = t.make_canvas("Low", -1);
                      // Passing false keeps the local placement, so the button lies over the same
                      // point on the new canvas and only the drawing order differs.
                      f.transform().set_parent(&low->transform(), false);
                    },
                    {"Back"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickRoutingTest, AlphaZeroOnAnAncestorHidesTheWholeBranch) {
  GameObject& panel = make_element("Panel", canvas->game_object(), {})->game_object();
  // Passing true keeps the button where it is on the screen, so the click still falls on it and
  // only the group's alpha can send the click to Back. The group sits on the panel, which shows
  // that alpha is inherited from a parent.
  front->transform().set_parent(&panel.transform(), true);
  group_on(panel)->set_alpha(0);
  click_at({1000, 500});
  EXPECT_EQ(Trail::entries(), std::vector<std::string>{"Back"});
}

TEST_F(ClickRoutingTest, ReleasingElsewhereIsNoClick) {
  in.mouse_down({1100, 500});  // only the front button is here
  // This frame lets the press be handled on its own, before the pointer moves off to a point that
  // neither button covers.
  frame();
  in.mouse_move({500, 900});
  in.mouse_up({500, 900});
  frame();
  EXPECT_TRUE(Trail::entries().empty());
  const EventSystem::Release* release = ui.events().last_release(kMousePointer);
  // An ASSERT, because the lines below read through the pointer.
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(release->pressed_on.get(), &front->game_object());
  EXPECT_FALSE(release->clicked);
}

TEST_F(ClickRoutingTest, ClickOnAChildGraphicReachesTheButtonAbove) {
  // The icon has an image but no click handler, so the click has to climb to its parent. Both
  // anchors are moved to the middle of the button, and the click goes to the centre the layout
  // reports.
  Image* icon = make_image("Icon", front->game_object(), {0, 0}, 20);
  icon->get_component<RectTransform>()->set_anchor_min({0.5f, 0.5f});
  icon->get_component<RectTransform>()->set_anchor_max({0.5f, 0.5f});
  click_at(icon->get_component<RectTransform>()->screen_center());
  EXPECT_EQ(Trail::entries(), std::vector<std::string>{"Front"});
}

TEST_F(ClickRoutingTest, ListenersRunInOrderAndAFailingOneDoesNotStopTheRest) {
  // The list now holds the listener from make_button, this empty one and "second", in that order.
  // The trail must show the first and the last, with one warning between them.
  front->on_click_listeners.push_back({});  // no target: logged, the next one still runs
  front->on_click_listeners.push_back(note_binding(*journal, "second"));
  click_at({1100, 500});
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"Front", "second"}));
  EXPECT_EQ(logged(LogLevel::kWarning, "missing"), 1);
}

// Records what the event system delivers to a scene object picked beside the UI.
class PickedPiece : public Component, public PointerClickHandler {
 public:
  // This is a hook of Component itself, while on_click comes from the handler interface. A scene
  // object can therefore take the press without taking clicks, as PressedPiece does further down.
  void on_pointer_down() override { Trail::add("pointer down"); }
  void on_click(const PointerEvent& e) override {
    Trail::add(e.over_ui ? "click over ui" : "click on the scene");
  }
};

TEST_F(ClickRoutingTest, PressBesideTheUiGoesToTheWorldPicker) {
  GameObject* piece = engine.create_object("Piece");
  piece->add_component<PickedPiece>();
  std::vector<Vec2> asked;
  // The picker notes every point it is asked about and answers with the piece only left of x =
  // 400. So (100, 100) finds the piece and (700, 100) finds nothing.
  ui.events().set_world_picker([&](Engine&, Vec2 point) {
    asked.push_back(point);
    return point.x < 400 ? piece : nullptr;
  });

  click_at({1000, 500});  // on a button: the scene is not asked
  EXPECT_TRUE(asked.empty());

  // The click on the button left its name in the trail, which would otherwise mix with the entries
  // of the scene object.
  Trail::clear();
  click_at({100, 100});
  EXPECT_EQ(asked, (std::vector<Vec2>{{100, 100}, {100, 100}}));  // press and release
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"pointer down", "click on the scene"}));

  Trail::clear();
  click_at({700, 100});  // nothing there: nothing happens
  EXPECT_TRUE(Trail::entries().empty());
}

// A ring of a puzzle takes the press itself and has no click handler: the click still did
// something, and the record says who took it.
class PressedPiece : public Component {
 public:
  void on_pointer_down() override { Trail::add("pointer down"); }
};

TEST_F(ClickRoutingTest, APressTakenByASceneComponentIsNotReportedAsDoingNothing) {
  GameObject* ring = engine.create_object("Ring");
  ring->add_component<PressedPiece>();
  GameObject* crate = engine.create_object("Crate");
  // This picker always returns an object, the ring left of x = 400 and the crate elsewhere, so
  // both clicks reach something and differ only in whether it reacts.
  ui.events().set_world_picker([&](Engine&, Vec2 point) { return point.x < 400 ? ring : crate; });

  Trail::clear();
  click_at({100, 100});
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"pointer down"}));
  const ClickOutcome taken = describe_click(ui.events().last_release(kMousePointer), {100, 100});
  EXPECT_TRUE(taken.handler_ran);
  // The receiver is the component that took the press, not the object it sits on; the text names
  // the object.
  EXPECT_EQ(taken.receiver, ring->get_component<PressedPiece>());
  EXPECT_EQ(taken.text, "pressed the scene object 'Ring'");

  click_at({700, 100});  // a scene object that takes nothing
  const ClickOutcome missed = describe_click(ui.events().last_release(kMousePointer), {700, 100});
  EXPECT_FALSE(missed.handler_ran);
  EXPECT_EQ(missed.text,
            "the pointer at (700, 100) reached the scene object 'Crate', which takes "
            "no clicks");
}

}  // namespace
}  // namespace gallows::testing
