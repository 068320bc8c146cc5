/*
 * Keeps one record per C++ type and finds records by type or by name. by_type_ owns them; the two
 * name maps hold plain pointers and are filled when a type or holder is added. Look-ups of fields
 * and actions start at the type asked and follow base() upwards, which resolves each base by name
 * through the single Registry.
 */
#include "platform/data/registry.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {

const char* field_kind_name(FieldKind kind) {
  switch (kind) {
    case FieldKind::kInt:
      return "int";
    case FieldKind::kFloat:
      return "float";
    case FieldKind::kBool:
      return "bool";
    case FieldKind::kString:
      return "string";
    case FieldKind::kColor:
      return "colour";
    case FieldKind::kVec2:
      return "vector2";
    case FieldKind::kVec3:
      return "vector3";
    case FieldKind::kEnum:
      return "enum";
    case FieldKind::kObjectRef:
      return "object reference";
    case FieldKind::kComponentRef:
      return "component reference";
    case FieldKind::kAssetRef:
      return "asset reference";
    case FieldKind::kList:
      return "list";
  }
  // Reached when no case matches, so the caller gets a printable text and not a null pointer.
  return "?";
}

// Resolved by name on use, so a type may be registered before its base. A base not found yet is
// searched for again next time, and comparing names drops a kept pointer that no longer fits
// base_name.
const TypeInfo* TypeInfo::base() const {
  if (base_name.empty()) return nullptr;
  if (base_ && base_->name == base_name) return base_;
  base_ = Registry::instance().find(base_name);
  return base_;
}

// The nearest type is searched first, so a field hides one of the same name in a base.
const FieldInfo* TypeInfo::field(std::string_view field_name) const {
  for (const TypeInfo* t = this; t; t = t->base()) {
    for (const auto& f : t->fields)
      if (f.name == field_name) return &f;
  }
  return nullptr;
}

const ActionInfo* TypeInfo::action(std::string_view action_name) const {
  for (const TypeInfo* t = this; t; t = t->base()) {
    for (const auto& a : t->actions)
      if (a.name == action_name) return &a;
  }
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::all_fields() const {
  std::vector<const TypeInfo*> chain;
  // Inserting at the front puts the outermost base first, so Component's fields lead the list. A
  // field that hides a base's is listed as well as the hidden one.
  for (const TypeInfo* t = this; t; t = t->base()) chain.insert(chain.begin(), t);
  std::vector<const FieldInfo*> out;
  for (const TypeInfo* t : chain)
    for (const auto& f : t->fields) out.push_back(&f);
  return out;
}

bool TypeInfo::is_a(std::string_view type_name) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (t->name == type_name) return true;
  return false;
}

bool TypeInfo::is_a(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

// Runs inside the first call of instance(), so nothing here may call instance() again, as base()
// does for a record with a base name.
Registry::Registry() {
  // Every component reads `enabled` and `gameObject`.
  TypeInfo& component = add_type(std::type_index(typeid(Component)), "Component");
  FieldInfo enabled;
  enabled.name = "enabled";
  enabled.kind = FieldKind::kBool;
  // A cast from void* adjusts nothing, so callers must pass the address of the Component base, not
  // of the derived object.
  enabled.get = [](const void* owner) {
    return Value(static_cast<const Component*>(owner)->enabled());
  };
  enabled.set = [](void* owner, const Value& v, RefResolver&) {
    if (!v.is_boolean()) throw BindingError("expected a bool");
    static_cast<Component*>(owner)->set_enabled(v.get<bool>());
  };
  component.fields.push_back(std::move(enabled));
  FieldInfo object;
  object.name = "gameObject";
  object.kind = FieldKind::kObjectRef;
  object.read_only = true;
  object.get = [](const void* owner) {
    const GameObject& o = static_cast<const Component*>(owner)->game_object();
    return Value{
        {"path", o.path()}, {"active", o.active_self()}, {"inHierarchy", o.active_in_hierarchy()}};
  };
  // Throws even though the field is marked read-only, so a caller that skips the flag still gets
  // an error.
  object.set = [](void*, const Value&, RefResolver&) {
    throw BindingError("gameObject cannot be set");
  };
  component.fields.push_back(std::move(object));
  // info_for names "Component" as the base of each new record; left here, Component would be its
  // own base and walks up the chain would not end.
  component.base_name.clear();
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find_holder(std::string_view name) const {
  auto it = holders_.find(name);
  return it == holders_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::types() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : by_name_) out.push_back(info);
  return out;
}

std::vector<const TypeInfo*> Registry::holders() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : holders_) out.push_back(info);
  return out;
}

// The record is allocated on its own, so references to it stay valid as the map grows. Until it is
// added under a name, it has a name derived from the C++ type and cannot be found through find().
TypeInfo& Registry::info_for(std::type_index type, const char* mangled_name) {
  auto it = by_type_.find(type);
  if (it != by_type_.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>();
  info->name = detail::short_type_name(mangled_name);
  info->base_name = "Component";
  TypeInfo& ref = *info;
  by_type_.emplace(type, std::move(info));
  return ref;
}

TypeInfo& Registry::add_type(std::type_index type, const std::string& name) {
  TypeInfo& info = info_for(type, type.name());
  info.name = name;
  info.registered = true;
  // Restores the base of a record whose base was cleared, but not for Component itself.
  if (info.base_name.empty() && name != "Component") info.base_name = "Component";
  by_name_[name] = &info;
  return info;
}

// Holders go into a map of their own, so adding one does not make it visible to find(). With the
// base cleared, they inherit neither `enabled` nor `gameObject`.
TypeInfo& Registry::add_holder(std::type_index type, const std::string& name) {
  TypeInfo& info = info_for(type, type.name());
  info.name = name;
  info.registered = true;
  info.is_holder = true;
  info.base_name.clear();
  holders_[name] = &info;
  return info;
}

}  // namespace gallows
