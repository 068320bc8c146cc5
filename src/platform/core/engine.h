#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/subsystem.h"
#include "platform/core/time.h"
#include "platform/store/settings_store.h"

namespace gallows {

struct ActionInfo;

struct EngineOptions {
  std::filesystem::path assets_dir;  // empty: no build list
  std::filesystem::path data_dir;    // empty: settings kept in memory only
  float nominal_frame_time = 1.0f / 60.0f;
  uint64_t seed = 0x9a110u;
};

// The engine: objects and scenes, the frame loop, time, scheduling, the settings store
// and the random generator. One engine exists at a time; game code reaches it through
// Engine::current() or the free functions below.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The newest engine alive. A second engine (e.g. one that validates a scene file while
  // another runs) becomes current until it is destroyed.
  static Engine& current();
  static bool exists();

  // --- objects -----------------------------------------------------------------------
  // A new active object at the root of the active scene (or under `parent`).
  GameObject* create_object(std::string name, Transform* parent = nullptr);
  // Destruction takes effect at the end of the frame; with a delay, once that much game
  // time has passed. The earliest deadline wins; destroying what is pending does nothing.
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  void dont_destroy_on_load(GameObject* object);
  // A copy of a template object (and its children) at a world pose.
  GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);

  // First object active in the hierarchy with the tag, in hierarchy order.
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // First active object with this name, or at this path (names joined by '/').
  GameObject* find(std::string_view name_or_path) const;
  // The object at a path from a scene root, active or not.
  GameObject* find_path(std::string_view path) const;
  // Every object in hierarchy order: the active scene, then the persistent scene.
  void for_each_object(const std::function<void(GameObject&)>& visit) const;

  // --- frames ------------------------------------------------------------------------
  // Runs one frame that took `unscaled_dt` seconds of real time.
  void frame(float unscaled_dt);
  bool in_frame() const { return in_frame_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void set_time_scale(float scale) { time_.time_scale = scale < 0 ? 0 : scale; }
  uint64_t frame_index() const { return time_.frame_count; }

  SettingsStore& prefs() { return prefs_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  Application& app() { return app_; }
  Scene& active_scene() { return *active_scene_; }
  Scene& persistent_scene() { return persistent_scene_; }
  const EngineOptions& options() const { return options_; }

  template <class T>
  T& add_subsystem(std::unique_ptr<T> subsystem) {
    T& ref = *subsystem;
    subsystems_.push_back(std::move(subsystem));
    subsystem_by_type_.clear();
    return ref;
  }
  // The first subsystem that is a T, looked up once per type (by type id) and kept.
  template <class T>
  T* subsystem() const {
    const TypeId id = type_id_of<T>();
    if (id < subsystem_by_type_.size() && subsystem_by_type_[id].known)
      return static_cast<T*>(subsystem_by_type_[id].found);
    T* match = nullptr;
    for (const auto& s : subsystems_) {
      if ((match = dynamic_cast<T*>(s.get()))) break;
    }
    if (id >= subsystem_by_type_.size()) subsystem_by_type_.resize(static_cast<size_t>(id) + 1);
    subsystem_by_type_[id] = {true, match};
    return match;
  }

  // Runs `body` as a call of `hook` on `component`: an exception ends only this call and
  // is logged as one error line naming the component and the hook.
  template <class F>
  void guarded(const Component& component, std::string_view hook, F&& body) noexcept {
    ++hook_depth_;
    try {
      body();
    } catch (const std::exception& e) {
      report_failure(component, hook, e.what());
    } catch (...) {
      report_failure(component, hook, "unknown exception");
    }
    // A scene load asked for from a hook between frames waits until the outermost call
    // is over, so the caller is never freed under itself.
    if (--hook_depth_ == 0 && !in_frame_) scenes_.settle();
  }
  // Whether game code is running (a hook, action, sequence step or event call).
  bool in_hook() const { return hook_depth_ > 0; }
  void report_failure(const Component& component, std::string_view hook, std::string_view what);

  // --- for the loader and the engine's own parts -------------------------------------
  // While suspended, new objects and components run no hooks; activate() runs them later.
  void suspend_activation() { ++activation_suspended_; }
  void resume_activation() { --activation_suspended_; }
  bool activation_suspended() const { return activation_suspended_ > 0; }
  void activate(GameObject& root);
  void run_start_pass();
  // Objects created while suspended go into this scene instead of the active one.
  void set_build_target(Scene* scene) { build_target_ = scene; }
  // Replaces the active scene: destroys every object of the old one (hooks run), then
  // the caller builds the new one.
  Scene& begin_scene_replacement(std::string name, int build_index, std::string file);
  void finish_scene_replacement();

  // Calls a hook on every component of an object that overrides it, disabled ones
  // included (physics events). `bit` is one of HookBits.
  template <class F>
  void deliver_event(GameObject& object, uint32_t bit, std::string_view hook, F&& call) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component* c = object.components_[i].get();
      if (!(c->hooks_ & bit) || c->dying_) continue;
      guarded(*c, hook, [&] { call(*c); });
    }
  }

  // Sequences and invocations (used by Component).
  SequenceId start_sequence(Component& owner, Sequence sequence, std::string_view name);
  void stop_sequence(Component& owner, SequenceId id);
  void stop_sequences(Component& owner, std::string_view name);
  void stop_all_sequences(Component& owner);
  void invoke(Component& owner, std::string_view action, float delay, float period);
  void cancel_invoke(Component& owner, std::string_view action);
  bool is_invoking(const Component& owner, std::string_view action) const;

  // Recomputes activity below `object` and runs the awake/enable/disable hooks that the
  // change calls for, in hierarchy order.
  void refresh_activation(GameObject& object);
  void refresh_component(Component& component, bool object_active);

  size_t object_count() const { return object_count_; }
  // Changes whenever objects or components come or go, or objects change parent, place
  // among their siblings or name; lets systems keep what they derive from the hierarchy.
  uint64_t hierarchy_version() const { return hierarchy_version_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  struct SequenceRecord;
  struct Invocation;

  void register_object(GameObject& object, Transform* parent);
  void register_component(Component& component);
  void mark_order_dirty() {
    order_dirty_ = true;
    ++hierarchy_version_;
  }
  void note_hierarchy_change() { ++hierarchy_version_; }
  void sort_dispatch_lists();
  // The hook is a template argument, so each list's call is a plain virtual call.
  template <void (Component::*Hook)()>
  void dispatch(std::vector<Component*>& list, std::string_view name);
  void run_physics_steps();
  void resume_sequences();
  void end_sequence(SequenceRecord& record);
  void fire_invocations();
  void process_destruction();
  void mark_dying(GameObject& object);
  void destroy_now(GameObject& object);
  void destroy_component_now(Component& component);
  void free_object(GameObject* object);
  void compact_lists();
  void stop_sequences_below(GameObject& object);
  void detach_from_parent(GameObject& object);
  std::vector<GameObject*>& roots_of(GameObject& object);

  EngineOptions options_;
  Time time_;
  SettingsStore prefs_;
  Random random_;
  Application app_;
  SceneManager scenes_;
  std::unique_ptr<Scene> active_scene_;
  Scene persistent_scene_;
  Scene* build_target_ = nullptr;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  struct KnownSubsystem {
    bool known = false;
    void* found = nullptr;
  };
  mutable std::vector<KnownSubsystem> subsystem_by_type_;

  std::vector<Component*> update_list_;
  std::vector<Component*> fixed_update_list_;
  std::vector<Component*> late_update_list_;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<Component>> start_batch_;  // the start pass's buffers (run_start_pass)
  std::vector<Ref<Component>> start_later_;
  bool starting_ = false;
  std::vector<std::unique_ptr<SequenceRecord>> sequences_;
  std::vector<std::unique_ptr<Invocation>> invocations_;
  std::vector<GameObject*> pending_destroy_;
  std::vector<GameObject*> delayed_destroy_;
  std::vector<Component*> pending_component_destroy_;

  double physics_accumulator_ = 0;
  bool order_dirty_ = false;
  bool in_frame_ = false;
  bool first_frame_after_load_ = true;
  bool destroying_ = false;
  int activation_suspended_ = 0;
  int hook_depth_ = 0;
  SequenceId next_sequence_id_ = 1;
  size_t object_count_ = 0;
  uint64_t hierarchy_version_ = 0;
  Engine* previous_ = nullptr;  // the engine that was current before this one
};

// Engine parts outside the core (physics, UI, rendering models, audio) install their
// subsystems into every engine through a function registered at start-up:
//   static const bool installed = register_engine_installer([](Engine& e) { ... });
using EngineInstaller = void (*)(Engine& engine);
bool register_engine_installer(EngineInstaller installer);

// Shorthands for game code.
inline Engine& engine() {
  return Engine::current();
}
inline const Time& game_time() {
  return Engine::current().time();
}
inline SettingsStore& prefs() {
  return Engine::current().prefs();
}
inline void destroy(GameObject* object, float delay = 0) {
  Engine::current().destroy(object, delay);
}

}  // namespace gallows
