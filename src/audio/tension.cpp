/*
 * Keeps a list of guards that have entered a chase or an attack and answers whether one of them is
 * still at it. The guard hook only adds to the list; guards_chasing() removes stale entries
 * whenever it is asked.
 */
#include "audio/tension.h"

#include <algorithm>
#include <vector>

#include "platform/core/ref.h"
#include "platform/packages/character/guard_ai.h"

namespace game::tension {
namespace {

using gallows::GuardAI;
using gallows::GuardState;

bool chasing(const GuardAI& guard) {
  return guard.is_active_and_enabled() &&
         (guard.state() == GuardState::kChase || guard.state() == GuardState::kAttack);
}

std::vector<gallows::Ref<GuardAI>>& chasers() {
  static std::vector<gallows::Ref<GuardAI>> list = [] {
    std::vector<gallows::Ref<GuardAI>> reserved;
    reserved.reserve(16);
    return reserved;
  }();
  return list;
}

// A guard moving between chase and attack is reported again, so one already listed is skipped.
void on_state_entered(GuardAI& guard, GuardState state) {
  if (state != GuardState::kChase && state != GuardState::kAttack) return;
  auto& list = chasers();
  for (const auto& known : list)
    if (known.get() == &guard) return;
  list.emplace_back(&guard);
}

// Installed during static initialisation, before a scene can run. The hook is a single slot, so
// another assignment to it would cut this list off.
[[maybe_unused]] const bool hooked = [] {
  GuardAI::hooks.state_entered = on_state_entered;
  return true;
}();

}  // namespace

bool guards_chasing() {
  auto& list = chasers();
  // A guard dropped here returns only when the hook next reports it entering one of the two
  // states.
  std::erase_if(list, [](const gallows::Ref<GuardAI>& guard) {
    const GuardAI* g = guard.get();
    return !g || !chasing(*g);
  });
  return !list.empty();
}

}  // namespace game::tension
