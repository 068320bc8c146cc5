#pragma once

#include <vector>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "stealth/new_neck_break_script.h"

// The goal of a mission that asks for a set of guards taken down: once every guard of
// `Guards` (their roots) is dead, or gone (a dead guard's root is removed some seconds
// after his death), `Cleared` comes on, once. What the mission hands out for it (its
// finish, a hint) sits under `Cleared`.
class GuardsDown : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::GameObject>> Guards;
  gallows::Ref<gallows::GameObject> Cleared;

  void start() override;
  void update() override;

 private:
  std::vector<gallows::Ref<NewNeckBreakScript>> kills_;  // the guards' kill logic, at start
  bool cleared_ = false;
};
