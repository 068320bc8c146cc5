#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"

namespace gallows {

// Anything a Ref can point at (objects and components) lives in one slot table. A slot
// is reused after its occupant is destroyed, with a new generation, so old handles read
// empty instead of pointing at the newcomer.
//
// Their memory comes from the object pool by size class (object_pool.h): `new` and
// `delete` of any object or component, std::make_unique and std::unique_ptr included, go
// there. The destructor is virtual, so a delete through a base pointer hands back the size
// of the object that was made.
class Referent {
 public:
  Referent();
  virtual ~Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;
  // Over-aligned types and construction in place keep the usual meaning.
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(memory, alignment);
  }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  uint32_t slot_;
  uint32_t generation_;
};

namespace detail {
Referent* resolve_slot(uint32_t slot, uint32_t generation);
// Name of the referenced kind for error messages, without the demangling noise.
std::string short_type_name(const char* mangled);
}  // namespace detail

// A weak handle to an object or component. Reads empty once its target is destroyed;
// dereferencing an empty one throws MissingReference.
template <class T>
class Ref {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, like assigning a pointer
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr when it is gone.
  T* get() const {
    if (generation_ == 0) return nullptr;
    Referent* r = detail::resolve_slot(slot_, generation_);
    return r ? static_cast<T*>(r) : nullptr;
  }
  T& operator*() const { return deref(); }
  T* operator->() const { return &deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { slot_ = generation_ = 0; }

  // Two refs are equal when they name the same target; two empty refs are equal, and a
  // ref to a destroyed target equals an empty one.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  // Whether this handle was ever set (even if the target is gone now).
  bool was_set() const { return generation_ != 0; }

 private:
  T& deref() const {
    T* t = get();
    if (!t) {
      throw MissingReference(std::string("missing reference: the ") +
                             detail::short_type_name(typeid(T).name()) +
                             (generation_ == 0 ? " was never assigned" : " has been destroyed"));
    }
    return *t;
  }

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 means never set
};

}  // namespace gallows
