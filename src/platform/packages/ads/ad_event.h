#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace gallows::ads {

// An SDK event that any number of handlers may listen to (the shared rewarded-video
// object has one listener per ad component). Handlers are called in the order they were
// added; one that throws is logged and the others still run.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void add(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  size_t handler_count() const { return handlers_.size(); }

  void raise(const char* name, Args... args) const {
    // A handler may attach more handlers; they hear the next event, not this one.
    const std::vector<Handler> listeners = handlers_;
    for (const Handler& handler : listeners) {
      try {
        handler(args...);
      } catch (const std::exception& e) {
        log::error("a handler of the ad event {} failed: {}", name, e.what());
      } catch (...) {
        log::error("a handler of the ad event {} failed", name);
      }
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace gallows::ads
