/*
 * Checks that registered types can be read, written and called by name with JSON values.
 * CoreSample registers fields of many kinds, a property and two actions; the fixture looks up its
 * type information once and goes through it to a live component, with a resolver that turns object
 * paths into references. Values that do not fit must raise an error that gives the reason. The
 * last test copies a template and checks that fields come along and that references within it are
 * redirected to the copy.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/data/live_resolver.h"
#include "platform/data/type_builder.h"

namespace gallows::testing {

enum class CoreMood { kCalm, kAlert, kChasing };

}  // namespace gallows::testing

// Stands outside the test namespace because a specialization belongs to the template's own
// namespace or one around it, and comes before the registration, which is the first to use the
// enum as a field.
template <>
struct gallows::EnumNames<gallows::testing::CoreMood> {
  // Listed in the order of the enumerators: kChasing has the value 2, and "Chasing" is at index 2.
  static inline const std::vector<std::string> names{"Calm", "Alert", "Chasing"};
};

namespace gallows::testing {

class CoreSample : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool armed = false;
  std::string label;
  Color tint;
  Vec2 size{0, 0};
  Vec3 offset{0, 0, 0};
  CoreMood mood = CoreMood::kCalm;
  Ref<GameObject> target;
  Ref<CoreSample> partner;
  List<int> steps;
  List<Ref<GameObject>> waypoints;
  // Not registered as a field; Greet fills it, so a test can see that a call arrived and with
  // which arguments.
  std::vector<std::string> calls;

  float fill() const { return fill_; }
  // Clamps to the range 0 to 1, so 1.7 is stored as 1 and -3 as 0. A test that reads those limits
  // back knows that the write went through here and not straight to the member.
  void set_fill(float v) { fill_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  void Greet(int times, std::string who) { calls.push_back(std::to_string(times) + who); }
  void Aim(Ref<GameObject> at) { target = at; }

 private:
  float fill_ = 0;
};

// Has only static members, so its fields are read and written without an instance.
struct CoreShared {
  static inline int counter = 0;
  static inline float level = 0;
};

// These strings are the names that JSON and lookups use. They need not match the C++ names:
// "fillAmount" stands for a getter and setter pair over a private member.
GALLOWS_REGISTER(CoreSample) {
  type.field("count", &CoreSample::count)
      .field("speed", &CoreSample::speed)
      .field("armed", &CoreSample::armed)
      .field("label", &CoreSample::label)
      .field("tint", &CoreSample::tint)
      .field("size", &CoreSample::size)
      .field("offset", &CoreSample::offset)
      .field("mood", &CoreSample::mood)
      .field("target", &CoreSample::target)
      .field("partner", &CoreSample::partner)
      .field("steps", &CoreSample::steps)
      .field("waypoints", &CoreSample::waypoints)
      .property("fillAmount", &CoreSample::fill, &CoreSample::set_fill)
      .action("Greet", &CoreSample::Greet)
      .action("Aim", &CoreSample::Aim);
}

GALLOWS_REGISTER_HOLDER(CoreShared) {
  type.field("counter", &CoreShared::counter).field("level", &CoreShared::level);
}

namespace {

class RegistryTest : public EngineTest {
 protected:
  // Member order matters here: the component is added to the object initialized just before it.
  const TypeInfo& info = *Registry::instance().find("CoreSample");
  LiveRefResolver resolver{engine};
  GameObject* object = engine.create_object("Holder");
  CoreSample* sample = object->add_component<CoreSample>();

  void set(const char* field, const Value& v) { info.field(field)->set(sample, v, resolver); }
  Value get(const char* field) { return info.field(field)->get(sample); }
};

TEST_F(RegistryTest, EveryFieldKindRoundTripsThroughItsJsonValue) {
  GameObject* other = engine.create_object("Other");
  auto* other_sample = other->add_component<CoreSample>();
  // The fractions are ones that a float holds exactly, such as 1.5 and 0.25, so a value that
  // passes through a float member still compares equal to the original.
  const std::vector<std::pair<const char*, Value>> cases = {
      {"count", 3},
      {"speed", 1.5},
      {"armed", true},
      {"label", "cell"},
      {"tint", Value::array({0.0, 0.5, 1.0, 1.0})},
      {"size", Value::array({2.0, 3.0})},
      {"offset", Value::array({1.0, -2.0, 0.25})},
      {"mood", "Chasing"},
      {"steps", Value::array({4, 5})},
  };
  for (const auto& [field, value] : cases) {
    set(field, value);
    EXPECT_EQ(get(field), value) << field;
  }
  set("target", "Other");
  EXPECT_EQ(sample->target.get(), other);
  // References are not symmetric: they are written as a path but read back as an object with the
  // path and both active states.
  EXPECT_EQ(get("target"), (Value{{"path", "Other"}, {"active", true}, {"inHierarchy", true}}));
  set("partner", "Other");
  // The same kind of path, given to a component reference, yields that object's component of the
  // field's type.
  EXPECT_EQ(sample->partner.get(), other_sample);
  set("waypoints", Value::array({"Other", "Holder", nullptr}));
  // The null entry keeps its place as an empty reference and is not dropped from the list.
  EXPECT_EQ(sample->waypoints.size(), 3);
  EXPECT_EQ(sample->waypoints[1].get(), object);
  set("tint", "#FF000080");
  // The fourth pair of digits is the alpha: 80 in hexadecimal is 128, out of 255.
  EXPECT_NEAR(sample->tint.a, 128.0f / 255.0f, 1e-6);
  // This and "gameObject" can be read although CoreSample's own registration does not list them.
  EXPECT_EQ(get("enabled"), true);
  EXPECT_EQ(get("gameObject")["path"], "Holder");
}

TEST_F(RegistryTest, ValuesThatDoNotFitAreRefusedWithTheReason) {
  struct Case {
    const char* field;
    Value value;
    const char* reason;
  };
  // Near misses are refused and not converted: 2.5 is not cut to 2, and 1 does not pass for true.
  // For a list, the reason starts with the index of the bad element.
  const std::vector<Case> cases = {
      {"count", "three", "expected an integer"},
      {"count", 2.5, "expected an integer"},
      {"armed", 1, "expected true or false"},
      {"offset", Value::array({1, 2}), "expected [x, y, z]"},
      {"mood", "Sleepy", "not one of the enum's names"},
      {"target", "Nowhere", "no object at 'Nowhere'"},
      {"partner", "Holder/..", "no object"},
      {"steps", Value::array({1, "x"}), "[1]: expected an integer"},
      {"tint", "#12", "expected a colour"},
  };
  for (const auto& c : cases) {
    try {
      set(c.field, c.value);
      // Reached only when the value was accepted, since a refusal leaves the block by exception.
      ADD_FAILURE() << c.field << " accepted " << c.value.dump();
    } catch (const BindingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // Two of the cases tried to write this field, and neither left a trace.
  EXPECT_EQ(sample->count, 0);
  // The owning object can be read through the registry but not replaced.
  EXPECT_THROW(info.field("gameObject")->set(sample, "Other", resolver), BindingError);
}

TEST_F(RegistryTest, PropertiesGoThroughTheirSetters) {
  set("fillAmount", 1.7);
  EXPECT_EQ(get("fillAmount"), 1.0);
  set("fillAmount", -3);
  EXPECT_EQ(get("fillAmount"), 0.0);
}

TEST_F(RegistryTest, ActionsDecodeTypedArgumentsAndRefuseWrongOnes) {
  const ActionInfo* greet = info.action("Greet");
  ASSERT_NE(greet, nullptr);
  ASSERT_EQ(greet->arguments.size(), 2u);
  EXPECT_EQ(greet->arguments[0], FieldKind::kInt);
  greet->call(sample, {2, "guards"}, resolver);
  EXPECT_EQ(sample->calls, std::vector<std::string>({"2guards"}));
  // Both a missing argument and one of the wrong type are refused; the text "2" does not become a
  // number.
  EXPECT_THROW(greet->call(sample, {2}, resolver), BindingError);
  EXPECT_THROW(greet->call(sample, {"2", "guards"}, resolver), BindingError);
  info.action("Aim")->call(sample, {"Holder"}, resolver);
  EXPECT_EQ(sample->target.get(), object);
  // An unknown name gives null and does not throw, so callers have to test the result.
  EXPECT_EQ(info.action("Missing"), nullptr);
}

TEST_F(RegistryTest, StaticHoldersExposeTheirFields) {
  const TypeInfo* holder = Registry::instance().find_holder("CoreShared");
  ASSERT_NE(holder, nullptr);
  // Static fields belong to no object, so null is passed where a component would go.
  holder->field("counter")->set(nullptr, 8, resolver);
  EXPECT_EQ(CoreShared::counter, 8);
  CoreShared::level = 0.5f;
  EXPECT_EQ(holder->field("level")->get(nullptr), 0.5);
  EXPECT_EQ(Registry::instance().find("CoreShared"), nullptr);  // not a component type
}

TEST_F(RegistryTest, CopiesOfATemplateCarryFieldsAndPointInsideTheCopy) {
  GameObject* outside = engine.create_object("Outside");
  GameObject* eye = engine.create_object("Eye", &object->transform());
  sample->count = 7;
  sample->target = eye;  // inside the template: follows the copy
  sample->waypoints = List<Ref<GameObject>>{Ref<GameObject>(outside)};  // outside: kept
  sample->partner = sample;  // itself: the copy points at itself
  // The switched-off state is part of what the copy must take over.
  sample->set_enabled(false);
  GameObject* copy = engine.instantiate(*object, {0, 0, 0}, Quat(1, 0, 0, 0));
  auto* copied = copy->get_component<CoreSample>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 7);
  EXPECT_FALSE(copied->enabled());
  // The copy's first child is its own Eye, so the reference was redirected and no longer names the
  // template's.
  EXPECT_EQ(copied->target.get(), &copy->transform().child(0).game_object());
  EXPECT_EQ(copied->waypoints[0].get(), outside);
  EXPECT_EQ(copied->partner.get(), copied);
}

}  // namespace
}  // namespace gallows::testing
