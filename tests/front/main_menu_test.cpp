// The game's main menu drawn offscreen: its panel, buttons and a button label show where
// the layout puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/front/offscreen/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace gallows::front {
namespace {

// Loads the MainMenu scene, presses through to the menu panel and compares the rendered pixels
// with the rectangles and colours that the elements themselves report. The fixture holds an engine
// and an offscreen renderer; SetUp sizes the screen, loads the scene and runs a few frames before
// the test body looks anything up. box_of turns a layout rectangle into pixel bounds, and shows
// and bright_pixels read the frame inside or just outside them.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class MainMenuFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
    renderer_ = OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
    ASSERT_NE(renderer_, nullptr);
    // The same size is later given to render, so the rectangles from box_of and the pixels of the
    // frame share one scale.
    set_screen_size(*engine_, kWidth, kHeight);
    ASSERT_TRUE(engine_->scenes().load("MainMenu"));
    run(5);
  }
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(1.0f / 60);
  }
  GameObject* object(const char* path) {
    GameObject* found = engine_->find(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function that returns void. A
    // null still goes back, so callers check it before use.
    EXPECT_NE(found, nullptr) << path << " is not shown";
    return found;
  }
  // The element's rectangle in image pixels (y down), shrunk by `inset` pixels.
  struct Box {
    int x0, y0, x1, y1;
  };
  Box box_of(GameObject& element, int inset = 0) {
    // Screen rectangles have y up and images y down, so the top row comes from max.y. Low edges
    // round up and high edges down, which keeps partly covered pixels out: y from 100.4 to 200.7
    // gives rows 160 to 259. A negative inset grows the box.
    const ScreenRect r = element.get_component<RectTransform>()->screen_rect();
    return {static_cast<int>(std::ceil(r.min.x)) + inset,
            kHeight - static_cast<int>(r.max.y) + inset, static_cast<int>(r.max.x) - inset,
            kHeight - static_cast<int>(std::ceil(r.min.y)) - inset};
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

::testing::AssertionResult shows(const RgbaImage& frame, int x, int y, const Color& c,
                                 int tolerance) {
  const auto p = frame.at(x, y);
  // Colour channels run from 0 to 1 and are scaled to bytes, so 0.22 becomes 56. Alpha is left out
  // of the comparison.
  const int want[3] = {static_cast<int>(std::lround(c.r * 255)),
                       static_cast<int>(std::lround(c.g * 255)),
                       static_cast<int>(std::lround(c.b * 255))};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[static_cast<size_t>(i)] - want[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is (" << int{p[0]} << ", " << int{p[1]} << ", "
             << int{p[2]} << "), want (" << want[0] << ", " << want[1] << ", " << want[2] << ")";
  return ::testing::AssertionSuccess();
}

int bright_pixels(const RgbaImage& frame, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (frame.at(x, y)[0] > 200 && frame.at(x, y)[1] > 200) ++count;
  return count;
}

TEST_F(MainMenuFrame, ShowsThePanelTheButtonsAndTheirLabels) {
  // From the opening panel on to the menu, as a player's first tap does.
  GameObject* next = object("Canvas/OpeningPanel/ContinueButton");
  ASSERT_NE(next, nullptr);
  next->get_component<Button>()->press();
  run(5);
  const RgbaImage frame = renderer_->render(*engine_, kWidth, kHeight);
  ASSERT_EQ(frame.width, kWidth);

  GameObject* panel_object = object("Canvas/MainMenuPanel");
  GameObject* play_object = object("Canvas/MainMenuPanel/PlayButton");
  GameObject* quit_object = object("Canvas/MainMenuPanel/QuitButton");
  ASSERT_TRUE(panel_object && play_object && quit_object);
  GameObject &panel = *panel_object, &play = *play_object, &quit = *quit_object;

  // The panel covers the screen: its colour (nearly opaque) shows beside the buttons.
  const Color panel_colour = panel.get_component<Image>()->color;
  const Box screen = box_of(panel, 2);
  // The tolerance is 24 here and 2 for the buttons, because shows ignores alpha and something
  // behind the panel may tint it.
  EXPECT_TRUE(shows(frame, screen.x0 + 10, kHeight / 2, panel_colour, 24)) << "panel, left";
  EXPECT_TRUE(shows(frame, screen.x1 - 10, kHeight / 2, panel_colour, 24)) << "panel, right";

  // Buttons in their own colours, at their corners.
  for (GameObject* button : {&play, &quit}) {
    const Box b = box_of(*button, 2);
    const Color c = button->get_component<Image>()->color;
    EXPECT_TRUE(shows(frame, b.x0, b.y0, c, 2)) << button->name() << " top-left";
    EXPECT_TRUE(shows(frame, b.x1, b.y1, c, 2)) << button->name() << " bottom-right";
    // Three pixels beyond the left edge at mid height: finding the button's colour there would
    // mean it is drawn wider than its layout.
    const Box outside = box_of(*button, -3);
    EXPECT_FALSE(shows(frame, outside.x0, (b.y0 + b.y1) / 2, c, 2))
        << button->name() << " ends there";
  }

  // The label "Play": light ink in the middle of the button, none along its ends.
  const Box b = box_of(play, 1);
  // For a width of 158, the middle check spans 39 columns either side of the centre and each end
  // check 26 columns.
  const int middle_x = (b.x0 + b.x1) / 2, width = b.x1 - b.x0;
  EXPECT_GT(bright_pixels(frame, middle_x - width / 4, b.y0, middle_x + width / 4, b.y1), 12)
      << "the label's letters";
  EXPECT_EQ(bright_pixels(frame, b.x0, b.y0, b.x0 + width / 6, b.y1), 0)
      << "left end of the button";
  EXPECT_EQ(bright_pixels(frame, b.x1 - width / 6, b.y0, b.x1, b.y1), 0)
      << "right end of the button";
}

}  // namespace
}  // namespace gallows::front
