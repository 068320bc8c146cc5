/*
 * Keeps a Bullet world in agreement with the engine's colliders and rigid bodies. Components join
 * and leave through bindings: a collider is either a standalone collision object or a child shape
 * of the body on its own object. Each fixed_step() first carries transform and setting changes
 * into Bullet, then simulates, writes the poses of dynamic bodies back, and turns contact
 * manifolds into trigger and collision events. The pose versions and revisions stored in the
 * bindings tell which changes have been taken in already.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_state.h"

namespace gallows {

using namespace physics_detail;

namespace {

Vec3 lossy_scale(const GameObject& object) {
  return object.transform().lossy_scale();
}

// Bullet damps by a fraction per second; a drag coefficient slows by 1 / (1 + drag * dt)
// per step. This is the fraction that does the same at this step length.
btScalar bullet_damping(float drag, float step) {
  // The result undoes Bullet's own formula, which scales velocity by (1 - damping)^dt. With drag 1
  // and a step of 0.02, per_step is 1 / 1.02 = 0.9804; to the power of 50 that is about 0.37, so
  // the damping is about 0.63, and 0.37^0.02 gives 0.9804 again.
  if (drag <= 0 || step <= 0) return 0;
  const double per_step = 1.0 / (1.0 + static_cast<double>(drag) * step);
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(per_step, 1.0 / step), 0.0, 1.0));
}

// A snapshot that sync_transforms() compares with the stored one to find changed bodies. The step
// length is part of it because the damping is derived from it. The mass floor matters since Bullet
// treats mass 0 as static.
BodySettings settings_of(const Rigidbody& body, float step) {
  return {
      std::max(body.mass, 1e-4f), body.drag, body.angular_drag, body.use_gravity, body.is_kinematic,
      body.freeze_rotation,       step};
}

// Compares exactly, with no tolerance, so even the smallest real move counts as one.
bool same_pose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Normally every collider and body has left by now; let go of any that have not.
  WorldState& s = *state_;
  // Components still registered outlive this world, so their pointers into it are cleared.
  // Bullet's objects leave the world before the bindings that own them are destroyed.
  for (auto& body : s.bodies) {
    if (body->rigid) s.world.removeRigidBody(body->rigid.get());
    body->body->world_ = nullptr;
    body->body->binding_ = nullptr;
  }
  for (auto& binding : s.colliders) {
    if (binding->object_in_world) s.world.removeCollisionObject(binding->object_in_world.get());
    binding->collider->world_ = nullptr;
    binding->collider->binding_ = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) {
  return engine.subsystem<PhysicsWorld>();
}

Vec3 PhysicsWorld::gravity() const {
  return to_glm(state_->world.getGravity());
}

void PhysicsWorld::set_gravity(const Vec3& gravity) {
  state_->world.setGravity(to_bt(gravity));
  for (auto& body : state_->bodies) {
    // Bodies that opted out of gravity keep a zero of their own, whatever the world's value
    // becomes.
    if (body->rigid && !body->settings.use_gravity) body->rigid->setGravity(btVector3(0, 0, 0));
  }
}

// --- membership ----------------------------------------------------------------------

namespace {

// Puts a collider into the world as a collision object of its own, with a shape built from the
// values last captured. Callers run capture_shape() first, and take out an older object before
// calling.
void add_standalone(WorldState& s, ColliderBinding& b) {
  b.body = nullptr;
  b.child_index = -1;
  b.needs_standalone = false;
  b.shape = build_shape(b.spec, b.scale);
  std::unique_ptr<btCollisionObject> object;
  if (b.trigger) {
    object = std::make_unique<btGhostObject>();
  } else {
    object = std::make_unique<btCollisionObject>();
  }
  object->setCollisionShape(b.shape.get());
  // A static collider that has been moved by its transform arrives here as kinematic, and so does
  // a mover; Bullet then expects its pose to change.
  int flags = b.motion == Motion::kStatic ? btCollisionObject::CF_STATIC_OBJECT
                                          : btCollisionObject::CF_KINEMATIC_OBJECT;
  // Contacts are still found and reported, but the solver applies no push for them.
  if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  if (b.motion != Motion::kStatic) object->setActivationState(DISABLE_DEACTIVATION);
  object->setWorldTransform(collider_pose(b));
  // The pointer and the tag lead from a Bullet object back to its binding. Bindings are held by
  // unique_ptr, so this address stays valid when the list grows or is reordered.
  object->setUserPointer(&b);
  object->setUserIndex(kColliderTag);
  // The filters are spelled out because a dynamics world by default puts such objects into the
  // static group, which does not pair with itself. A resting trigger must still meet a resting
  // collider; pair_counts() sorts out the pairs later.
  s.world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
  // With the contact distance around it, as every later placement sets it (a step does not
  // measure standalone colliders again: SteppedWorld).
  s.world.updateSingleAabb(object.get());
  b.object_in_world = std::move(object);
  mark_placed(s, b);
}

// The collision object goes first because it refers to the shape without owning it. A collider
// with no object in the world is fine here.
void remove_standalone(WorldState& s, ColliderBinding& b) {
  if (b.object_in_world) {
    s.world.removeCollisionObject(b.object_in_world.get());
    b.object_in_world.reset();
  }
  b.shape.reset();
}

// Copies the shape values together with their revision, so a later difference in revision means
// that the copy is out of date.
void capture_shape(ColliderBinding& b) {
  b.spec = b.collider->shape_spec();
  b.center = b.collider->center();
  b.scale = lossy_scale(*b.object);
  b.revision = b.collider->shape_revision();
}

// Recomputes the root of each collider on top or beneath it, for when a body or mover appears or
// goes there. It walks all colliders and their parents, a cost paid on membership changes.
void refresh_roots_below(WorldState& s, GameObject& top) {
  for (auto& binding : s.colliders) {
    GameObject* o = binding->object;
    bool below = false;
    for (const Transform* t = &o->transform(); t && !below; t = t->parent())
      below = &t->game_object() == &top;
    if (below) binding->root = root_of(*o);
  }
}

}  // namespace

// Registers a collider; a second call does nothing. A solid collider becomes a child of the body
// on the same object if that body has joined, while triggers and movers stay standalone even
// beside a body.
void PhysicsWorld::join(Collider& collider) {
  if (collider.binding_) return;
  WorldState& s = *state_;
  auto owned = std::make_unique<ColliderBinding>();
  ColliderBinding& b = *owned;
  b.collider = &collider;
  b.object = &collider.game_object();
  // Serials only grow and are not reused, so they identify contact pairs and give deliveries a
  // stable order, unlike the slot, which can change.
  b.serial = s.next_serial++;
  b.slot = s.colliders.size();
  s.colliders.push_back(std::move(owned));
  collider.binding_ = &b;
  collider.world_ = this;
  const bool mover = collider.is_character_mover();
  capture_shape(b);
  b.trigger = collider.is_trigger() && !mover;
  b.motion = mover ? Motion::kMover : Motion::kStatic;
  // Taking the current version means that only transform changes made after joining count as
  // moves.
  b.seen_pose = b.object->transform().pose_version();
  if (mover) refresh_roots_below(s, *b.object);
  b.root = root_of(*b.object);
  if (!b.trigger && !mover) {
    if (auto* body = b.object->get_component<Rigidbody>(); body && body->binding_) {
      b.body = body->binding_;
      body->binding_->children.push_back(&b);
      rebuild(*body->binding_);
      return;
    }
  }
  add_standalone(s, b);
}

// Drops the collider without repairing what it belonged to: its body is left retired and dirty
// until something rebuilds it. leave() does that at once, otherwise the next sync_transforms()
// does.
void PhysicsWorld::forget(Collider& collider) {
  ColliderBinding* b = collider.binding_;
  if (!b) return;
  WorldState& s = *state_;
  // The trackers hold plain collider pointers and call taking_part() on them at the next update,
  // so the pairs must go before the collider can be destroyed.
  s.triggers.forget(&collider);
  s.collisions.forget(&collider);
  if (b->body) {
    BodyBinding& body = *b->body;
    // The body's shape refers to this collider's shape, which dies with the binding below, so it
    // is taken apart first.
    retire_rigid(body);
    std::erase(body.children, b);
  } else {
    remove_standalone(s, *b);
  }
  const size_t slot = b->slot;
  // The last binding fills the gap, which avoids shifting the list: removing slot 1 of 5 moves
  // slot 4 to slot 1 and corrects its slot number. Loops over colliders must therefore not call
  // this midway.
  if (slot + 1 != s.colliders.size()) {
    std::swap(s.colliders[slot], s.colliders.back());
    s.colliders[slot]->slot = slot;
  }
  s.colliders.pop_back();
  collider.binding_ = nullptr;
  collider.world_ = nullptr;
}

void PhysicsWorld::leave(Collider& collider) {
  ColliderBinding* b = collider.binding_;
  if (!b) return;
  // Body, mover flag and object are read now because forget() destroys the binding.
  BodyBinding* body = b->body;
  const bool mover = b->motion == Motion::kMover;
  GameObject& object = *b->object;
  forget(collider);
  if (body) rebuild(*body);
  if (mover) refresh_roots_below(*state_, object);
}

void PhysicsWorld::join(Rigidbody& rigidbody) {
  if (rigidbody.binding_) return;
  WorldState& s = *state_;
  GameObject& object = rigidbody.game_object();
  // One body per object: if another has joined already, this one keeps a null binding and has no
  // effect in the world.
  for (Rigidbody* other : object.get_components<Rigidbody>()) {
    if (other != &rigidbody && other->binding_) {
      log::warn("'{}' already has a Rigidbody; the second one is ignored", object.path());
      return;
    }
  }
  auto owned = std::make_unique<BodyBinding>();
  BodyBinding& body = *owned;
  body.body = &rigidbody;
  body.object = &object;
  body.slot = s.bodies.size();
  s.bodies.push_back(std::move(owned));
  rigidbody.binding_ = &body;
  rigidbody.world_ = this;
  for (Collider* collider : object.get_components<Collider>()) {
    ColliderBinding* b = collider->binding_;
    // Adopts solid colliders that joined earlier. One that has not joined yet has no binding and
    // attaches itself in its own join().
    if (!b || b->trigger || b->motion == Motion::kMover || b->body) continue;
    remove_standalone(s, *b);
    b->body = &body;
    body.children.push_back(b);
  }
  refresh_roots_below(s, object);
  rebuild(body);
}

// Removes the body but only marks its colliders for standalone placement and the roots as stale;
// sync_transforms() does that work at the next step. leave() does it right away instead.
void PhysicsWorld::forget(Rigidbody& rigidbody) {
  BodyBinding* body = rigidbody.binding_;
  if (!body) return;
  WorldState& s = *state_;
  retire_rigid(*body);
  for (ColliderBinding* child : body->children) {
    child->body = nullptr;
    child->child_index = -1;
    child->needs_standalone = true;
  }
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

void PhysicsWorld::leave(Rigidbody& rigidbody) {
  BodyBinding* body = rigidbody.binding_;
  if (!body) return;
  WorldState& s = *state_;
  GameObject& object = *body->object;
  // A copy, since forget() destroys the binding that holds the list. The colliders' own bindings
  // live on.
  std::vector<ColliderBinding*> children = body->children;
  forget(rigidbody);
  refresh_roots_below(s, object);
  for (ColliderBinding* child : children) {
    capture_shape(*child);
    child->seen_pose = object.transform().pose_version();
    // Counts as already stepped, so the next move of its transform turns the collider kinematic
    // instead of passing for its initial placement.
    child->stepped = true;
    add_standalone(s, *child);
  }
}

// Takes the body out of the simulation, keeping its velocities on the component, so that
// its children's shapes may change.
void PhysicsWorld::retire_rigid(BodyBinding& body) {
  if (body.rigid) {
    // A kinematic body's velocities on the component are left as they are, not overwritten with
    // Bullet's.
    if (!body.settings.kinematic) {
      body.body->velocity_ = to_glm(body.rigid->getLinearVelocity());
      body.body->angular_velocity_ = to_glm(body.rigid->getAngularVelocity());
      // Forces added since the last step would be lost with the rigid body; rebuild() applies them
      // to its successor.
      body.pending_force = body.rigid->getTotalForce();
      body.pending_torque = body.rigid->getTotalTorque();
    }
    state_->world.removeRigidBody(body.rigid.get());
    body.rigid.reset();
  }
  // Released after the rigid body that used it. The dirty flag makes sync_transforms() rebuild the
  // body if the caller does not.
  body.compound.reset();
  body.dirty = true;
}

// Builds the body's compound of its children's shapes, with its centre of mass and
// inertia, and puts it into the simulation at its object's pose.
void PhysicsWorld::rebuild(BodyBinding& body) {
  WorldState& s = *state_;
  retire_rigid(body);
  const Rigidbody& component = *body.body;
  body.settings = settings_of(component, s.step);
  const BodySettings& set = body.settings;
  const size_t count = body.children.size();
  body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(count));
  std::vector<btScalar> masses(count, 0);
  float total_volume = 0;
  for (size_t i = 0; i < count; ++i) {
    ColliderBinding& child = *body.children[i];
    capture_shape(child);
    child.shape = build_shape(child.spec, child.scale);
    child.child_index = static_cast<int>(i);
    // The compound itself is unscaled, so the object's scale goes into both the child's shape and
    // its centre.
    body.compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), to_bt(child.center * child.scale)),
        child.shape.get());
    // masses holds volumes for now; the total is needed before they can be turned into shares of
    // the mass.
    masses[i] = shape_volume(child.spec, child.scale);
    total_volume += masses[i];
  }
  body.principal = btTransform::getIdentity();
  btVector3 inertia(0, 0, 0);
  if (!set.kinematic) {
    if (count > 0) {
      // Shares the mass by volume: volumes 1 and 3 with mass 8 give 2 and 6. Without any volume
      // each child gets an equal part.
      for (auto& m : masses)
        m = total_volume > 0 ? m / total_volume * set.mass : set.mass / static_cast<float>(count);
      // Bullet wants a body's origin at its centre of mass with axes that make the inertia
      // diagonal. principal is that frame seen from the object, so the children move by its
      // inverse to stay where they were in the world.
      body.compound->calculatePrincipalAxisTransform(masses.data(), body.principal, inertia);
      const btTransform to_principal = body.principal.inverse();
      for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        // The last argument recomputes the compound's bounds, which is needed once, after the
        // final child.
        body.compound->updateChildTransform(
            index, to_principal * body.compound->getChildTransform(index), i + 1 == count);
      }
    } else {
      // A body with no collider gets the inertia of a unit cube, mass / 6, because Bullet takes
      // zero inertia as unable to turn.
      inertia = btVector3(1, 1, 1) * (set.mass / 6);
    }
  }
  // A body of one centred shape needs no compound around it.
  btCollisionShape* shape = body.compound.get();
  if (count == 1) {
    const btTransform& local = body.compound->getChildTransform(0);
    const btQuaternion turn = local.getRotation();
    // For a dynamic body the shift above has usually centred a lone shape even when the collider
    // has an offset, as principal now carries it. A quaternion w near 1 or -1 both mean no turn.
    if (local.getOrigin().length2() < 1e-12f && std::abs(turn.w()) > 1 - 1e-7f) {
      shape = body.children[0]->shape.get();
      body.compound.reset();
    }
  }
  btRigidBody::btRigidBodyConstructionInfo info(set.kinematic ? 0 : set.mass, nullptr, shape,
                                                inertia);
  body.rigid = std::make_unique<btRigidBody>(info);
  btRigidBody& rigid = *body.rigid;
  rigid.setUserPointer(&body);
  rigid.setUserIndex(kBodyTag);
  if (set.kinematic)
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  rigid.setActivationState(DISABLE_DEACTIVATION);
  const btTransform pose = object_pose(*body.object) * body.principal;
  rigid.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the difference between these two poses, so
  // they start out equal to avoid a false jump in the first step.
  rigid.setInterpolationWorldTransform(pose);
  s.world.addRigidBody(&rigid);
  // Done after addRigidBody, which gives the body the world's gravity and would overwrite a zero
  // set earlier.
  if (set.use_gravity) {
    rigid.setGravity(s.world.getGravity());
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
  rigid.setDamping(bullet_damping(set.drag, set.step), bullet_damping(set.angular_drag, set.step));
  if (set.freeze_rotation) rigid.setAngularFactor(0);
  if (!set.kinematic) {
    rigid.setLinearVelocity(to_bt(component.velocity_));
    rigid.setAngularVelocity(set.freeze_rotation ? btVector3(0, 0, 0)
                                                 : to_bt(component.angular_velocity_));
    rigid.applyCentralForce(body.pending_force);
    rigid.applyTorque(body.pending_torque);
  }
  body.pending_force.setZero();
  body.pending_torque.setZero();
  // Uses the same product as fixed_step(), so for a body that did not move the exact comparison
  // there finds equal values despite rounding.
  body.written = pose * body.principal.inverse();
  body.seen_pose = body.object->transform().pose_version();
  body.dirty = false;
}

// --- the step ------------------------------------------------------------------------

void SteppedWorld::updateAabbs() {
  // Replaces Bullet's refresh of all objects: standalone colliders get their bounds when placed,
  // so code that moves one must call updateSingleAabb itself.
  for (const auto& body : bodies_)
    if (body->rigid) updateSingleAabb(body->rigid.get());
}

// Brings Bullet up to date with the components before a step. Colliders come first, as a reshaped
// child marks its body dirty for the body loop that follows.
void PhysicsWorld::sync_transforms() {
  WorldState& s = *state_;
  if (s.roots_stale) {
    for (auto& binding : s.colliders) binding->root = root_of(*binding->object);
    s.roots_stale = false;
  }
  // Collected and handled after the loop, because leaving reorders the list being walked.
  std::vector<Collider*> rejoin;
  for (size_t i = 0; i < s.colliders.size(); ++i) {
    ColliderBinding& b = *s.colliders[i];
    Collider& c = *b.collider;
    const bool mover = b.motion == Motion::kMover;
    const bool reshaped = c.shape_revision() != b.revision;
    // Switching between trigger and solid changes the kind of Bullet object, and whether a body on
    // the same object owns the collider, so it has to leave and join again.
    if (reshaped && (c.is_trigger() && !mover) != b.trigger) {
      rejoin.push_back(&c);
      continue;
    }
    if (b.needs_standalone) {
      capture_shape(b);
      b.seen_pose = b.object->transform().pose_version();
      add_standalone(s, b);
      continue;
    }
    if (b.body) {
      // Only marks the body; several changed children then cost one rebuild, which captures their
      // values.
      if (reshaped) {
        b.revision = c.shape_revision();
        b.body->dirty = true;
      }
      continue;
    }
    const uint64_t pose = b.object->transform().pose_version();
    const bool moved = pose != b.seen_pose;
    if (!moved && !reshaped) {
      b.stepped = true;
      continue;
    }
    b.seen_pose = pose;
    if (moved) b.root = root_of(*b.object);
    // A move before the first sync, such as placing a newly created object, leaves the collider
    // static. A move after it shows that the transform drives the collider.
    const bool turns_kinematic = moved && b.stepped && b.motion == Motion::kStatic && !b.trigger;
    if (turns_kinematic) b.motion = Motion::kKinematic;
    if (reshaped || turns_kinematic || lossy_scale(*b.object) != b.scale) {
      // New shapes and new kinds of motion go in afresh, so that Bullet re-pairs them.
      remove_standalone(s, b);
      capture_shape(b);
      add_standalone(s, b);
    } else if (const btTransform pose = collider_pose(b);
               !same_pose(pose, b.object_in_world->getWorldTransform())) {
      // A transform written again with the pose it had (a camera holding still) is no move:
      // its pairs stay as they were.
      b.object_in_world->setWorldTransform(pose);
      s.world.updateSingleAabb(b.object_in_world.get());
      mark_placed(s, b);
    }
    b.stepped = true;
  }
  // Joining again hands out a new serial and the old pairs were forgotten, so pairs still touching
  // are reported as entered, with no exit before.
  for (Collider* c : rejoin) {
    leave(*c);
    join(*c);
  }
  for (size_t i = 0; i < s.bodies.size(); ++i) {
    BodyBinding& body = *s.bodies[i];
    // The step length is compared too, so a different dt rebuilds all bodies with damping to
    // match.
    if (!(settings_of(*body.body, s.step) == body.settings)) body.dirty = true;
    const uint64_t pose = body.object->transform().pose_version();
    // The children's shapes have the scale built in, so a changed scale calls for a rebuild; a
    // plain move does not.
    if (pose != body.seen_pose && !body.dirty) {
      const Vec3 scale = lossy_scale(*body.object);
      for (const ColliderBinding* child : body.children)
        if (child->scale != scale) body.dirty = true;
    }
    if (body.dirty) {
      rebuild(body);
      continue;
    }
    if (pose == body.seen_pose) continue;
    // Moved by its transform: a kinematic body gets there during the step (and pushes what
    // is in the way); a dynamic one is put there.
    const btTransform target = object_pose(*body.object) * body.principal;
    body.rigid->setWorldTransform(target);
    if (!body.settings.kinematic) {
      // Moves the previous pose along, so the jump is not taken for motion.
      body.rigid->setInterpolationWorldTransform(target);
      body.rigid->activate(true);
    }
    body.written = target * body.principal.inverse();
    body.seen_pose = pose;
  }
}

// Runs one step in a fixed order: sync, simulate, write back, collect pairs, deliver events. A dt
// of zero or less does nothing at all, so no events are sent either.
void PhysicsWorld::fixed_step(float dt) {
  WorldState& s = *state_;
  if (dt <= 0) return;
  s.step = dt;
  sync_transforms();
  s.dispatcher.reset_counts();
  // With 0 as the substep limit, Bullet simulates exactly dt in one go and carries no remainder
  // into the next call.
  s.world.stepSimulation(dt, 0, dt);
  // Advanced before any hook runs, so colliders placed from now on count as changed for the next
  // narrow phase.
  s.dispatcher.step_done();

  // Dynamic bodies move their objects.
  for (auto& owned : s.bodies) {
    BodyBinding& body = *owned;
    if (!body.rigid || body.settings.kinematic) continue;
    const btTransform pose = body.rigid->getWorldTransform() * body.principal.inverse();
    // A body at rest does not write its transform, so the pose version stays put and nothing
    // downstream sees a move.
    if (same_pose(pose, body.written)) continue;
    Transform& t = body.object->transform();
    t.set_position(to_glm(pose.getOrigin()));
    // Most bodies do not turn: spare them the matrix-to-quaternion conversion.
    if (!(pose.getBasis() == body.written.getBasis())) t.set_rotation(to_glm(pose.getRotation()));
    body.written = pose;
    // Taken after the writes above, otherwise the next sync would mistake them for a move made
    // from outside.
    body.seen_pose = t.pose_version();
  }

  // Pairs touching now. A trigger counts what overlaps it; a collision, what touches.
  std::vector<ContactPair<Collider>>& trigger_pairs = s.trigger_pairs;
  std::vector<ContactPair<Collider>>& collision_pairs = s.collision_pairs;
  trigger_pairs.clear();
  collision_pairs.clear();
  const int manifolds = s.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = s.dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const bool single =
        !o0->getCollisionShape()->isCompound() && !o1->getCollisionShape()->isCompound();
    // Each point of a compound can belong to another child, so all points are looked at; with two
    // plain shapes the first counted point settles the pair. Repeats are removed by update().
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      ColliderBinding* a = collider_at(o0, p.m_index0);
      ColliderBinding* b = collider_at(o1, p.m_index1);
      if (!a || !b) break;
      const bool trigger = a->trigger || b->trigger;
      // Bullet keeps points slightly before contact. A trigger needs real overlap, while for
      // solids such a near point counts as touching.
      if (trigger && p.getDistance() > 0) continue;
      if (!a->collider->taking_part() || !b->collider->taking_part()) break;
      // Goes on to the next point, since another child of the same compound may still count.
      if (!pair_counts(a->participant(), b->participant())) continue;
      (trigger ? trigger_pairs : collision_pairs)
          .emplace_back(a->collider, a->serial, a->trigger, b->collider, b->serial, b->trigger);
      if (single) break;
    }
  }
  // Both sets are settled before the first hook runs, so what a hook changes affects the next
  // step's pairs, while deliver_pairs() skips colliders switched off meanwhile.
  const PairChanges<Collider>& trig = s.triggers.update(trigger_pairs);
  const PairChanges<Collider>& coll = s.collisions.update(collision_pairs);
  deliver_pairs(trig.left, kHookTrigger, "on_trigger_exit", &Component::on_trigger_exit);
  deliver_pairs(trig.entered, kHookTrigger, "on_trigger_enter", &Component::on_trigger_enter);
  deliver_pairs(trig.stayed, kHookTrigger, "on_trigger_stay", &Component::on_trigger_stay);
  deliver_pairs(coll.left, kHookCollision, "on_collision_exit", &Component::on_collision_exit);
  deliver_pairs(coll.entered, kHookCollision, "on_collision_enter", &Component::on_collision_enter);
}

}  // namespace gallows
