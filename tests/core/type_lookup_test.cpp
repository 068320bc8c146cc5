// Component look-up by type: own type, bases and interfaces, each answered the same way the
// first time and every later time (the answers are kept per concrete type).
#include "core/engine_fixture.h"

namespace gallows::testing {
namespace {

class Marker {
 public:
  virtual ~Marker() = default;
  int mark = 7;
};

class Plain : public Component {};
class Base : public Component {
 public:
  int value = 1;
};
class Derived : public Base {};
// The interface sits after Component, at an offset from the object's start.
class Marked : public Base, public Marker {
 public:
  double padding[3] = {0, 0, 0};
};

TEST(TypeLookup, FindsOwnTypesBasesAndInterfacesOnEveryAsk) {
  Engine engine{EngineOptions{}};
  GameObject* o = engine.create_object("Thing");
  Plain* plain = o->add_component<Plain>();
  Marked* marked = o->add_component<Marked>();
  Derived* derived = o->add_component<Derived>();
  for (int ask = 0; ask < 3; ++ask) {
    EXPECT_EQ(o->get_component<Plain>(), plain);
    EXPECT_EQ(o->get_component<Base>(), marked);  // the first Base on the object
    EXPECT_EQ(o->get_component<Derived>(), derived);
    Marker* marker = o->get_component<Marker>();
    ASSERT_EQ(marker, static_cast<Marker*>(marked));
    EXPECT_EQ(marker->mark, 7);
    EXPECT_EQ(o->get_component<Transform>(), &o->transform());
    EXPECT_EQ(o->get_components<Base>(), (std::vector<Base*>{marked, derived}));
    EXPECT_EQ(plain->get_component<Marked>(), marked);
  }
  GameObject* other = engine.create_object("Other");
  other->add_component<Plain>();
  EXPECT_EQ(other->get_component<Marker>(), nullptr);
  EXPECT_EQ(other->get_component<Base>(), nullptr);
}

TEST(TypeLookup, ComponentsBeingDestroyedAreNotFound) {
  Engine engine{EngineOptions{}};
  GameObject* o = engine.create_object("Thing");
  Derived* first = o->add_component<Derived>();
  Derived* second = o->add_component<Derived>();
  engine.destroy(first);
  EXPECT_EQ(o->get_component<Base>(), second);
}

class Extra : public Subsystem {};

TEST(TypeLookup, SubsystemsAddedLaterAreFound) {
  Engine engine{EngineOptions{}};
  EXPECT_EQ(engine.subsystem<Extra>(), nullptr);
  Extra& extra = engine.add_subsystem(std::make_unique<Extra>());
  EXPECT_EQ(engine.subsystem<Extra>(), &extra);
}

}  // namespace
}  // namespace gallows::testing
