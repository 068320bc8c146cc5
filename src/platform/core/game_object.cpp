#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/data/registry.h"

namespace gallows {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {
  auto transform = make_component<Transform>();
  transform->object_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
  name_ = std::move(name);
  engine_->note_hierarchy_change();
}

void GameObject::set_layer(int layer) {
  layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

void GameObject::set_active(bool active) {
  // Objects on their way out ignore activation, so their destroy hooks cannot revive them.
  if (dying_ || active_ == active) return;
  active_ = active;
  if (!engine_->activation_suspended()) engine_->refresh_activation(*this);
}

std::string GameObject::path() const {
  std::string result = name_;
  for (const Transform* t = transform_->parent(); t; t = t->parent())
    result = t->game_object().name_ + "/" + result;
  return result;
}

Component* GameObject::add_component(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->object_ = this;
  added->transform_ = transform_;
  added->dying_ = dying_;
  components_.push_back(std::move(component));
  transform_->mark_changed();
  engine_->register_component(*added);
  if (!engine_->activation_suspended()) engine_->refresh_component(*added, active_in_hierarchy_);
  return added;
}

Component* GameObject::get_component(std::string_view type_name) const {
  // Registered names resolve once to their record, compared by address below; a name only
  // an unregistered class carries is matched by name.
  const TypeInfo* wanted = Registry::instance().find(type_name);
  for (const auto& c : components_) {
    if (c->dying_) continue;
    if (wanted ? c->type().is_a(*wanted) : c->type().is_a(type_name)) return c.get();
  }
  return nullptr;
}

}  // namespace gallows
