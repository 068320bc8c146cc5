#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace gallows::dialogue {

// An event of a talk that components listen to. A listener belongs to a component: once
// that component is destroyed it is no longer called, and a listener that fails is logged
// against its component without stopping the others.
template <class... Args>
class TalkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  explicit TalkEvent(std::string name) : name_(std::move(name)) {}

  void add_listener(Component& owner, Listener listener) {
    listeners_.push_back({Ref<Component>(&owner), std::move(listener)});
  }
  void remove_listeners(const Component& owner) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.owner.get() == &owner; });
  }
  size_t listener_count() const {
    size_t n = 0;
    for (const Entry& e : listeners_)
      if (e.owner.get()) ++n;
    return n;
  }

  void raise(Args... args) {
    std::erase_if(listeners_, [](const Entry& e) { return !e.owner.get(); });
    // Listeners may add or remove listeners while they are called.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      Component* owner = entry.owner.get();
      if (!owner || owner->being_destroyed()) continue;
      owner->game_object().engine().guarded(*owner, name_, [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Ref<Component> owner;
    Listener listener;
  };
  std::string name_;
  std::vector<Entry> listeners_;
};

}  // namespace gallows::dialogue
