#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/type_id.h"

namespace gallows {

class Collider;
class Collider2D;
class GameObject;
class Transform;
class Engine;
struct TypeInfo;

// Which life-cycle hooks a component type overrides; only those put it on a dispatch list
// or make it receive an event.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookTrigger = 1u << 3,
  kHookCollision = 1u << 4,
  kHookTrigger2D = 1u << 5,
  kHookCollision2D = 1u << 6,
  kHookPointerDown = 1u << 7,
};

// The base of every scene component. All hooks are no-ops; the engine calls those a type
// overrides at the moments the architecture page lists. Hooks must be public.
class Component : public Referent {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision_enter(Collider&) {}
  virtual void on_collision_exit(Collider&) {}
  virtual void on_trigger_enter_2d(Collider2D&) {}
  virtual void on_trigger_stay_2d(Collider2D&) {}
  virtual void on_trigger_exit_2d(Collider2D&) {}
  virtual void on_collision_enter_2d(Collider2D&) {}
  virtual void on_collision_exit_2d(Collider2D&) {}
  virtual void on_pointer_down() {}

  GameObject& game_object() const { return *object_; }
  // The object's Transform, kept beside the object so that a frame step that moves its
  // object reads one object less.
  Transform& transform() const { return *transform_; }
  const TypeInfo& type() const { return *casts_->type(); }
  const std::string& type_name() const;
  uint32_t hooks() const { return hooks_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool is_active_and_enabled() const { return running_; }
  bool being_destroyed() const { return dying_; }

  template <class T>
  T* get_component() const;

  // Timed sequences. The body runs at once up to its first wait. On an inactive object
  // this logs a warning and does nothing.
  SequenceId start_sequence(Sequence sequence, std::string_view name = "sequence");
  void stop_sequence(SequenceId id);
  void stop_sequence(std::string_view name);
  void stop_all_sequences();

  // Invocations of a registered action by name, in game time.
  void invoke(std::string_view action, float delay);
  void invoke_repeating(std::string_view action, float delay, float period);
  void cancel_invoke();
  void cancel_invoke(std::string_view action);
  bool is_invoking(std::string_view action) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  template <class T>
  friend std::unique_ptr<T> make_component();
  template <class T>
  friend T* component_cast(Component* component);

  // What a frame step reads of every component on a dispatch list (the vtable, transform_,
  // the flags and enabled_frame_) lies in the first 64 bytes, and the whole base fits in
  // them: a small component's own fields start on the next line, and a Transform's pose
  // lies on one line of its own (see transform.h).
  Transform* transform_ = nullptr;  // the object's; set with object_
  uint64_t enabled_frame_ = 0;      // frame of the last switch to running
  GameObject* object_ = nullptr;
  CastTable* casts_ = nullptr;  // of the concrete type, which it names; null only outside
                                // make_component
  uint64_t order_key_ = 0;      // hierarchy order of the object, then index on it
  uint32_t live_sequences_ = 0;
  uint8_t hooks_ = 0;
  // The two flags every dispatch and physics pair reads are whole bytes; the rest share one.
  bool running_ = false;  // the enable/disable state the hooks last reported
  bool dying_ = false;
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool started_ : 1 = false;
  bool doomed_ : 1 = false;  // freed at the end of this frame's destruction
};
static_assert(kHookPointerDown <= 0xffu, "the hook bits are kept in one byte");
static_assert(sizeof(Component) <= 64, "the component base is one cache line");

// The hooks a component type overrides, found from the types of its member functions:
// `&T::update` names Component::update unless T or a base between overrides it.
template <class T>
constexpr uint32_t hook_mask() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>)
    mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::late_update), void (Component::*)()>)
    mask |= kHookLateUpdate;
  using OnCollider = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::on_trigger_enter), OnCollider> ||
                !std::is_same_v<decltype(&T::on_trigger_stay), OnCollider> ||
                !std::is_same_v<decltype(&T::on_trigger_exit), OnCollider>)
    mask |= kHookTrigger;
  if constexpr (!std::is_same_v<decltype(&T::on_collision_enter), OnCollider> ||
                !std::is_same_v<decltype(&T::on_collision_exit), OnCollider>)
    mask |= kHookCollision;
  using OnCollider2D = void (Component::*)(Collider2D&);
  if constexpr (!std::is_same_v<decltype(&T::on_trigger_enter_2d), OnCollider2D> ||
                !std::is_same_v<decltype(&T::on_trigger_stay_2d), OnCollider2D> ||
                !std::is_same_v<decltype(&T::on_trigger_exit_2d), OnCollider2D>)
    mask |= kHookTrigger2D;
  if constexpr (!std::is_same_v<decltype(&T::on_collision_enter_2d), OnCollider2D> ||
                !std::is_same_v<decltype(&T::on_collision_exit_2d), OnCollider2D>)
    mask |= kHookCollision2D;
  if constexpr (!std::is_same_v<decltype(&T::on_pointer_down), void (Component::*)()>)
    mask |= kHookPointerDown;
  return mask;
}

const TypeInfo& type_info_for(const std::type_info& type);
CastTable& cast_table_of(const TypeInfo& type);

template <class T>
std::unique_ptr<T> make_component() {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>();
  component->casts_ = &cast_table_of(type_info_for(typeid(T)));
  component->hooks_ = static_cast<uint8_t>(hook_mask<T>());
  return component;
}

// The component as a T (its own type, a base or an interface it implements), or nullptr:
// what dynamic_cast answers, asked once per concrete type and kept (see type_id.h).
template <class T>
T* component_cast(Component* component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    using Plain = std::remove_cv_t<T>;
    const TypeId id = type_id_of<Plain>();
    CastTable* table = component->casts_;
    const int32_t offset = table ? table->offset(id) : CastTable::kUnknown;
    if (offset == CastTable::kNotA) return nullptr;
    char* base = reinterpret_cast<char*>(component);
    if (offset != CastTable::kUnknown) return reinterpret_cast<T*>(base + offset);
    T* found = dynamic_cast<T*>(component);
    if (table) {
      table->remember(id, found ? static_cast<int32_t>(
                                      reinterpret_cast<char*>(const_cast<Plain*>(found)) - base)
                                : CastTable::kNotA);
    }
    return found;
  }
}
template <class T>
const T* component_cast(const Component* component) {
  return component_cast<const T>(const_cast<Component*>(component));
}

}  // namespace gallows
