// The HUD's buttons show their sprites as pictograms, drawn offscreen as the screenshots
// are: a known sprite puts ink inside its image and moves the label off it, the two states
// of a button look different, and a name with no pictogram leaves the plain colour.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/front/offscreen/offscreen_renderer.h"
#include "app/front/render/ui_icons.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gallows::front {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const std::filesystem::path kFixture = GALLOWS_TEST_FIXTURES "/front/icon_fixture.json";

// Pixel boxes (y down, end exclusive) of the fixture's buttons at 640 x 360.
struct Box {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
constexpr Box kWide{64, 144, 224, 216};
constexpr Box kNarrow{448, 108, 576, 252};
constexpr int kPlain[3] = {56, 61, 71};  // the buttons' colour, 0.22 0.24 0.28
constexpr int kBackground[3] = {26, 26, 26};

bool near(const std::array<uint8_t, 4>& p, const int (&want)[3], int tolerance = 6) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - want[i]) > tolerance) return false;
  return true;
}

// Where two frames differ inside a box, and its bounding box.
struct Difference {
  int count = 0;
  Box bounds{1 << 20, 1 << 20, -1, -1};
};
Difference difference(const RgbaImage& a, const RgbaImage& b, const Box& box) {
  Difference d;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const auto p = a.at(x, y), q = b.at(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 30) continue;
      ++d.count;
      d.bounds = {std::min(d.bounds.x0, x), std::min(d.bounds.y0, y), std::max(d.bounds.x1, x + 1),
                  std::max(d.bounds.y1, y + 1)};
    }
  return d;
}

int off_colour(const RgbaImage& frame, const Box& box, const int (&colour)[3]) {
  int count = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (!near(frame.at(x, y), colour)) ++count;
  return count;
}

class UiIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
    renderer_ = OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
    ASSERT_NE(renderer_, nullptr) << "Mesa's offscreen renderer is needed for these tests";
    set_screen_size(*engine_, kWidth, kHeight);
    ASSERT_TRUE(engine_->scenes().load(kFixture.string()));
    engine_->frame(1.0f / 60);
  }
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
  }

  // The frame with `button` showing `sprite` and `label`; the other button shows nothing.
  RgbaImage show(const std::string& button, const std::string& sprite, const std::string& label) {
    for (const char* name : {"Wide", "Narrow"}) {
      const bool it = button == name;
      engine_->find(std::string("Canvas/") + name)->get_component<Image>()->sprite =
          it ? sprite : "";
      engine_->find(std::string("Canvas/") + name + "/Label")->get_component<Text>()->text =
          it ? label : "";
    }
    return renderer_->render(*engine_, kWidth, kHeight);
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(UiIcons, KnownSpritesDrawInsideTheirImageAndUnknownOnesStayPlain) {
  struct Case {
    const char* sprite;
    bool pictogram;
  };
  const Case cases[] = {{"crouch_stand", true}, {"crouch_sit", true}, {"lock_on", true},
                        {"lock_off", true},     {"", false},          {"no_such_sprite", false}};
  const Box around{kWide.x0 - 6, kWide.y0 - 6, kWide.x1 + 6, kWide.y1 + 6};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    log::clear_capture();
    const RgbaImage frame = show("Wide", c.sprite, "");
    const int ink = off_colour(frame, kWide, kPlain);
    if (c.pictogram) {
      EXPECT_GT(ink, 300) << "the pictogram shows";
      EXPECT_LT(ink, (kWide.x1 - kWide.x0) * (kWide.y1 - kWide.y0) / 4) << "and is not a block";
    } else {
      EXPECT_EQ(ink, 0) << "the plain colour";
      EXPECT_TRUE(log::capture().empty()) << "an unknown sprite is not worth a line per frame";
    }
    // Nothing spills out of the image: the frame round it is the background.
    const int spilt =
        off_colour(frame, around, kBackground) - off_colour(frame, kWide, kBackground);
    EXPECT_EQ(spilt, 0);
  }
}

TEST_F(UiIcons, EachButtonsTwoStatesLookDifferent) {
  const std::pair<const char*, const char*> states[] = {{"crouch_stand", "crouch_sit"},
                                                        {"lock_on", "lock_off"}};
  for (const auto& [one, other] : states) {
    SCOPED_TRACE(one);
    for (const char* button : {"Wide", "Narrow"}) {
      const Box& box = std::string(button) == "Wide" ? kWide : kNarrow;
      const RgbaImage a = show(button, one, "Crouch");
      const RgbaImage b = show(button, other, "Crouch");
      EXPECT_GT(difference(a, b, box).count, 100) << button;
    }
  }
}

TEST_F(UiIcons, TheLabelKeepsClearOfThePictogram) {
  for (const char* button : {"Wide", "Narrow"}) {
    SCOPED_TRACE(button);
    const Box& box = std::string(button) == "Wide" ? kWide : kNarrow;
    const RgbaImage plain = show(button, "", "");
    const RgbaImage icon = show(button, "crouch_stand", "");
    const RgbaImage both = show(button, "crouch_stand", "Crouch");
    const Difference pictogram = difference(plain, icon, box);
    const Difference label = difference(icon, both, box);
    ASSERT_GT(pictogram.count, 0);
    ASSERT_GT(label.count, 100) << "the label still shows";
    const Box& p = pictogram.bounds;
    const Box& l = label.bounds;
    const bool apart = l.x0 >= p.x1 || l.x1 <= p.x0 || l.y0 >= p.y1 || l.y1 <= p.y0;
    EXPECT_TRUE(apart) << "pictogram [" << p.x0 << "," << p.y0 << " - " << p.x1 << "," << p.y1
                       << "], label [" << l.x0 << "," << l.y0 << " - " << l.x1 << "," << l.y1
                       << "]";
  }
}

// The day's HUD and the front end agree on the sprite names, and the buttons show the
// player's first state (on his feet, locked on to no one) before anything changes it.
TEST(UiIconsInTheGame, EverySpriteTheHudSetsHasAPictogramAndTheButtonsStartOnOne) {
  Engine engine(EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""});
  set_screen_size(engine, kWidth, kHeight);
  ASSERT_TRUE(engine.scenes().load(GALLOWS_SOURCE_DIR "/assets/scenes/GamePlay1.json"));
  engine.frame(1.0f / 60);
  const Guimanager* gui = Guimanager::instance.get();
  ASSERT_NE(gui, nullptr);
  for (const std::string* sprite : {&gui->Stand, &gui->Sit, &gui->LockOnSprite, &gui->UnlockSprite})
    EXPECT_NE(pictogram_for(*sprite), nullptr) << "'" << *sprite << "'";
  ASSERT_NE(gui->Crounch.get(), nullptr);
  ASSERT_NE(gui->LockOnImage.get(), nullptr);
  EXPECT_EQ(gui->Crounch->sprite, gui->Stand);
  EXPECT_EQ(gui->LockOnImage->sprite, gui->LockOnSprite);
}

}  // namespace
}  // namespace gallows::front
