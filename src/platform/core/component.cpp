/*
 * Passes a component's requests on to the engine of its object and ties C++ types to their
 * registry entries. The sequence and invoke calls use object_ unchecked, so they need a component
 * that is already on an object.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/data/registry.h"

namespace gallows {

const std::string& Component::type_name() const {
  return type().name;
}

const TypeInfo& type_info_for(const std::type_info& type) {
  return Registry::instance().info_for(std::type_index(type), type.name());
}

// The table is told its type before it is handed out, since Component::type() finds the type
// through it.
CastTable& cast_table_of(const TypeInfo& type) {
  type.casts.set_type(type);
  return type.casts;
}

// One counter serves the whole program, so ids are distinct and count up from 0.
TypeId detail::next_type_id() {
  static TypeId next = 0;
  return next++;
}

void Component::set_enabled(bool enabled) {
  if (dying_ || enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object, or while activation is suspended, only the flag changes and the engine is
  // not told.
  if (object_ && !object_->engine().activation_suspended())
    object_->engine().refresh_component(*this, object_->active_in_hierarchy());
}

SequenceId Component::start_sequence(Sequence sequence, std::string_view name) {
  return object_->engine().start_sequence(*this, std::move(sequence), name);
}
void Component::stop_sequence(SequenceId id) {
  object_->engine().stop_sequence(*this, id);
}
void Component::stop_sequence(std::string_view name) {
  object_->engine().stop_sequences(*this, name);
}
void Component::stop_all_sequences() {
  object_->engine().stop_all_sequences(*this);
}

void Component::invoke(std::string_view action, float delay) {
  // The period of -1 marks a single call; invoke_repeating passes a real one.
  object_->engine().invoke(*this, action, delay, -1);
}
void Component::invoke_repeating(std::string_view action, float delay, float period) {
  object_->engine().invoke(*this, action, delay, period);
}
void Component::cancel_invoke() {
  object_->engine().cancel_invoke(*this, {});
}
void Component::cancel_invoke(std::string_view action) {
  object_->engine().cancel_invoke(*this, action);
}
bool Component::is_invoking(std::string_view action) const {
  return object_->engine().is_invoking(*this, action);
}

}  // namespace gallows
