#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace gallows {

class Scene;

inline constexpr const char* kUntagged = "Untagged";

// An object of a scene: a name, a tag, a layer (0-31), an active flag, one Transform
// (its first component) and an ordered list of components.
class GameObject : public Referent {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  // Clip curves and look-ups by path go by names: a rename counts as a hierarchy change.
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Runs the awake, enable and disable hooks at once, inside the call.
  void set_active(bool active);
  bool being_destroyed() const { return dying_; }

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  // Names from the scene root joined by '/'.
  std::string path() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* add_component(std::unique_ptr<Component> component);
  template <class T>
  T* add_component() {
    return static_cast<T*>(add_component(make_component<T>()));
  }
  template <class T>
  T* get_component() const {
    for (const auto& c : components_) {
      if (c->dying_) continue;
      if (auto* match = component_cast<T>(c.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->dying_) continue;
      if (auto* match = component_cast<T>(c.get())) found.push_back(match);
    }
    return found;
  }
  // Searches this object and its descendants in hierarchy order.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* own = get_component<T>()) return own;
    for (Transform* child : transform_->children()) {
      if (auto* found = child->game_object().get_component_in_children<T>(include_inactive))
        return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> found;
    collect_in_children<T>(found, include_inactive);
    return found;
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o;
         o = o->transform_->parent() ? &o->transform_->parent()->game_object() : nullptr) {
      if (auto* found = o->get_component<T>()) return found;
    }
    return nullptr;
  }
  // The first component whose registered type is `type_name` or derives from it.
  Component* get_component(std::string_view type_name) const;

  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Transform;
  GameObject(Engine& engine, std::string name);
  template <class T>
  void collect_in_children(std::vector<T*>& found, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* c : get_components<T>()) found.push_back(c);
    for (Transform* child : transform_->children())
      child->game_object().collect_in_children<T>(found, include_inactive);
  }

  Engine* engine_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_ = kUntagged;
  int layer_ = 0;
  bool active_ = true;
  bool active_in_hierarchy_ = false;
  bool dying_ = false;
  bool pending_destroy_ = false;
  double destroy_deadline_ = -1;  // game time of a delayed destruction, or -1
  uint64_t order_ = 0;            // position in hierarchy order, for dispatch
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

template <class T>
T* Component::get_component() const {
  return object_->get_component<T>();
}

}  // namespace gallows
