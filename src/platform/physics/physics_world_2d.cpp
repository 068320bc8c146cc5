/*
 * Runs a Box2D world for the XY plane and keeps it in step with the objects' 3D transforms.
 * Components join and leave it; each collider or body gets a binding that links the component to
 * its Box2D fixture or body and remembers the pose, shape and settings last applied. fixed_step
 * first pulls in changed transforms through sync_transforms, then simulates, writes moved bodies
 * back, gathers overlapping pairs itself and delivers enter, stay and exit hooks. Queries do not
 * sync, so they meet shapes where the last sync or step left them.
 */
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/world_state_2d.h"

namespace gallows {

using namespace physics_detail;

namespace {

// Lower bound for radii and half extents, so a zero scale still gives Box2D a shape with area;
// also half the width of the box that overlap_point searches.
constexpr float kSmallest = 1e-3f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Vec2 plane_scale(const GameObject& object) {
  const Vec3 s = object.transform().lossy_scale();
  return {s.x, s.y};
}

// Records what the fixture is about to be built from. sync_transforms compares revision and scale
// with these copies to decide on a rebuild, so call this before make_fixture whenever either may
// have changed. The trigger flag is not captured here, since a change of it goes through leave and
// join.
void capture_shape(Collider2DBinding& b) {
  b.spec = b.collider->shape_spec();
  b.offset = b.collider->offset();
  b.scale = plane_scale(*b.object);
  b.revision = b.collider->shape_revision();
}

// The fixture's shape in its body's frame (the object's frame, without scale).
void make_fixture(Collider2DBinding& b, b2Body& body) {
  // Box2D bodies carry no scale, so it is baked into the offset and the size: offset (1, 0) at
  // scale (2, 1) puts the centre at (2, 0).
  const Vec2 centre = b.offset * b.scale;
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (b.spec.kind == Shape2DSpec::Kind::kCircle) {
    // A circle cannot become an ellipse, so the larger axis wins: dimensions.x 0.5 at scale (2,
    // -3) gives a radius of 1.5. The absolute values keep mirrored objects from getting a negative
    // radius.
    const float s = std::max(std::abs(b.scale.x), std::abs(b.scale.y));
    circle.m_radius = std::max(kSmallest, std::abs(b.spec.dimensions.x) * s);
    circle.m_p.Set(centre.x, centre.y);
    def.shape = &circle;
  } else {
    const Vec2 half = glm::max(glm::abs(b.spec.dimensions * b.scale) * 0.5f, Vec2(kSmallest));
    box.SetAsBox(half.x, half.y, b2Vec2(centre.x, centre.y), 0);
    def.shape = &box;
  }
  // Density 1 makes the fixture's mass equal its area, which apply_settings then rescales to the
  // body's mass.
  def.density = 1;
  def.friction = 0.4f;
  def.isSensor = b.trigger;
  // binding_of reads this pointer back, so a binding must keep its address while its fixture
  // lives. The unique_ptr in the colliders list ensures that, even when slots are swapped.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.fixture = body.CreateFixture(&def);
}

// The component's public fields in the form sync_transforms compares, so edits to them take effect
// at the next sync. The floor on mass keeps a zero or negative value from reaching SetMassData.
Body2DSettings settings_of(const Rigidbody2D& body) {
  return {body.body_type, std::max(body.mass, 1e-4f), body.gravity_scale,
          body.drag,      body.angular_drag,          body.freeze_rotation};
}

b2BodyType box2d_type(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::kDynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::kKinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::kStatic:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Recomputes the cached root of each collider on `top` or beneath it, by walking up from the
// collider's object. Needed when a body appears on or goes from `top`, as that changes which root
// the objects below find.
void refresh_roots_below(WorldState2D& s, GameObject& top) {
  for (auto& binding : s.colliders) {
    bool below = false;
    for (const Transform* t = &binding->object->transform(); t && !below; t = t->parent())
      below = &t->game_object() == &top;
    if (below) binding->root = root_2d_of(*binding->object);
  }
}

}  // namespace

// Flattens a 3D pose: z is dropped and the angle is that of the rotated x axis as seen in the
// plane. A quarter turn about z takes that axis to (0, 1, 0), and atan2(1, 0) gives pi/2. The
// angle lies between -pi and pi, so full turns are lost.
b2Transform physics_detail::plane_pose(const GameObject& object) {
  const Transform& t = object.transform();
  const Vec3 p = t.position();
  const Vec3 right = t.rotation() * Vec3(1, 0, 0);
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(std::atan2(right.y, right.x)));
}

// The nearest object, starting with `object` itself, whose Rigidbody2D takes part, or null if
// there is none up to the top. Colliders sharing a root count as one compound and do not collide
// with each other.
GameObject* physics_detail::root_2d_of(GameObject& object) {
  for (GameObject* o = &object; o;) {
    if (auto* body = o->get_component<Rigidbody2D>(); body && body->taking_part()) return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->game_object() : nullptr;
  }
  return nullptr;
}

// A collider counts as moving if its body is not static, or if it has no body but sync_transforms
// has seen its transform move.
Participant Collider2DBinding::participant() const {
  const bool body_moves = body && body->settings.type != RigidbodyType2D::kStatic;
  return {object, root, trigger, kinematic || body_moves};
}

// Rejects pairs under one root before Box2D's own category and mask rules apply. The null test
// matters: without it, two colliders that have no root would pass for parts of the same object.
bool ContactFilter2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2DBinding* ba = binding_of(a);
  const Collider2DBinding* bb = binding_of(b);
  if (ba && bb && ba->root && ba->root == bb->root) return false;
  return b2ContactFilter::ShouldCollide(a, b);
}

