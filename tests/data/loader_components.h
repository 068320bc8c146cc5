#pragma once

#include <string>
#include <vector>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/data/action_binding.h"

namespace gallows::testing {

enum class LoaderMood { kCalm, kAlert, kHunting };

// A field of every kind the loader decodes, plus an action for bound calls.
class LoaderProbe : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool armed = false;
  std::string label;
  Color tint;
  Vec2 offset{0, 0};
  Vec3 spot{0, 0, 0};
  LoaderMood mood = LoaderMood::kCalm;
  Ref<GameObject> target;
  Ref<LoaderProbe> partner;
  List<int> counts;
  List<Ref<GameObject>> waypoints;
  List<ActionBinding> listeners;
  int hits = 0;

  void Hit(int amount) { hits += amount; }
  int level() const { return 7; }
};

class LoaderHealth : public Component {
 public:
  int max_health = 100;
  Ref<GameObject> owner;
  Ref<GameObject> weapon;
};

// Writes "object.hook" for awake, enable and start into a log that outlives it; awake
// also names the object its `peer` field points at, to show fields are set by then.
class LoaderLog : public Component {
 public:
  static std::vector<std::string>& entries() {
    static std::vector<std::string> log;
    return log;
  }
  Ref<GameObject> peer;

  void awake() override {
    GameObject* other = peer.get();
    add(other ? "awake(" + other->name() + ")" : "awake");
  }
  void on_enable() override { add("enable"); }
  void start() override { add("start"); }

 private:
  void add(const std::string& what) { entries().push_back(game_object().name() + "." + what); }
};

}  // namespace gallows::testing
