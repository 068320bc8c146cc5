#pragma once

// Turns the pairs found touching after each physics step into enter / stay / leave
// changes, and hands those to the components of both objects. Shared by the 3D and the
// 2D world. Internal to the physics module.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace gallows::physics_detail {

// One touching pair. `first` is delivered first; (low, high) are the two colliders' join
// serials, which identify the pair and order the deliveries.
template <class C>
struct ContactPair {
  C* first = nullptr;
  C* second = nullptr;
  uint64_t low = 0;
  uint64_t high = 0;

  ContactPair() = default;
  // A trigger is delivered before what entered it; otherwise the earlier joined collider.
  ContactPair(C* a, uint64_t serial_a, bool trigger_a, C* b, uint64_t serial_b, bool trigger_b) {
    const bool a_first = trigger_a != trigger_b ? trigger_a : serial_a < serial_b;
    first = a_first ? a : b;
    second = a_first ? b : a;
    low = std::min(serial_a, serial_b);
    high = std::max(serial_a, serial_b);
  }
  bool same(const ContactPair& other) const { return low == other.low && high == other.high; }
  bool before(const ContactPair& other) const {
    return low != other.low ? low < other.low : high < other.high;
  }
  bool involves(const C* c) const { return first == c || second == c; }
};

template <class C>
struct PairChanges {
  std::vector<ContactPair<C>> left;
  std::vector<ContactPair<C>> entered;
  std::vector<ContactPair<C>> stayed;
};

template <class C>
class ContactTracker {
 public:
  // Room for the pairs a level's first changes bring, so the first time something leaves
  // or enters a trigger in play (a guard stepping off a path) does not allocate mid-game.
  static constexpr size_t kReservedChanges = 64;
  ContactTracker() {
    changes_.left.reserve(kReservedChanges);
    changes_.entered.reserve(kReservedChanges);
    changes_.stayed.reserve(kReservedChanges);
  }

  // `current` (any order, duplicates allowed) becomes the tracked set; it is handed back
  // empty, holding the storage of the set before, for the next step to fill. A pair that
  // is gone yields a leave only if both its colliders still take part. The changes stay
  // valid until the next update (a steady step allocates nothing).
  const PairChanges<C>& update(std::vector<ContactPair<C>>& current) {
    auto order = [](const ContactPair<C>& a, const ContactPair<C>& b) { return a.before(b); };
    auto equal = [](const ContactPair<C>& a, const ContactPair<C>& b) { return a.same(b); };
    std::sort(current.begin(), current.end(), order);
    current.erase(std::unique(current.begin(), current.end(), equal), current.end());
    PairChanges<C>& changes = changes_;
    changes.left.clear();
    changes.entered.clear();
    changes.stayed.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < previous_.size() || j < current.size()) {
      if (j == current.size() || (i < previous_.size() && previous_[i].before(current[j]))) {
        const ContactPair<C>& gone = previous_[i++];
        if (gone.first->taking_part() && gone.second->taking_part()) changes.left.push_back(gone);
      } else if (i == previous_.size() || current[j].before(previous_[i])) {
        changes.entered.push_back(current[j++]);
      } else {
        changes.stayed.push_back(current[j++]);
        ++i;
      }
    }
    previous_.swap(current);
    current.clear();
    return changes;
  }

  // A collider that stops taking part leaves silently.
  void forget(const C* collider) {
    std::erase_if(previous_, [collider](const ContactPair<C>& p) { return p.involves(collider); });
  }

  const std::vector<ContactPair<C>>& pairs() const { return previous_; }

 private:
  std::vector<ContactPair<C>> previous_;  // sorted by (low, high)
  PairChanges<C> changes_;
};

// Calls `hook` on every component of both objects that overrides it (disabled ones
// included), the first collider's object first, each with the other collider. A hook
// that switches either collider off stops the rest of the pair's calls.
template <class C, class Hook>
void deliver_pairs(const std::vector<ContactPair<C>>& pairs, uint32_t bit, std::string_view name,
                   Hook hook) {
  for (const ContactPair<C>& pair : pairs) {
    C* a = pair.first;
    C* b = pair.second;
    auto both = [a, b] { return a->taking_part() && b->taking_part(); };
    if (!both()) continue;
    Engine& engine = a->game_object().engine();
    engine.deliver_event(a->game_object(), bit, name, [&](Component& c) {
      if (both()) (c.*hook)(*b);
    });
    if (!both()) continue;
    engine.deliver_event(b->game_object(), bit, name, [&](Component& c) {
      if (both()) (c.*hook)(*a);
    });
  }
}

}  // namespace gallows::physics_detail
