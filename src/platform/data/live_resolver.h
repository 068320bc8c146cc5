#pragma once

#include "platform/data/registry.h"

namespace gallows {

class Engine;

// Resolves references against the live scenes: an object path (active or not) or null.
class LiveRefResolver : public RefResolver {
 public:
  explicit LiveRefResolver(Engine& engine) : engine_(engine) {}
  GameObject* resolve_object(const Value& reference) override;

 private:
  Engine& engine_;
};

}  // namespace gallows
