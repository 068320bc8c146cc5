/*
 * Turns a JSON reference into a live object by looking its path up in the engine; null gives
 * nullptr, and a path that finds nothing throws.
 */
#include "platform/data/live_resolver.h"

#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {

GameObject* LiveRefResolver::resolve_object(const Value& reference) {
  if (reference.is_null()) return nullptr;
  std::string path;
  if (reference.is_string()) {
    path = reference.get<std::string>();
  } else if (reference.is_object() && reference.contains("path") && reference["path"].is_string()) {
    // Other keys are ignored, so the value the `gameObject` field reads as is accepted here.
    path = reference["path"].get<std::string>();
  } else {
    throw BindingError("expected an object path or null, got " + json_excerpt(reference));
  }
  GameObject* object = engine_.find_path(path);
  if (!object) throw BindingError("there is no object at '" + path + "'");
  return object;
}

}  // namespace gallows
