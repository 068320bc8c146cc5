#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/type_id.h"
#include "platform/data/value.h"

namespace gallows {

class Component;
class GameObject;

enum class FieldKind {
  kInt,
  kFloat,
  kBool,
  kString,
  kColor,
  kVec2,
  kVec3,
  kEnum,
  kObjectRef,
  kComponentRef,
  kAssetRef,
  kList,
};
const char* field_kind_name(FieldKind kind);

// Turns reference values of scene files and scenarios (an object path, {"id": ...} or
// null) into objects. The loader resolves against the scene being built; the runner and
// buttons against the live scenes.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Returns nullptr for null; throws BindingError when the reference does not resolve.
  virtual GameObject* resolve_object(const Value& reference) = 0;
};

// Maps originals to copies while a template object is copied, so that references inside
// the copied tree point at the copies.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual GameObject* copy_of(GameObject* original) const = 0;
  virtual Component* copy_of(Component* original) const = 0;
};

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::kInt;
  // Element kind of a list, referenced type of a component or asset reference.
  FieldKind element_kind = FieldKind::kInt;
  std::string element_type;
  std::vector<std::string> enum_names;
  bool read_only = false;
  bool is_static = false;
  std::function<Value(const void* owner)> get;
  // Throws BindingError (with the reason) when the value does not fit.
  std::function<void(void* owner, const Value& value, RefResolver& resolver)> set;
  // Copies the field from a template to its copy; null for properties that are derived.
  std::function<void(void* copy, const void* original, const CloneMap& map)> copy;
};

struct ActionInfo {
  std::string name;
  std::vector<FieldKind> arguments;
  // Throws BindingError when the arguments do not fit; game exceptions pass through.
  std::function<void(void* owner, const std::vector<Value>& args, RefResolver& resolver)> call;
};

struct TypeInfo {
  std::string name;
  std::string base_name;  // fields and actions of the base are inherited
  bool registered = false;
  bool is_holder = false;  // a static holder: no instances, only static fields
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  // What instances of this concrete type are, by type id (filled as they are asked).
  mutable CastTable casts;

  const TypeInfo* base() const;
  // Looks in this type, then its bases.
  const FieldInfo* field(std::string_view name) const;
  const ActionInfo* action(std::string_view name) const;
  // Every field, bases first.
  std::vector<const FieldInfo*> all_fields() const;
  bool is_a(std::string_view type_name) const;
  bool is_a(const TypeInfo& other) const;

 private:
  mutable const TypeInfo* base_ = nullptr;  // base_name looked up once it is registered
};

// Lets the name maps be searched by string_view without building a string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

class Registry {
 public:
  static Registry& instance();

  // Registered types and holders by the name scene files use.
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find_holder(std::string_view name) const;
  std::vector<const TypeInfo*> types() const;
  std::vector<const TypeInfo*> holders() const;

  // The type record of a C++ type; unregistered types get an anonymous record named
  // after the class, with no fields.
  TypeInfo& info_for(std::type_index type, const char* mangled_name);

  TypeInfo& add_type(std::type_index type, const std::string& name);
  TypeInfo& add_holder(std::type_index type, const std::string& name);

 private:
  Registry();
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> by_type_;
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> by_name_;
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> holders_;
};

}  // namespace gallows
