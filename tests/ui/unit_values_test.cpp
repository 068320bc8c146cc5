/*
 * Checks that UI values meant as fractions, such as fill amount, slider value and alpha, stay
 * between 0 and 1. Out-of-range numbers are written by field name through the type registry, and
 * NaN directly through the setters. The last test lets a component grow a bar frame by frame until
 * it is full.
 */
#include <cmath>
#include <limits>

#include "platform/data/live_resolver.h"
#include "platform/data/registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

class UnitValuesTest : public UiTest {
 protected:
  // Writes and reads a field by name, as scene files and scenarios do.
  void write(Component& c, const std::string& field, const Value& v) {
    LiveRefResolver resolver(engine);
    c.type().field(field)->set(&c, v, resolver);
  }
  Value read(Component& c, const std::string& field) { return c.type().field(field)->get(&c); }
};

TEST_F(UnitValuesTest, EveryWriteIsClampedToZeroOne) {
  GameObject* object = engine.create_object("Controls");
  // The elements of a braced list are evaluated left to right, so the Scrollbar already exists
  // when get_component looks it up for "size".
  std::vector<std::pair<Component*, std::string>> fields{
      {object->add_component<Image>(), "fillAmount"},  {object->add_component<Slider>(), "value"},
      {object->add_component<Scrollbar>(), "value"},   {object->get_component<Scrollbar>(), "size"},
      {object->add_component<CanvasGroup>(), "alpha"},
  };
  // 0.25 and the two limits are exact in binary floating point, so the results can be compared
  // without a tolerance.
  const std::vector<std::pair<double, double>> writes{
      {1.2, 1.0}, {-0.5, 0.0}, {0.25, 0.25}, {1.0, 1.0}, {1e30, 1.0}};
  for (auto& [component, field] : fields) {
    for (auto [written, expected] : writes) {
      write(*component, field, written);
      EXPECT_EQ(read(*component, field).get<double>(), expected)
          << component->type_name() << "." << field << " written " << written;
    }
  }
}

TEST_F(UnitValuesTest, NotANumberReadsZero) {
  GameObject* object = engine.create_object("Bar");
  Image* image = object->add_component<Image>();
  // NaN compares false with every bound, so a range check alone may let it through.
  image->set_fill_amount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image->fill_amount(), 0.0f);
  CanvasGroup* group = object->add_component<CanvasGroup>();
  group->set_alpha(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(group->alpha(), 0.0f);
}

// Fills its image by 0.2 per second of game time, without looking at the current value.
class FillingBar : public Component {
 public:
  void update() override {
    Image* image = get_component<Image>();
    image->set_fill_amount(image->fill_amount() + 0.2f * game_time().delta_time);
  }
};

TEST_F(UnitValuesTest, ABarGrowingByAFifthPerSecondReadsExactlyOneOnceFull) {
  GameObject* object = engine.create_object("AccessGranted");
  object->add_component<Image>()->set_fill_amount(0);
  object->add_component<FillingBar>();
  // Six seconds at 0.2 per second would add up to 1.2. The bar fills after about 300 of the 360
  // frames, and the remaining ones push against the limit, which removes any rounding error from
  // the sum.
  for (int i = 0; i < 6 * 60; ++i) frame();
  EXPECT_EQ(object->get_component<Image>()->fill_amount(), 1.0f);
}

}  // namespace
}  // namespace gallows::testing
