/*
 * Runs a tree of game objects frame by frame: it holds an active and a persistent scene, switches
 * components on and off, and calls their hooks in hierarchy order. New components enter dispatch
 * lists and a start queue; frame() then runs starts, fixed steps, updates, sequences, invocations
 * and late updates in that order. Destruction has two phases: destroy() marks and queues, and
 * process_destruction() later runs the hooks, purges raw pointers and frees memory. Hooks may
 * change lists being walked, so the frame loops go by index up to a count taken beforehand.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/data/assets.h"
#include "platform/data/registry.h"

namespace gallows {
namespace {

Engine* g_current = nullptr;

// The list is a function-local static, built on first call, so installers can register during
// static initialisation whatever the order of translation units.
std::vector<EngineInstaller>& installers() {
  static std::vector<EngineInstaller> list;
  return list;
}

// Refuses every reference: invocations by name take no arguments.
class NoReferences : public RefResolver {
 public:
  GameObject* resolve_object(const Value&) override {
    throw BindingError("this call takes no references");
  }
};

// The slack grows with the target because summing error does: a 10 second wait counts as reached
// at about 9.99999.
bool reached(double waited, double wait_for) {
  // Sums of float frame times land a hair short of round targets; do not lose a frame.
  return waited + 1e-9 + std::abs(wait_for) * 1e-6 >= wait_for;
}

}  // namespace

uint64_t current_frame_index() {
  return g_current ? g_current->frame_index() : 0;
}

// One started coroutine. The record owns handle and must destroy it once; finished marks that as
// done, and the record stays in sequences_ until resume_sequences sweeps it out.
struct Engine::SequenceRecord {
  SequenceId id = 0;
  Ref<Component> owner;
  Component* owner_raw = nullptr;  // only compared, never dereferenced
  std::string name;
  Sequence::Handle handle;
  bool running = false;
  // Set when a stop arrives while the body is executing; whoever resumed it destroys the frame
  // once control comes back.
  bool stop_requested = false;
  bool finished = false;
};

// A named action waiting for its time. It is held by unique_ptr, so a reference to it survives
// invocations_ growing while an action runs.
struct Engine::Invocation {
  Ref<Component> owner;
  Component* owner_raw = nullptr;
  std::string name;
  const ActionInfo* action = nullptr;
  double next_time = 0;
  // Negative means fire once; zero or more means repeat.
  double period = -1;
  uint64_t scheduled_frame = 0;
  bool cancelled = false;
};

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      scenes_(*this),
      active_scene_(std::make_unique<Scene>()) {
  // Engines stack: the new one becomes current and the destructor puts the earlier one back, which
  // must therefore outlive it.
  previous_ = g_current;
  g_current = this;
  active_scene_->name = "";
  persistent_scene_.name = "DontDestroyOnLoad";
  persistent_scene_.persistent = true;
  if (!options_.data_dir.empty()) prefs_.open(options_.data_dir);
  if (!options_.assets_dir.empty()) {
    AssetLibrary::instance().set_root(options_.assets_dir);
    scenes_.load_build_list(options_.assets_dir);
  }
  // Installers run last, so they find the preferences, asset root and build list already set up
  // where directories were given.
  for (EngineInstaller install : installers()) install(*this);
}

Engine::~Engine() {
  // Tear down without running game hooks: the process or test is ending.
  suspend_activation();
  destroying_ = true;
  // Coroutine frames go before the objects: destroying them runs the destructors of their locals,
  // which may still refer to components.
  for (auto& record : sequences_) {
    if (record->handle) record->handle.destroy();
  }
  sequences_.clear();
  invocations_.clear();
  // free_object unlinks nothing, so the root list is emptied first and the copy is freed.
  auto free_roots = [this](Scene& scene) {
    auto roots = scene.roots;
    scene.roots.clear();
    for (GameObject* root : roots) free_object(root);
  };
  free_roots(*active_scene_);
  free_roots(persistent_scene_);
  subsystem_by_type_.clear();
  subsystems_.clear();
  subsystem_by_type_.clear();
  if (g_current == this) g_current = previous_;
}

// Takes effect for engines constructed afterwards. The constant result lets a registration serve
// as the initialiser of a static variable.
bool register_engine_installer(EngineInstaller installer) {
  installers().push_back(installer);
  return true;
}

Engine& Engine::current() {
  if (!g_current) throw EngineError("no engine is running");
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::report_failure(const Component& component, std::string_view hook,
                            std::string_view what) {
  log::error("{}.{} on '{}': {}", component.type_name(), hook,
             component.object_ ? component.object_->path() : std::string("?"), what);
}

// --- objects ------------------------------------------------------------------------

std::vector<GameObject*>& Engine::roots_of(GameObject& object) {
  return object.scene_ ? object.scene_->roots : active_scene_->roots;
}

void Engine::register_object(GameObject& object, Transform* parent) {
  ++object_count_;
  // A child joins its parent's scene; a root goes to build_target_ when that is set, otherwise to
  // the active scene.
  if (parent) {
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
    object.scene_ = parent->game_object().scene_;
    // An object born under a dying parent is dying too, so refresh_activation does not switch it
    // on.
    if (parent->game_object().dying_) object.dying_ = true;
  } else {
    object.scene_ = build_target_ ? build_target_ : active_scene_.get();
    object.scene_->roots.push_back(&object);
  }
  object.transform_->mark_changed();
  register_component(*object.transform_);
  mark_order_dirty();
}

// Enters the component in one list per frame hook named by its hooks_ bits. It is appended at the
// end; the dirty mark makes the next frame() sort it into hierarchy order.
void Engine::register_component(Component& component) {
  if (component.hooks_ & kHookUpdate) update_list_.push_back(&component);
  if (component.hooks_ & kHookFixedUpdate) fixed_update_list_.push_back(&component);
  if (component.hooks_ & kHookLateUpdate) late_update_list_.push_back(&component);
  mark_order_dirty();
}

// Unless activation is suspended, the object is activated before the caller gets it. Under
// suspension the root must be activated once the tree is complete, as instantiate does.
GameObject* Engine::create_object(std::string name, Transform* parent) {
  auto* object = new GameObject(*this, std::move(name));
  register_object(*object, parent);
  if (!activation_suspended()) refresh_activation(*object);
  return object;
}

// Unlinks the object from its parent's children or its scene's roots but leaves scene_ as it was.
// The caller must then list it elsewhere or free it.
void Engine::detach_from_parent(GameObject& object) {
  Transform& t = *object.transform_;
  if (t.parent_) {
    auto& siblings = t.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    t.parent_->mark_changed();
    t.parent_ = nullptr;
  } else if (object.scene_) {
    auto& roots = object.scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  }
}

// Marks the whole subtree at once, so dispatch, sequences and invocations pass over its components
// while their memory waits for process_destruction.
void Engine::mark_dying(GameObject& object) {
  object.dying_ = true;
  for (auto& c : object.components_) c->dying_ = true;
  for (Transform* child : object.transform_->children_) mark_dying(child->game_object());
}

// An immediate request only marks and queues. Null, dying or already queued objects are ignored,
// so a repeated call does nothing.
void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->dying_ || object->pending_destroy_) return;
  if (delay > 0) {
    const double deadline = time_.time + delay;
    // A negative deadline means none is set. The earliest request wins: at time 10, delays of 5
    // and then 2 give 15 and then 12, and a further delay of 8 leaves 12.
    if (object->destroy_deadline_ >= 0) {
      object->destroy_deadline_ = std::min(object->destroy_deadline_, deadline);
    } else {
      object->destroy_deadline_ = deadline;
      delayed_destroy_.push_back(object);
    }
    return;
  }
  object->pending_destroy_ = true;
  mark_dying(*object);
  pending_destroy_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->dying_) return;
  if (component == component->object_->transform_) {
    log::warn("the Transform of '{}' cannot be removed; destroy the object instead",
              component->object_->path());
    return;
  }
  component->dying_ = true;
  pending_component_destroy_.push_back(component);
}

void Engine::dont_destroy_on_load(GameObject* object) {
  if (!object || object->dying_) return;
  // The topmost ancestor is moved, so passing a child keeps its whole tree.
  GameObject& root = object->transform_->root().game_object();
  if (root.scene_ == &persistent_scene_) return;
  // Must come before move: detaching finds the old root list through scene_.
  detach_from_parent(root);
  persistent_scene_.roots.push_back(&root);
  std::function<void(GameObject&)> move = [&](GameObject& o) {
    o.scene_ = &persistent_scene_;
    for (Transform* child : o.transform_->children_) move(child->game_object());
  };
  move(root);
  mark_order_dirty();
}

namespace {

class CloneRecord : public CloneMap {
 public:
  std::vector<std::pair<GameObject*, GameObject*>> objects;
  std::vector<std::pair<Component*, Component*>> components;
  // Null tells the caller that the object lies outside the copied tree.
  GameObject* copy_of(GameObject* original) const override {
    for (const auto& [from, to] : objects)
      if (from == original) return to;
    return nullptr;
  }
  // Also null for a component of the tree that was not copied, such as a dying or unregistered
  // one.
  Component* copy_of(Component* original) const override {
    for (const auto& [from, to] : components)
      if (from == original) return to;
    return nullptr;
  }
};

}  // namespace

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
  return instantiate(original, original.transform_->position(), original.transform_->rotation(),
                     parent);
}

GameObject* Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation, Transform* parent) {
  // Copying takes two passes because a field may refer to a part of the tree not yet copied: first
  // all copies are built and paired in record, then fields are copied with the finished map.
  // Activation is suspended meanwhile, so no awake sees a half-filled copy.
  CloneRecord record;
  suspend_activation();
  std::function<GameObject*(const GameObject&, Transform*)> copy_tree = [&](const GameObject& from,
                                                                            Transform* under) {
    GameObject* to = create_object(from.name_, under);
    to->tag_ = from.tag_;
    to->layer_ = from.layer_;
    to->active_ = from.active_;
    to->transform_->local_position_ = from.transform_->local_position_;
    to->transform_->local_rotation_ = from.transform_->local_rotation_;
    to->transform_->local_scale_ = from.transform_->local_scale_;
    record.objects.emplace_back(const_cast<GameObject*>(&from), to);
    record.components.emplace_back(from.transform_, to->transform_);
    for (const auto& c : from.components_) {
      if (c.get() == from.transform_ || c->dying_) continue;
      if (!c->type().create) {
        log::warn("cannot copy the unregistered component {} of '{}'", c->type_name(), from.path());
        continue;
      }
      Component* copy = to->add_component(c->type().create());
      copy->enabled_ = c->enabled_;
      record.components.emplace_back(c.get(), copy);
    }
    for (Transform* child : from.transform_->children_)
      copy_tree(child->game_object(), to->transform_);
    return to;
  };
  GameObject* root = copy_tree(original, parent);
  // A copy of "Crate" made as a root becomes "Crate(Clone)"; under a parent it stays "Crate".
  // Descendants keep their names.
  if (!parent) root->name_ = original.name_ + "(Clone)";
  for (const auto& [from, to] : record.components) {
    if (from == from->object_->transform_) continue;  // the pose was copied above
    for (const FieldInfo* field : from->type().all_fields()) {
      if (field->copy) field->copy(to, from, record);
    }
  }
  // Set once the copy is linked under its parent, replacing the local pose copied from the
  // original.
  root->transform_->set_position(position);
  root->transform_->set_rotation(rotation);
  resume_activation();
  // A suspension begun by an outer caller may still hold; activating the root is then left to that
  // caller.
  if (!activation_suspended()) refresh_activation(*root);
  return root;
}

// Visits parents before children and the active scene before the persistent one, inactive objects
// included. Children are indexed afresh at each step, but the root lists are iterated directly, so
// a visitor must not add or remove roots.
void Engine::for_each_object(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    visit(o);
    for (size_t i = 0; i < o.transform_->children_.size(); ++i)
      walk(o.transform_->children_[i]->game_object());
  };
  for (GameObject* root : active_scene_->roots) walk(*root);
  for (GameObject* root : persistent_scene_.roots) walk(*root);
}

namespace {

// The first object active in the hierarchy at or below `o` with the tag.
GameObject* tagged_below(GameObject& o, std::string_view tag) {
  // An inactive object hides its whole subtree from the search.
  if (!o.active_in_hierarchy()) return nullptr;
  if (o.tag() == tag) return &o;
  for (Transform* child : o.transform().children())
    if (GameObject* found = tagged_below(child->game_object(), tag)) return found;
  return nullptr;
}

}  // namespace

GameObject* Engine::find_with_tag(std::string_view tag) const {
  for (const Scene* scene : {static_cast<const Scene*>(active_scene_.get()), &persistent_scene_}) {
    for (GameObject* root : scene->roots)
      if (GameObject* found = tagged_below(*root, tag)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for_each_object([&](GameObject& o) {
    if (o.active_in_hierarchy_ && o.tag_ == tag) found.push_back(&o);
  });
  return found;
}

GameObject* Engine::find_path(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  // For "A/B/C" a root must be named "A" and "B/C" is looked up below it; a root without the rest
  // is passed over for the next of the same name. Inactive objects match here, and find filters
  // them.
  const size_t slash = path.find('/');
  const std::string_view root_name = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const Scene* scene : {static_cast<const Scene*>(active_scene_.get()), &persistent_scene_}) {
    for (GameObject* root : scene->roots) {
      if (root->name_ != root_name) continue;
      if (Transform* t = root->transform_->find(rest)) return &t->game_object();
    }
  }
  return nullptr;
}

GameObject* Engine::find(std::string_view name_or_path) const {
  if (name_or_path.find('/') != std::string_view::npos) {
    GameObject* o = find_path(name_or_path);
    return o && o->active_in_hierarchy_ ? o : nullptr;
  }
  // The walk has no early exit, so found keeps the first match and later ones are ignored.
  GameObject* found = nullptr;
  for_each_object([&](GameObject& o) {
    if (!found && o.active_in_hierarchy_ && o.name_ == name_or_path) found = &o;
  });
  return found;
}

// --- activation ---------------------------------------------------------------------

void Engine::refresh_component(Component& c, bool object_active) {
  if (c.dying_) return;
  // Awake depends on the object alone: a disabled component on an active object still gets it,
  // once.
  if (object_active && !c.awoken_) {
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
    if (c.dying_) return;
  }
  // A hook above may have changed the object's state; go by what holds now.
  const bool want = c.enabled_ && c.object_->active_in_hierarchy_;
  if (want == c.running_) return;
  // Stored before the hook runs, so a nested refresh from inside the hook sees the new state and
  // does not fire it again.
  c.running_ = want;
  if (want) {
    c.enabled_frame_ = time_.frame_count;
    // Toggling before the start can queue a component twice; run_start_pass drops the second entry
    // through started_.
    if (!c.started_) start_queue_.emplace_back(&c);
    guarded(c, "on_enable", [&] { c.on_enable(); });
  } else {
    guarded(c, "on_disable", [&] { c.on_disable(); });
  }
}

// Works from the parent down, so the parent's flag must already be settled. The object's own flag
// is stored before its components run, and their hooks read the new state.
void Engine::refresh_activation(GameObject& object) {
  const Transform* parent = object.transform_->parent_;
  const bool parent_active = parent ? parent->game_object().active_in_hierarchy_ : true;
  const bool now = object.active_ && parent_active && !object.dying_;
  const bool was = object.active_in_hierarchy_;
  object.active_in_hierarchy_ = now;
  // Switching the object off ends its sequences; disabling a single component does not.
  if (was && !now) {
    for (auto& c : object.components_)
      if (c->live_sequences_ > 0) stop_all_sequences(*c);
  }
  // Indexed because an awake can add components and grow the vector.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    refresh_component(*object.components_[i], object.active_in_hierarchy_);
  }
  // Hooks may reparent children; walk a copy.
  const std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children) {
    if (child->parent_ == object.transform_) refresh_activation(child->game_object());
  }
}

void Engine::activate(GameObject& root) {
  refresh_activation(root);
}

void Engine::run_start_pass() {
  if (start_queue_.empty()) return;
  // Between frames (a scene load) everything queued starts; at the head of a frame, what
  // was enabled during this very frame waits for the next one.
  const bool head_of_frame = in_frame_;
  // Objects switched on in play (a panel, a timeline's activation track) queue their
  // components here; the pass works in member buffers, which keep their capacity, unless
  // a start hook runs another pass inside this one (a scene loaded from a start).
  const bool outermost = !starting_;
  starting_ = true;
  std::vector<Ref<Component>> own_queue;
  std::vector<Ref<Component>> own_later;
  std::vector<Ref<Component>>& queue = outermost ? start_batch_ : own_queue;
  std::vector<Ref<Component>>& later = outermost ? start_later_ : own_later;
  queue.clear();
  later.clear();
  // Taking the queue over lets components enabled by start hooks gather in the emptied
  // start_queue_ without disturbing this loop.
  queue.swap(start_queue_);
  for (const Ref<Component>& ref : queue) {
    Component* c = ref.get();
    // Components no longer running are dropped; refresh_component queues them again when they are
    // next enabled.
    if (!c || c->started_ || c->dying_ || !c->running_) continue;
    if (head_of_frame && c->enabled_frame_ == time_.frame_count) {
      later.push_back(ref);
      continue;
    }
    c->started_ = true;
    guarded(*c, "start", [&] { c->start(); });
  }
  // Components enabled by the start hooks above were queued meanwhile.
  later.insert(later.end(), start_queue_.begin(), start_queue_.end());
  // Deferred entries come first, then the newly queued ones, and both wait for the next pass.
  start_queue_.swap(later);
  later.clear();
  queue.clear();
  if (outermost) starting_ = false;
}

// --- frames -------------------------------------------------------------------------

void Engine::sort_dispatch_lists() {
  order_dirty_ = false;
  uint64_t order = 0;
  for_each_object([&](GameObject& o) {
    o.order_ = ++order;
    // The object's rank fills the high bits and the component's slot the low 16: rank 3, slot 2
    // gives 3 * 65536 + 2 = 196610. Slots stay clear of the rank while an object has at most 65536
    // components.
    for (size_t i = 0; i < o.components_.size(); ++i)
      o.components_[i]->order_key_ = (o.order_ << 16) | static_cast<uint64_t>(i);
  });
  auto by_order = [](const Component* a, const Component* b) {
    return a->order_key_ < b->order_key_;
  };
  std::sort(update_list_.begin(), update_list_.end(), by_order);
  std::sort(fixed_update_list_.begin(), fixed_update_list_.end(), by_order);
  std::sort(late_update_list_.begin(), late_update_list_.end(), by_order);
}

template <void (Component::*Hook)()>
void Engine::dispatch(std::vector<Component*>& list, std::string_view name) {
  const uint64_t frame = time_.frame_count;
  // Fixed up front, so components registered by a hook during the loop wait for a later pass.
  const size_t count = list.size();
  // Long lists outgrow the caches: fetch the components (their first two lines: the
  // engine's flags and the type's first fields) a few calls ahead, and the part of their
  // transforms that a move touches for those fetched before.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(list[i + 2 * kAhead]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (i + kAhead < count) __builtin_prefetch(&list[i + kAhead]->transform_->parent_);
    Component* c = list[i];
    // A component enabled by an update in frame 7 is passed over for the rest of that frame; it
    // gets its start at the head of frame 8 and its first update after that.
    if (!c->running_ || c->dying_ || c->enabled_frame_ == frame) continue;
    try {
      (c->*Hook)();
    } catch (const std::exception& e) {
      report_failure(*c, name, e.what());
    } catch (...) {
      report_failure(*c, name, "unknown exception");
    }
  }
}

void Engine::run_physics_steps() {
  const double step = time_.fixed_delta_time;
  if (step <= 0) return;
  // Unspent time carries over: from an empty accumulator, a delta of 0.05 with a step of 0.02 runs
  // two steps and leaves 0.01. The cap bounds how many steps one slow frame can run.
  physics_accumulator_ =
      std::min<double>(physics_accumulator_ + time_.delta_time, time_.maximum_delta_time);
  const float frame_delta = time_.delta_time;
  time_.in_fixed_step = true;
  // Code reading delta_time during a fixed step sees the step length; the frame's own value is put
  // back after the loop.
  time_.delta_time = static_cast<float>(step);
  while (physics_accumulator_ + 1e-9 >= step) {
    physics_accumulator_ -= step;
    dispatch<&Component::fixed_update>(fixed_update_list_, "fixed_update");
    for (size_t i = 0; i < subsystems_.size(); ++i)
      subsystems_[i]->fixed_step(static_cast<float>(step));
  }
  time_.delta_time = frame_delta;
  time_.in_fixed_step = false;
}

void Engine::frame(float unscaled_dt) {
  in_frame_ = true;
  bool held = false;
  // Each subsystem is asked even after one has said yes, since the call stands before the ||. A
  // held frame moves neither the clocks nor the frame count.
  for (size_t i = 0; i < subsystems_.size(); ++i)
    held = subsystems_[i]->holds_frame(unscaled_dt) || held;
  if (held) {
    in_frame_ = false;
    return;
  }
  ++time_.frame_count;
  // The first frame after a load uses the nominal time, so the time spent loading does not show up
  // as a jump.
  float dt = first_frame_after_load_ ? options_.nominal_frame_time : unscaled_dt;
  first_frame_after_load_ = false;
  // The negated comparison turns NaN into 0 along with negative values.
  if (!(dt >= 0)) dt = 0;
  dt = std::min(dt, time_.maximum_delta_time);
  time_.unscaled_delta_time = dt;
  // delta_time and time follow time_scale; a scale of 0 stops them while the unscaled pair runs
  // on.
  time_.delta_time = dt * time_.time_scale;
  time_.time += time_.delta_time;
  time_.unscaled_time += dt;

  if (order_dirty_) sort_dispatch_lists();
  run_start_pass();
  run_physics_steps();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->before_update();
  dispatch<&Component::update>(update_list_, "update");
  resume_sequences();
  fire_invocations();
  dispatch<&Component::late_update>(late_update_list_, "late_update");
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->after_late_update();
  // Runs after the late updates, so objects destroyed by earlier hooks of this frame stay readable
  // until here.
  process_destruction();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->end_of_frame();
  in_frame_ = false;
  // in_frame_ is already false, so the start pass of a scene loaded here does not hold anything
  // back for the next frame.
  scenes_.between_frames();
}

// --- sequences ----------------------------------------------------------------------

SequenceId Engine::start_sequence(Component& owner, Sequence sequence, std::string_view name) {
  // Takes the coroutine over and destroys it when the start is refused, returning 0. An id is
  // returned even if the body has already run to its end.
  Sequence::Handle handle = sequence.release();
  if (!handle) return 0;
  if (owner.dying_) {
    handle.destroy();
    return 0;
  }
  if (!owner.object_->active_in_hierarchy_) {
    log::warn("{} on '{}' cannot start {}: the object is inactive", owner.type_name(),
              owner.object_->path(), name);
    handle.destroy();
    return 0;
  }
  auto record = std::make_unique<SequenceRecord>();
  record->id = next_sequence_id_++;
  record->owner = &owner;
  record->owner_raw = &owner;
  record->name = std::string(name);
  record->handle = handle;
  // Refers to the heap record, which stays put when the body starts further sequences and
  // sequences_ grows.
  SequenceRecord& r = *record;
  sequences_.push_back(std::move(record));
  ++owner.live_sequences_;
  const SequenceId id = r.id;
  // The body runs at once up to its first wait.
  r.running = true;
  handle.resume();
  r.running = false;
  auto& promise = handle.promise();
  if (promise.failure) {
    try {
      std::rethrow_exception(promise.failure);
    } catch (const std::exception& e) {
      report_failure(owner, r.name, e.what());
    } catch (...) {
      report_failure(owner, r.name, "unknown exception");
    }
    r.stop_requested = true;
  }
  // A stop requested from within the body, or a failure, takes effect now that control is back.
  if (handle.done() || r.stop_requested) {
    r.stop_requested = false;
    r.finished = true;
    handle.destroy();
    r.handle = {};
    if (Component* c = r.owner.get()) --c->live_sequences_;
  }
  return id;
}

// The record is only marked, not erased, so callers can go on iterating sequences_.
void Engine::end_sequence(SequenceRecord& r) {
  if (r.finished) return;
  if (r.running) {
    // Never destroy a coroutine frame under itself: it ends at its next wait.
    r.stop_requested = true;
    return;
  }
  r.finished = true;
  if (r.handle) r.handle.destroy();
  r.handle = {};
  // live_sequences_ counts unfinished records, which lets stop_all_sequences return early; an
  // owner that is gone has no count to adjust.
  if (Component* c = r.owner.get()) --c->live_sequences_;
}

void Engine::stop_sequence(Component& owner, SequenceId id) {
  for (auto& r : sequences_)
    if (r->id == id && r->owner_raw == &owner) end_sequence(*r);
}

void Engine::stop_sequences(Component& owner, std::string_view name) {
  for (auto& r : sequences_)
    if (r->owner_raw == &owner && r->name == name) end_sequence(*r);
}

void Engine::stop_all_sequences(Component& owner) {
  if (owner.live_sequences_ == 0) return;
  for (auto& r : sequences_)
    if (r->owner_raw == &owner) end_sequence(*r);
}

void Engine::resume_sequences() {
  if (sequences_.empty()) return;
  const uint64_t frame = time_.frame_count;
  // Sequences started by a resumed body land beyond count; they have already run up to their first
  // wait.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceRecord& r = *sequences_[i];
    if (r.finished) continue;
    Component* owner = r.owner.get();
    if (!owner || owner->dying_ || !owner->object_->active_in_hierarchy_) {
      end_sequence(r);
      continue;
    }
    auto& promise = r.handle.promise();
    // With wait_frame 7 the sequence is passed over in frame 7; from frame 8 on, a timed wait adds
    // each frame's delta, and other kinds are ready at once.
    if (frame <= promise.wait_frame) continue;
    bool ready = true;
    if (promise.wait == WaitKind::kSeconds) {
      promise.waited += time_.delta_time;
      ready = reached(promise.waited, promise.wait_for);
    } else if (promise.wait == WaitKind::kUnscaledSeconds) {
      promise.waited += time_.unscaled_delta_time;
      ready = reached(promise.waited, promise.wait_for);
    }
    if (!ready) continue;
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (promise.failure) {
      try {
        std::rethrow_exception(promise.failure);
      } catch (const std::exception& e) {
        report_failure(*owner, r.name, e.what());
      } catch (...) {
        report_failure(*owner, r.name, "unknown exception");
      }
      r.stop_requested = true;
    }
    // running is false again, so end_sequence destroys the frame instead of deferring the stop.
    if (r.handle.done() || r.stop_requested) {
      r.stop_requested = false;
      end_sequence(r);
    }
  }
  std::erase_if(sequences_, [](const auto& r) { return r->finished; });
}

// --- invocations --------------------------------------------------------------------

void Engine::invoke(Component& owner, std::string_view action, float delay, float period) {
  if (owner.dying_) return;
  const ActionInfo* info = owner.type().action(action);
  if (!info) {
    log::warn("{} on '{}' has no action named '{}' to invoke", owner.type_name(),
              owner.object_->path(), action);
    return;
  }
  // fire_invocations passes an empty argument list, so an action that needs arguments is refused
  // up front.
  if (!info->arguments.empty()) {
    log::warn("{}.{} takes arguments and cannot be invoked by name", owner.type_name(), action);
    return;
  }
  auto inv = std::make_unique<Invocation>();
  inv->owner = &owner;
  inv->owner_raw = &owner;
  inv->name = std::string(action);
  inv->action = info;
  // Measured in scaled game time, so a time_scale of 0 holds a delayed call back. A negative delay
  // counts as zero.
  inv->next_time = time_.time + std::max(0.0f, delay);
  inv->period = period;
  inv->scheduled_frame = time_.frame_count;
  invocations_.push_back(std::move(inv));
}

// An empty action matches all of the owner's invocations. Entries are only flagged, so an action
// can cancel itself while fire_invocations is in its loop.
void Engine::cancel_invoke(Component& owner, std::string_view action) {
  for (auto& inv : invocations_) {
    if (inv->owner_raw == &owner && (action.empty() || inv->name == action)) inv->cancelled = true;
  }
}

bool Engine::is_invoking(const Component& owner, std::string_view action) const {
  for (const auto& inv : invocations_) {
    if (!inv->cancelled && inv->owner_raw == &owner && inv->owner.alive() &&
        (action.empty() || inv->name == action))
      return true;
  }
  return false;
}

void Engine::fire_invocations() {
  if (invocations_.empty()) return;
  NoReferences no_references;
  const size_t count = invocations_.size();
  for (size_t i = 0; i < count; ++i) {
    Invocation& inv = *invocations_[i];
    if (inv.cancelled) continue;
    Component* owner = inv.owner.get();
    if (!owner) {
      inv.cancelled = true;
      continue;
    }
    // The owner's enabled or active state is not consulted, so calls go on for an inactive object.
    // The frame test keeps a call with no delay out of the frame that scheduled it.
    if (owner->dying_ || time_.frame_count <= inv.scheduled_frame) continue;
    if (time_.time + 1e-6 < inv.next_time) continue;
    if (inv.period >= 0) {
      // Counts from the last target, not from now, so lateness does not add up: due at 1.0 with
      // period 0.1 but fired at 1.25, the next target is 1.1, and the entry catches up by one call
      // per frame. The floor keeps a period of 0 moving forward.
      inv.next_time += std::max(inv.period, 1e-6);
    } else {
      inv.cancelled = true;
    }
    const ActionInfo* action = inv.action;
    guarded(*owner, inv.name, [&] { action->call(owner, {}, no_references); });
  }
  std::erase_if(invocations_, [](const auto& inv) { return inv->cancelled; });
}

// --- destruction --------------------------------------------------------------------

void Engine::destroy_component_now(Component& c) {
  if (c.doomed_) return;  // reached again through a destroyed parent
  if (c.running_) {
    c.running_ = false;
    guarded(c, "on_disable", [&] { c.on_disable(); });
  }
  // A component that never woke gets no on_destroy.
  if (c.awoken_) guarded(c, "on_destroy", [&] { c.on_destroy(); });
  if (c.live_sequences_ > 0) stop_all_sequences(c);
  cancel_invoke(c, {});
  c.doomed_ = true;
}

void Engine::destroy_now(GameObject& object) {
  // A parent's components go before those of its children. The active flag is cleared afterwards,
  // so the object's own hooks still see it as it was.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    c.dying_ = true;
    destroy_component_now(c);
  }
  object.active_in_hierarchy_ = false;
  const std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children) destroy_now(child->game_object());
}

void Engine::compact_lists() {
  // Must run before anything is freed: the lists hold raw pointers, and the test reads doomed_
  // from the component itself.
  auto doomed = [](const Component* c) { return c->doomed_; };
  std::erase_if(update_list_, doomed);
  std::erase_if(fixed_update_list_, doomed);
  std::erase_if(late_update_list_, doomed);
}

// Frees the subtree from the bottom up without touching the parent's children or the scene's
// roots; the caller unlinks the object first.
void Engine::free_object(GameObject* object) {
  const std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children) free_object(&child->game_object());
  --object_count_;
  delete object;
}

void Engine::process_destruction() {
  if (!delayed_destroy_.empty()) {
    // An object already marked by another destroy just leaves the list. One whose time has come is
    // queued and finished in this same call.
    std::erase_if(delayed_destroy_, [this](GameObject* o) {
      if (o->pending_destroy_ || o->dying_) return true;
      if (time_.time + 1e-6 < o->destroy_deadline_) return false;
      destroy(o, 0);
      return true;
    });
  }
  if (pending_destroy_.empty() && pending_component_destroy_.empty()) return;
  std::vector<GameObject*> roots_to_free;
  std::vector<Component*> components_to_free;
  // The hooks run here may destroy more, so the queues are swapped out and drained until both stay
  // empty.
  while (!pending_destroy_.empty() || !pending_component_destroy_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(pending_destroy_);
    for (GameObject* o : objects) {
      destroy_now(*o);
      roots_to_free.push_back(o);
    }
    std::vector<Component*> components;
    components.swap(pending_component_destroy_);
    for (Component* c : components) {
      if (c->doomed_) continue;
      destroy_component_now(*c);
      components_to_free.push_back(c);
    }
  }
  compact_lists();
  for (Component* c : components_to_free) {
    auto& list = c->object_->components_;
    if (c->object_->pending_destroy_) continue;  // goes with its object
    c->object_->transform_->mark_changed();
    std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
  }
  // A destroyed object may sit below another destroyed one: free only the top ones.
  for (GameObject* o : roots_to_free) {
    bool under_another = false;
    for (Transform* t = o->transform_->parent_; t; t = t->parent_)
      if (t->game_object().pending_destroy_) under_another = true;
    if (under_another) continue;
    detach_from_parent(*o);
  }
  // After destroy(child) and then destroy(parent) the list holds child, parent: the child is
  // skipped as nested, and freeing the parent takes it along.
  for (GameObject* o : roots_to_free) {
    bool under_another = false;
    for (Transform* t = o->transform_->parent_; t; t = t->parent_)
      if (t->game_object().pending_destroy_) under_another = true;
    if (!under_another) free_object(o);
  }
  std::erase_if(delayed_destroy_, [](GameObject* o) { return o->pending_destroy_; });
  mark_order_dirty();
}

// --- scene replacement --------------------------------------------------------------

Scene& Engine::begin_scene_replacement(std::string name, int build_index, std::string file) {
  // Without a delay, destroy only marks and queues, so the root list does not change under this
  // loop. Persistent roots are not touched.
  for (GameObject* root : active_scene_->roots) {
    if (!root->pending_destroy_) destroy(root, 0);
  }
  const bool was_in_frame = in_frame_;
  // Done before the swap, while the old Scene that these objects point to still exists.
  process_destruction();
  in_frame_ = was_in_frame;
  auto scene = std::make_unique<Scene>();
  scene->name = std::move(name);
  scene->build_index = build_index;
  scene->file = std::move(file);
  active_scene_ = std::move(scene);
  first_frame_after_load_ = true;
  mark_order_dirty();
  return *active_scene_;
}

void Engine::finish_scene_replacement() {
  // An awake may move its root to the persistent scene (dont_destroy_on_load), which
  // shifts the list; walk a copy so the next root is not skipped.
  const std::vector<GameObject*> roots = active_scene_->roots;
  for (GameObject* root : roots) activate(*root);
  // Starts wait until all roots have been activated, so a start hook can rely on the awakes of the
  // scene's active objects. Subsystems hear of the scene last.
  run_start_pass();
  for (auto& s : subsystems_) s->scene_loaded(*active_scene_);
}

void Engine::stop_sequences_below(GameObject& object) {
  for (auto& c : object.components_) stop_all_sequences(*c);
  for (Transform* child : object.transform_->children_) stop_sequences_below(child->game_object());
}

}  // namespace gallows
