// One 3D physics step with 500 static trigger volumes and 50 moving bodies: the engine's
// world (transform sync, step, pose write-back, pair diffing and event delivery) beside a
// baseline that steps the same set-up on Bullet directly, walking every manifold once.
// BM_EngineStep/floor:1 stands the volumes on a static floor, as the levels do: 500 more
// trigger pairs that stay put, every one of them a stay at every step.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace gallows;

// 25 x 20 volumes, 2 units apart, 1.2 units wide: bodies pass in and out of them all the time.
constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kSpacing = 2;
constexpr float kVolumeSize = 1.2f;
constexpr int kBodies = 50;
constexpr float kBodyRadius = 0.4f;
constexpr float kStep = 0.02f;
constexpr float kWidth = kColumns * kSpacing;
constexpr float kDepth = kRows * kSpacing;

Vec3 volume_position(int column, int row) {
  return {column * kSpacing, 0, row * kSpacing};
}

// The bodies cross the field on one heading, on a lattice of their own, and come back in
// on the far side, so they never meet each other and every step costs about the same.
Vec3 body_start(int i) {
  return {static_cast<float>(i % 10) * kWidth / 10 + 0.5f, 0,
          static_cast<float>(i / 10) * kDepth / 5 + 0.5f};
}
const Vec3 kBodyVelocity{3.0f, 0, 1.3f};

bool wrap(Vec3& p) {
  bool moved = false;
  if (p.x > kWidth) p.x -= kWidth, moved = true;
  if (p.z > kDepth) p.z -= kDepth, moved = true;
  return moved;
}

// Game code on both sides of every pair, as the levels have it.
class Counter : public Component {
 public:
  void on_trigger_enter(Collider&) override { ++count; }
  void on_trigger_stay(Collider&) override { ++count; }
  void on_trigger_exit(Collider&) override { ++count; }
  int64_t count = 0;
};

void BM_EngineStep(benchmark::State& state) {
  Engine engine{EngineOptions{}};
  PhysicsWorld& world = *PhysicsWorld::of(engine);
  std::vector<Counter*> counters;
  if (state.range(0) != 0) {
    GameObject* floor = engine.create_object("Floor");
    // Its top 0.01 above the volumes' bottoms: every volume overlaps it.
    floor->transform().set_position({kWidth / 2, -kVolumeSize / 2 - 0.49f, kDepth / 2});
    floor->add_component<BoxCollider>()->set_size({kWidth + 4, 1, kDepth + 4});
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      GameObject* volume = engine.create_object("Volume");
      volume->transform().set_position(volume_position(c, r));
      volume->set_active(false);
      auto* box = volume->add_component<BoxCollider>();
      box->set_size(Vec3(kVolumeSize));
      box->set_trigger(true);
      counters.push_back(volume->add_component<Counter>());
      volume->set_active(true);
    }
  }
  std::vector<GameObject*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    GameObject* o = engine.create_object("Body");
    o->transform().set_position(body_start(i));
    o->set_active(false);
    o->add_component<SphereCollider>()->set_radius(kBodyRadius);
    auto* body = o->add_component<Rigidbody>();
    body->use_gravity = false;
    body->angular_drag = 0;
    body->set_velocity(kBodyVelocity);
    counters.push_back(o->add_component<Counter>());
    o->set_active(true);
    bodies.push_back(o);
  }
  for (int i = 0; i < 50; ++i) world.fixed_step(kStep);  // settle into steady motion
  for (Counter* c : counters) c->count = 0;              // count the measured steps only

  for (auto _ : state) {
    for (GameObject* o : bodies) {
      Vec3 p = o->transform().position();
      if (wrap(p)) o->transform().set_position(p);
    }
    world.fixed_step(kStep);
  }
  int64_t events = 0;
  for (const Counter* c : counters) events += c->count;
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(events) / 2, benchmark::Counter::kAvgIterations);
}

// The same world on Bullet alone: ghost objects for the volumes, rigid bodies for the
// movers, and a walk over every manifold that counts the overlapping pairs.
void BM_BulletBaseline(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  dispatcher.setDispatcherFlags(0);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, 0, 0));

  btBoxShape volume_shape(btVector3(kVolumeSize, kVolumeSize, kVolumeSize) * 0.5f);
  std::vector<std::unique_ptr<btGhostObject>> volumes;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      auto ghost = std::make_unique<btGhostObject>();
      ghost->setCollisionShape(&volume_shape);
      ghost->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
      const Vec3 p = volume_position(c, r);
      ghost->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addCollisionObject(ghost.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
      volumes.push_back(std::move(ghost));
    }
  }
  btSphereShape body_shape(kBodyRadius);
  btVector3 inertia;
  body_shape.calculateLocalInertia(1, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kBodies; ++i) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &body_shape, inertia);
    const Vec3 p = body_start(i);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
    auto body = std::make_unique<btRigidBody>(info);
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(kBodyVelocity.x, kBodyVelocity.y, kBodyVelocity.z));
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }
  auto walk = [&] {
    int64_t overlapping = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const bool volume = m->getBody0()->getInternalType() == btCollisionObject::CO_GHOST_OBJECT ||
                          m->getBody1()->getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
      if (!volume) continue;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        if (m->getContactPoint(j).getDistance() <= 0) {
          ++overlapping;
          break;
        }
      }
    }
    return overlapping;
  };
  for (int i = 0; i < 50; ++i) world.stepSimulation(kStep, 0, kStep);

  int64_t pairs = 0;
  for (auto _ : state) {
    for (auto& body : bodies) {
      btTransform t = body->getWorldTransform();
      Vec3 p(t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z());
      if (wrap(p)) {
        t.setOrigin(btVector3(p.x, p.y, p.z));
        body->setWorldTransform(t);
      }
    }
    world.stepSimulation(kStep, 0, kStep);
    pairs += walk();
  }
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
  for (auto& body : bodies) world.removeRigidBody(body.get());
  for (auto& ghost : volumes) world.removeCollisionObject(ghost.get());
}

BENCHMARK(BM_BulletBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)->ArgName("floor")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
