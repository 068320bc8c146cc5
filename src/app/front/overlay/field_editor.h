#pragma once

#include <optional>

#include "platform/data/registry.h"
#include "platform/data/value.h"

namespace gallows::front {

// One registered field as an ImGui widget, from its kind alone: numbers, switches, texts,
// colours, vectors and enums get their own widgets; references, assets and lists are
// edited as JSON text. Returns the new value when the user changed it.
std::optional<Value> edit_field(const FieldInfo& field, const Value& current);

}  // namespace gallows::front