WorldState2D::WorldState2D() {
  // Box2D stores just the pointer, so the filter has to live as long as the world uses it.
  world.SetContactFilter(&filter);
  // Touch puzzles are small; sleeping bodies would miss colliders moved into them.
  world.SetAllowSleeping(false);
}

PhysicsWorld2D::PhysicsWorld2D() : state_(std::make_unique<WorldState2D>()) {}

// Clears the components' back pointers, so those that outlive the world find null rather than a
// pointer into freed state. The fixtures and bodies need no separate teardown, as they go with the
// Box2D world.
PhysicsWorld2D::~PhysicsWorld2D() {
  for (auto& body : state_->bodies) {
    body->body->world_ = nullptr;
    body->body->binding_ = nullptr;
  }
  for (auto& binding : state_->colliders) {
    binding->collider->world_ = nullptr;
    binding->collider->binding_ = nullptr;
  }
}

PhysicsWorld2D* PhysicsWorld2D::of(Engine& engine) {
  return engine.subsystem<PhysicsWorld2D>();
}

Vec2 PhysicsWorld2D::gravity() const {
  const b2Vec2 g = state_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld2D::set_gravity(const Vec2& gravity) {
  state_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

// --- membership ----------------------------------------------------------------------

void PhysicsWorld2D::attach_fixture(Collider2DBinding& b) {
  // Expects a binding without a fixture. On a body, the fixture changes the mass Box2D computed,
  // hence the settings are applied again; without one, the collider gets a static body of its own
  // at its object's pose.
  b.needs_standalone = false;
  if (b.body) {
    make_fixture(b, *b.body->b2);
    apply_settings(*b.body);
    return;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  const b2Transform pose = plane_pose(*b.object);
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  b.own_body = state_->world.CreateBody(&def);
  make_fixture(b, *b.own_body);
}

// Destroying an own body takes its fixture along, so just one of the two calls is needed. On a
// shared body Box2D recomputes the mass from the remaining fixtures, and the caller has to follow
// with apply_settings, directly or through attach_fixture.
void PhysicsWorld2D::detach_fixture(Collider2DBinding& b) {
  if (b.own_body) {
    state_->world.DestroyBody(b.own_body);
  } else if (b.fixture && b.body) {
    b.body->b2->DestroyFixture(b.fixture);
  }
  b.own_body = nullptr;
  b.fixture = nullptr;
}

// The mass is set last because SetType and SetFixedRotation can make Box2D recompute it from the
// fixtures, which would undo an earlier value. Must run again after each change to the body's
// fixtures.
void PhysicsWorld2D::apply_settings(Body2DBinding& body) {
  const Body2DSettings& set = body.settings;
  b2Body& b = *body.b2;
  b.SetType(box2d_type(set.type));
  b.SetGravityScale(set.gravity_scale);
  b.SetLinearDamping(std::max(0.0f, set.drag));
  b.SetAngularDamping(std::max(0.0f, set.angular_drag));
  b.SetFixedRotation(set.freeze_rotation);
  if (set.type != RigidbodyType2D::kDynamic) return;
  // Box2D weighs by area; the body weighs what its mass says, spread the same way.
  b.ResetMassData();
  b2MassData data;
  b.GetMassData(&data);
  if (data.mass > 0) {
    // data.mass is still the area here, so the inertia must be scaled before the mass is
    // overwritten. With an area of 4 and a mass of 2, the factor is 0.5.
    data.I *= set.mass / data.mass;
    data.mass = set.mass;
    b.SetMassData(&data);
  }
}

void PhysicsWorld2D::join(Collider2D& collider) {
  if (collider.binding_) return;
  WorldState2D& s = *state_;
  auto owned = std::make_unique<Collider2DBinding>();
  Collider2DBinding& b = *owned;
  b.collider = &collider;
  b.object = &collider.game_object();
  // Serials only grow, so they keep the order of joining even though removals reorder the
  // colliders list.
  b.serial = s.next_serial++;
  b.slot = s.colliders.size();
  s.colliders.push_back(std::move(owned));
  collider.binding_ = &b;
  collider.world_ = this;
  capture_shape(b);
  b.trigger = collider.is_trigger();
  b.seen_pose = b.object->transform().pose_version();
  b.root = root_2d_of(*b.object);
  // Only a body on the very same object takes the fixture. A collider on a child object gets its
  // own static body, though its root may still be the body above. If the Rigidbody2D has not
  // joined yet, its own join adopts this collider later.
  if (auto* body = b.object->get_component<Rigidbody2D>(); body && body->binding_) {
    b.body = body->binding_;
    b.body->children.push_back(&b);
  }
  attach_fixture(b);
}

// Removes the collider without reading its object. The pair trackers are told first, as they are
// fed raw collider pointers. The body's mass is left unadjusted; leave() does that.
void PhysicsWorld2D::forget(Collider2D& collider) {
  Collider2DBinding* b = collider.binding_;
  if (!b) return;
  WorldState2D& s = *state_;
  s.triggers.forget(&collider);
  s.collisions.forget(&collider);
  detach_fixture(*b);
  if (b->body) std::erase(b->body->children, b);
  const size_t slot = b->slot;
  // Fills the gap with the last entry to avoid shifting the list: with four colliders, removing
  // slot 1 moves the one from slot 3 there and corrects its slot. The pop then destroys `b`, so it
  // must not be used afterwards.
  if (slot + 1 != s.colliders.size()) {
    std::swap(s.colliders[slot], s.colliders.back());
    s.colliders[slot]->slot = slot;
  }
  s.colliders.pop_back();
  collider.binding_ = nullptr;
  collider.world_ = nullptr;
}

void PhysicsWorld2D::leave(Collider2D& collider) {
  Collider2DBinding* b = collider.binding_;
  if (!b) return;
  // Read before forget(), which frees the binding. The remaining colliders must then be weighed
  // again to add up to the body's mass.
  Body2DBinding* body = b->body;
  forget(collider);
  if (body) apply_settings(*body);
}

void PhysicsWorld2D::join(Rigidbody2D& rigidbody) {
  if (rigidbody.binding_) return;
  WorldState2D& s = *state_;
  GameObject& object = rigidbody.game_object();
  for (Rigidbody2D* other : object.get_components<Rigidbody2D>()) {
    // One body per object: a second component stays without a binding, so its later leave or
    // forget does nothing.
    if (other != &rigidbody && other->binding_) {
      log::warn("'{}' already has a Rigidbody2D; the second one is ignored", object.path());
      return;
    }
  }
  auto owned = std::make_unique<Body2DBinding>();
  Body2DBinding& body = *owned;
  body.body = &rigidbody;
  body.object = &object;
  body.slot = s.bodies.size();
  s.bodies.push_back(std::move(owned));
  rigidbody.binding_ = &body;
  rigidbody.world_ = this;
  body.settings = settings_of(rigidbody);
  b2BodyDef def;
  def.type = box2d_type(body.settings.type);
  const b2Transform pose = plane_pose(object);
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  // Picks up the velocities that forget() stored, so motion survives leaving and rejoining. The
  // component keeps degrees, Box2D radians.
  def.linearVelocity.Set(rigidbody.velocity_.x, rigidbody.velocity_.y);
  def.angularVelocity = glm::radians(rigidbody.angular_velocity_);
  body.b2 = s.world.CreateBody(&def);
  // Recording the starting pose as already written keeps fixed_step from touching the transform
  // until the simulation moves the body.
  body.written_position = def.position;
  body.written_angle = def.angle;
  body.seen_pose = object.transform().pose_version();
  refresh_roots_below(s, object);
  // Adopts colliders that joined before this body: their static bodies go and their fixtures are
  // rebuilt on the new one. The settings are applied once after the loop rather than per fixture.
  for (Collider2D* collider : object.get_components<Collider2D>()) {
    Collider2DBinding* b = collider->binding_;
    if (!b || b->body) continue;
    detach_fixture(*b);
    b->body = &body;
    body.children.push_back(b);
    capture_shape(*b);
    make_fixture(*b, *body.b2);
  }
  apply_settings(body);
}

// Saves the velocities for a later join and frees the body without reading any object. The
// children are left without fixtures, and roots_stale and needs_standalone defer the work that
// needs transforms to sync_transforms.
void PhysicsWorld2D::forget(Rigidbody2D& rigidbody) {
  Body2DBinding* body = rigidbody.binding_;
  if (!body) return;
  WorldState2D& s = *state_;
  const b2Vec2 v = body->b2->GetLinearVelocity();
  rigidbody.velocity_ = {v.x, v.y};
  rigidbody.angular_velocity_ = glm::degrees(body->b2->GetAngularVelocity());
  for (Collider2DBinding* child : body->children) {
    child->fixture = nullptr;  // goes with the body
    child->body = nullptr;
    child->needs_standalone = true;
  }
  s.world.DestroyBody(body->b2);
  const size_t slot = body->slot;
  if (slot + 1 != s.bodies.size()) {
    std::swap(s.bodies[slot], s.bodies.back());
    s.bodies[slot]->slot = slot;
  }
  s.bodies.pop_back();
  s.roots_stale = true;
  rigidbody.binding_ = nullptr;
  rigidbody.world_ = nullptr;
}

void PhysicsWorld2D::leave(Rigidbody2D& rigidbody) {
  Body2DBinding* body = rigidbody.binding_;
  if (!body) return;
  GameObject& object = *body->object;
  // A copy, because forget() destroys the binding that owns the list. Unlike forget() alone, this
  // gives the children their static bodies at once, so queries keep finding them before the next
  // sync.
  std::vector<Collider2DBinding*> children = body->children;
  forget(rigidbody);
  refresh_roots_below(*state_, object);
  for (Collider2DBinding* child : children) {
    capture_shape(*child);
    child->seen_pose = object.transform().pose_version();
    child->stepped = true;
    attach_fixture(*child);
  }
}

// --- the step ------------------------------------------------------------------------

void PhysicsWorld2D::sync_transforms() {
  WorldState2D& s = *state_;
  if (s.roots_stale) {
    for (auto& binding : s.colliders) binding->root = root_2d_of(*binding->object);
    s.roots_stale = false;
  }
  // Box2D fixes the sensor flag at creation here, so a changed trigger flag means leaving and
  // joining again. That waits until after the loop, since leaving swaps entries in the list being
  // walked.
  std::vector<Collider2D*> rejoin;
  for (size_t i = 0; i < s.colliders.size(); ++i) {
    Collider2DBinding& b = *s.colliders[i];
    Collider2D& c = *b.collider;
    const bool edited = c.shape_revision() != b.revision;
    if (edited && c.is_trigger() != b.trigger) {
      rejoin.push_back(&c);
      continue;
    }
    if (b.needs_standalone) {
      capture_shape(b);
      b.seen_pose = b.object->transform().pose_version();
      attach_fixture(b);
      continue;
    }
    const uint64_t pose = b.object->transform().pose_version();
    const bool moved = pose != b.seen_pose;
    const bool reshaped = edited || (moved && plane_scale(*b.object) != b.scale);
    if (moved && !b.body) {
      b.root = root_2d_of(*b.object);
      // A solid without a body that moves after an earlier pass has seen it is treated as moving
      // from then on, so fixed_step looks for its pairs.
      if (b.stepped && !b.trigger) b.kinematic = true;
      const b2Transform target = plane_pose(*b.object);
      b.own_body->SetTransform(target.p, target.q.GetAngle());
    }
    b.seen_pose = pose;
    b.stepped = true;
    // Runs after the move because detaching destroys own_body; attach_fixture then creates a new
    // one at the current pose.
    if (reshaped) {
      detach_fixture(b);
      capture_shape(b);
      attach_fixture(b);
    }
  }
  for (Collider2D* c : rejoin) {
    leave(*c);
    join(*c);
  }
  for (auto& owned : s.bodies) {
    Body2DBinding& body = *owned;
    const Body2DSettings settings = settings_of(*body.body);
    if (!(settings == body.settings)) {
      body.settings = settings;
      apply_settings(body);
    }
    const uint64_t pose = body.object->transform().pose_version();
    // A changed version means something other than the write-back in fixed_step moved the object.
    // The body is then placed there directly and keeps its velocity.
    if (pose == body.seen_pose) continue;
    const b2Transform target = plane_pose(*body.object);
    body.b2->SetTransform(target.p, target.q.GetAngle());
    body.b2->SetAwake(true);
    body.written_position = target.p;
    body.written_angle = target.q.GetAngle();
    body.seen_pose = pose;
  }
}

void PhysicsWorld2D::fixed_step(float dt) {
  WorldState2D& s = *state_;
  // A zero or negative step does nothing at all: no sync and no events.
  if (dt <= 0) return;
  sync_transforms();
  s.world.Step(dt, kVelocityIterations, kPositionIterations);

  for (auto& owned : s.bodies) {
    Body2DBinding& body = *owned;
    if (body.settings.type == RigidbodyType2D::kStatic) continue;
    const b2Vec2 p = body.b2->GetPosition();
    const float angle = body.b2->GetAngle();
    if (p == body.written_position && angle == body.written_angle) continue;
    Transform& t = body.object->transform();
    const Vec3 old = t.position();
    // The simulation knows no depth, so the object's z is preserved.
    t.set_position(Vec3(p.x, p.y, old.z));
    // This replaces the whole rotation with one about z, so it is skipped while the angle is
    // unchanged; a body that merely slides keeps any tilt about x or y.
    if (angle != body.written_angle) t.set_rotation(glm::angleAxis(angle, Vec3(0, 0, 1)));
    body.written_position = p;
    body.written_angle = angle;
    // Taken after the writes, so the next sync does not mistake them for a move made from outside.
    body.seen_pose = t.pose_version();
  }

  // Box2D only pairs bodies of which one is dynamic; triggers and moved colliders need more,
  // so the pairs come from the broadphase and the library's overlap test.
  Candidates& candidates = s.candidates;
  std::vector<ContactPair<Collider2D>>& trigger_pairs = s.trigger_pairs;
  std::vector<ContactPair<Collider2D>>& collision_pairs = s.collision_pairs;
  trigger_pairs.clear();
  collision_pairs.clear();
  for (auto& owned : s.colliders) {
    Collider2DBinding& a = *owned;
    if (!a.fixture || !a.collider->taking_part()) continue;
    const Participant pa = a.participant();
    // Still solids start no search. Their pairs are found from the trigger or moving collider on
    // the other side, and two still solids are never tested.
    if (!pa.trigger && !pa.moving) continue;
    candidates.found.clear();
    s.world.QueryAABB(&candidates, a.fixture->GetAABB(0));
    for (b2Fixture* f : candidates.found) {
      Collider2DBinding* b = binding_of(f);
      if (!b || b == &a || !b->collider->taking_part()) continue;
      const Participant pb = b->participant();
      if (!pair_counts(pa, pb)) continue;
      // The broadphase compares enlarged boxes, so its candidates may not touch; this tests the
      // real shapes. Circles and boxes have a single child, hence index 0.
      if (!b2TestOverlap(a.fixture->GetShape(), 0, f->GetShape(), 0,
                         a.fixture->GetBody()->GetTransform(), f->GetBody()->GetTransform()))
        continue;
      const bool trigger = a.trigger || b->trigger;
      (trigger ? trigger_pairs : collision_pairs)
          .emplace_back(a.collider, a.serial, a.trigger, b->collider, b->serial, b->trigger);
    }
  }
  // Both comparisons with the previous step are made before the first hook runs. Trigger events
  // precede collision events, and exits precede enters; collisions get no stay hook.
  const PairChanges<Collider2D>& trig = s.triggers.update(trigger_pairs);
  const PairChanges<Collider2D>& coll = s.collisions.update(collision_pairs);
  deliver_pairs(trig.left, kHookTrigger2D, "on_trigger_exit_2d", &Component::on_trigger_exit_2d);
  deliver_pairs(trig.entered, kHookTrigger2D, "on_trigger_enter_2d",
                &Component::on_trigger_enter_2d);
  deliver_pairs(trig.stayed, kHookTrigger2D, "on_trigger_stay_2d", &Component::on_trigger_stay_2d);
  deliver_pairs(coll.left, kHookCollision2D, "on_collision_exit_2d",
                &Component::on_collision_exit_2d);
  deliver_pairs(coll.entered, kHookCollision2D, "on_collision_enter_2d",
                &Component::on_collision_enter_2d);
}

// --- queries -------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld2D::overlap_point(const Vec2& point, uint32_t layer_mask,
                                                       QueryTriggers triggers) {
  struct Hits : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2DBinding*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // The box search yields near misses too, so the exact point test decides.
      if (fixture->TestPoint(point)) found.push_back(binding_of(fixture));
      return true;
    }
  } hits;
  hits.point.Set(point.x, point.y);
  b2AABB box;
  box.lowerBound = hits.point - b2Vec2(kSmallest, kSmallest);
  box.upperBound = hits.point + b2Vec2(kSmallest, kSmallest);
  state_->world.QueryAABB(&hits, box);
  std::erase_if(hits.found, [&](const Collider2DBinding* b) {
    return !b || !b->collider->taking_part() ||
           (b->trigger && triggers == QueryTriggers::kIgnore) ||
           (layer_bit(b->object->layer()) & layer_mask) == 0;
  });
  // Sorting by serial returns colliders in the order they joined and puts equal entries side by
  // side, which std::unique relies on.
  std::sort(
      hits.found.begin(), hits.found.end(),
      [](const Collider2DBinding* a, const Collider2DBinding* b) { return a->serial < b->serial; });
  hits.found.erase(std::unique(hits.found.begin(), hits.found.end()), hits.found.end());
  std::vector<Collider2D*> colliders;
  for (Collider2DBinding* b : hits.found) colliders.push_back(b->collider);
  return colliders;
}

