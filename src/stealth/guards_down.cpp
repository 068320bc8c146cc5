/*
 * Gathers the kill logic of the listed guards at start, then polls it each frame until no guard is
 * left alive, and switches one object on.
 */
#include "stealth/guards_down.h"

#include "platform/core/log.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(GuardsDown) {
  type.field("Guards", &GuardsDown::Guards).field("Cleared", &GuardsDown::Cleared);
}

void GuardsDown::start() {
  kills_.clear();
  for (int i = 0; i < Guards.size(); ++i) {
    gallows::GameObject* guard = Guards[i].get();
    NewNeckBreakScript* kill = guard ? guard->get_component<NewNeckBreakScript>() : nullptr;
    // A guard that cannot be killed would hold the goal back for good: it is left out.
    if (!kill) {
      gallows::log::warn("GuardsDown on '{}': entry {} is no guard root; it is not waited for",
                         game_object().path(), i);
      continue;
    }
    kills_.emplace_back(kill);
  }
}

void GuardsDown::update() {
  if (cleared_) return;
  // The first living guard ends this frame's check. With no entry kept at start, the loop falls
  // through and the goal is met on the first update.
  for (const gallows::Ref<NewNeckBreakScript>& kill : kills_) {
    const NewNeckBreakScript* guard = kill.get();
    if (guard && !guard->Death) return;
  }
  cleared_ = true;
  if (gallows::GameObject* cleared = Cleared.get()) cleared->set_active(true);
}
