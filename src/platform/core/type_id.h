#pragma once

// Component look-up by type without dynamic_cast on the frame's paths.
//
// Every C++ type that code asks for (`get_component<T>()`, a handler interface of the UI
// events) gets a small integer, `type_id_of<T>()`, the first time it is asked for. Every
// concrete component type has a CastTable (in its registry record, reached through
// Component::type()): for each type id asked of it, whether an object of that type is one
// (the type itself, a base, an interface it implements) and how far that base lies from
// the Component base. The first question per pair is answered by dynamic_cast and kept;
// later ones are an index and an integer compare.
//
// Nothing is written for a new component type: make_component<T>() (through
// GALLOWS_REGISTER or add_component<T>()) hands it its record, and ids are taken on demand.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace gallows {

using TypeId = uint32_t;
struct TypeInfo;

namespace detail {
TypeId next_type_id();
}  // namespace detail

template <class T>
TypeId type_id_of() {
  static const TypeId id = detail::next_type_id();
  return id;
}

class CastTable {
 public:
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int32_t kNotA = INT32_MIN + 1;

  // The byte offset from the Component base to the base `id` names, kNotA, or kUnknown.
  int32_t offset(TypeId id) const { return id < offsets_.size() ? offsets_[id] : kUnknown; }
  void remember(TypeId id, int32_t offset) {
    if (id >= offsets_.size()) offsets_.resize(static_cast<size_t>(id) + 1, kUnknown);
    offsets_[id] = offset;
  }
  // The registry record the table belongs to: a component keeps one pointer for both.
  const TypeInfo* type() const { return type_; }
  void set_type(const TypeInfo& type) { type_ = &type; }

 private:
  std::vector<int32_t> offsets_;
  const TypeInfo* type_ = nullptr;
};

}  // namespace gallows