// Treats each collider as a flat outline at its object's z and returns the nearest one the ray
// passes through, triggers included. Distances are in world units because the direction is
// normalised.
std::optional<RayIntersection2D> PhysicsWorld2D::ray_intersection(const Vec3& origin,
                                                                  const Vec3& direction,
                                                                  float max_distance,
                                                                  uint32_t layer_mask) {
  const float length = glm::length(direction);
  // Written as a negation so that a NaN length is rejected along with a zero one.
  if (!(length > 1e-6f)) return std::nullopt;
  const Vec3 unit = direction / length;
  if (std::abs(unit.z) < 1e-6f) return std::nullopt;  // along the plane: meets no depth
  std::optional<RayIntersection2D> best;
  for (auto& owned : state_->colliders) {
    Collider2DBinding& b = *owned;
    if (!b.fixture || !b.collider->taking_part()) continue;
    if ((layer_bit(b.object->layer()) & layer_mask) == 0) continue;
    // Distance to the object's depth: from z -10 along (0, 0, 2), unit.z is 1 and a collider at z
    // 5 gives t = 15. A negative t lies behind the origin. On equal distances the first one found
    // stays.
    const float t = (b.object->transform().position().z - origin.z) / unit.z;
    if (t < 0 || t > max_distance || (best && t >= best->distance)) continue;
    const Vec3 p = origin + unit * t;
    if (b.fixture->TestPoint(b2Vec2(p.x, p.y))) best = RayIntersection2D{b.collider, t};
  }
  return best;
}

}  // namespace gallows
