/*
 * Swaps materials on whatever blocks the line from this object to the watched player. An update
 * puts the recorded materials back, casts the ray, then records and swaps each renderer it hits;
 * _LastTransforms carries that record over to the next update. The trigger callbacks maintain
 * inObject, which decides whether hits on the player himself count.
 */
#include "player/hide_objects.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"
#include "platform/physics/collider.h"

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kObjectsTag = "Objects";
constexpr size_t kTypicalOccluders = 16;
}  // namespace

GALLOWS_REGISTER(HideObjects1) {
  type.field("WatchTarget", &HideObjects1::WatchTarget)
      .field("OccluderMask", &HideObjects1::OccluderMask)
      .field("HiderMaterial", &HideObjects1::HiderMaterial)
      .field("inObject", &HideObjects1::inObject);
}

void HideObjects1::awake() {
  world_ = gallows::PhysicsWorld::of(game_object().engine());
  hits_.reserve(kTypicalOccluders);
  _LastTransforms.reserve(kTypicalOccluders);
}

void HideObjects1::start() {
  gallows::GameObject* player = gallows::engine().find_with_tag(kPlayerTag);
  WatchTarget = player ? &player->transform() : nullptr;
  _LastTransforms.clear();
}

void HideObjects1::restore() {
  for (Hidden& h : _LastTransforms) {
    // Either object may have gone since it was recorded.
    if (h.transform && h.renderer) h.renderer->set_shared_material(h.own);
  }
  _LastTransforms.clear();
}

bool HideObjects1::is_hidden(const gallows::Transform& t) const {
  for (const Hidden& h : _LastTransforms)
    if (h.transform.get() == &t) return true;
  return false;
}

void HideObjects1::hide(gallows::Transform& t) {
  // An object with several colliders can be hit more than once. A second record would note
  // HiderMaterial as the object's own, and restore would then leave it on.
  if (is_hidden(t)) return;
  auto* renderer = t.game_object().get_component<gallows::Renderer>();
  if (!renderer || !renderer->material()) return;
  _LastTransforms.push_back({&t, renderer, renderer->shared_material()});
  renderer->set_shared_material(HiderMaterial);
}

void HideObjects1::update() {
  // Has to come before the ray and the early return, so that hide records original materials and
  // nothing stays swapped when no ray is cast.
  restore();
  gallows::Transform& watched = *WatchTarget;
  const gallows::Vec3 from = transform().position();
  const gallows::Vec3 to = watched.position();
  const float distance = glm::distance(from, to);
  // The negated test also turns away a not-a-number distance; at zero the ray would have no
  // direction.
  if (!world_ || !(distance > 0)) return;
  world_->raycast_all(from, to - from, distance, static_cast<uint32_t>(OccluderMask),
                      gallows::QueryTriggers::kCollide, hits_);
  for (const gallows::RaycastHit& hit : hits_) {
    gallows::Transform& t = hit.collider->transform();
    // Colliders on child objects count as the player's when the watched transform is their root.
    const bool players_own = &t == &watched || &t.root() == &watched;
    if (players_own && !inObject) continue;
    hide(t);
  }
}

void HideObjects1::on_trigger_enter(gallows::Collider& other) {
  if (other.game_object().compare_tag(kObjectsTag)) inObject = true;
}

// Sets the flag again during the stay: with two overlapping volumes, leaving one clears it while
// the object is still in the other.
void HideObjects1::on_trigger_stay(gallows::Collider& other) {
  if (other.game_object().compare_tag(kObjectsTag)) inObject = true;
}

void HideObjects1::on_trigger_exit(gallows::Collider& other) {
  if (other.game_object().compare_tag(kObjectsTag)) inObject = false;
}
