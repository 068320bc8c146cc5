#pragma once

#include <functional>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace game::ads {

// An SDK event handler that calls a member of an ad component. It holds the component
// weakly: once the component is gone the event is ignored. A failure inside the member
// is logged as a failure of that handler, like any hook.
template <class T, class... Args>
std::function<void(Args...)> bind_handler(T* owner, const char* name, void (T::*member)(Args...)) {
  gallows::Ref<T> self = owner;
  return [self, name, member](Args... args) {
    T* target = self.get();
    if (!target || target->being_destroyed()) return;
    gallows::engine().guarded(*target, name, [&] { (target->*member)(args...); });
  };
}

}  // namespace game::ads
