/*
 * Cuts, joins and intersects simple solids, first as bare meshes and then inside a running engine.
 * The mesh cases place unit shapes with placed(), run csg::mesh_boolean on them and compare the
 * enclosed volume with one worked out by hand, or check the reason given when a mesh is refused.
 * The engine cases build objects named "Cube" and "Sphere", add a RuntimeCSG to a third object and
 * step frames; the result is then looked up by name and probed with rays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/engine_fixture.h"
#include "effects/runtime_csg.h"
#include "platform/packages/csg/csg_operation.h"
#include "platform/packages/csg/mesh_boolean.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/renderer.h"

namespace gallows::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// The scale acts before the move, so the offset is in world units and is not multiplied by the
// size. Unit shapes measure 1 across, so a size of 2 gives a cube of side 2 or a sphere of radius
// 1.
csg::TriangleMesh placed(const csg::TriangleMesh& mesh, const Vec3& at, const Vec3& size) {
  return csg::transformed(mesh, glm::scale(glm::translate(Mat4(1), at), size));
}

TEST(MeshBoolean, ACubeLessASphereKeepsTheCubesVolumeLessTheOverlap) {
  // A sphere of radius 1 centred on the middle of the cube's top face takes a hemisphere.
  const auto cube = placed(csg::unit_cube(), {0, 0, 0}, {2, 2, 2});
  const auto sphere = placed(csg::unit_sphere(64), {0, 1, 0}, {2, 2, 2});
  const csg::BooleanResult cut = csg::mesh_boolean(cube, sphere, csg::BooleanKind::kSubtract, 1e-5);
  ASSERT_TRUE(cut.ok) << cut.error;
  // The cube holds 2 * 2 * 2 = 8 and the half ball 2/3 * pi, about 2.09, which leaves about 5.91.
  // The sphere is made of flat faces, hence the one percent of slack below.
  const double expected = 8 - 2.0 / 3.0 * kPi;
  EXPECT_NEAR(csg::enclosed_volume(cut.mesh), expected, expected * 0.01);
  ASSERT_EQ(cut.mesh.submeshes.size(), 2u);
  EXPECT_GT(cut.mesh.submeshes[1].index_count, 0u) << "the faces the sphere made";
  EXPECT_EQ(cut.mesh.indices.size() % 3, 0u);
}

TEST(MeshBoolean, UnionAndIntersectionAddUp) {
  const auto a = placed(csg::unit_cube(), {0, 0, 0}, {2, 2, 2});
  const auto b = placed(csg::unit_cube(), {1, 0, 0}, {2, 2, 2});
  const auto both = csg::mesh_boolean(a, b, csg::BooleanKind::kUnion, 1e-5);
  const auto common = csg::mesh_boolean(a, b, csg::BooleanKind::kIntersect, 1e-5);
  ASSERT_TRUE(both.ok && common.ok) << both.error << common.error;
  // The cubes share a slab of 1 x 2 x 2 = 4, so the union is 8 + 8 - 4 = 12.
  EXPECT_NEAR(csg::enclosed_volume(both.mesh), 12, 1e-3);
  EXPECT_NEAR(csg::enclosed_volume(common.mesh), 4, 1e-3);
}

TEST(MeshBoolean, AnOpenOrEmptyMeshIsRefusedWithAReason) {
  auto open = csg::unit_cube();
  // Three indices make one triangle, so dropping them leaves a gap in the surface.
  open.indices.resize(open.indices.size() - 3);
  const auto cube = csg::unit_cube();
  const auto refused = csg::mesh_boolean(open, cube, csg::BooleanKind::kSubtract, 1e-5);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.error.find("target: the mesh is not closed"), std::string::npos)
      << refused.error;
  auto broken = csg::unit_cube();
  broken.indices[0] = 99;
  EXPECT_NE(csg::mesh_boolean(cube, broken, csg::BooleanKind::kSubtract, 1e-5).error.find("brush"),
            std::string::npos);
  EXPECT_FALSE(csg::mesh_boolean(cube, csg::TriangleMesh{}, csg::BooleanKind::kSubtract, 1e-5).ok);
}

// The tunnel wall of the level: a slab with a sphere cut through it by RuntimeCSG.
class RuntimeCsgTest : public EngineTest {
 protected:
  GameObject* solid(const std::string& name, PrimitiveMesh mesh, const Vec3& at, const Vec3& size) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(at);
    o->transform().set_local_scale(size);
    o->add_component<MeshRenderer>()->mesh = mesh;
    return o;
  }
};

TEST_F(RuntimeCsgTest, TheWallGetsAHoleThatRaysPassThroughAndTheSourcesGo) {
  GameObject* wall = solid("Cube", PrimitiveMesh::kBox, {0, 1.5f, 4}, {4, 3, 0.4f});
  GameObject* ball = solid("Sphere", PrimitiveMesh::kSphere, {0, 1.5f, 4}, {1.6f, 1.6f, 1.6f});
  engine.create_object("Breaker")->add_component<RuntimeCSG>();
  frames(2);
  EXPECT_EQ(logged(LogLevel::kInfo, "Cube - Sphere"), 1);
  EXPECT_FALSE(wall->active_self());
  EXPECT_FALSE(ball->active_self());
  GameObject* made = engine.find("Cube - Sphere");
  ASSERT_NE(made, nullptr);
  auto* drawn = made->get_component<MeshRenderer>();
  ASSERT_NE(drawn, nullptr);
  ASSERT_NE(drawn->runtime_mesh, nullptr);
  // An uncut box needs only 12 triangles.
  EXPECT_GT(drawn->runtime_mesh->triangle_count(), 12u);
  ASSERT_NE(made->transform().find("Cut"), nullptr) << "the hole's faces drawn on their own";
  EXPECT_EQ(made->transform().position(), wall->transform().position());

  PhysicsWorld& world = *PhysicsWorld::of(engine);
  world.sync_transforms();
  EXPECT_FALSE(world.raycast({0, 1.5f, 0}, {0, 0, 1}, 10).has_value()) << "through the hole";
  // The hole is at most 0.8 in radius and the wall reaches x = 2, so a ray at x = 1.5 meets solid
  // wall. The front face lies at 4 - 0.4 / 2 = 3.8.
  const auto hit = world.raycast({1.5f, 1.5f, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit.has_value()) << "the rest of the wall still stops it";
  EXPECT_NEAR(hit->point.z, 3.8f, 0.01f);
  EXPECT_EQ(&hit->collider->game_object(), made);
}

TEST_F(RuntimeCsgTest, WithoutItsSolidsNothingIsMadeAndTheGameGoesOn) {
  solid("Cube", PrimitiveMesh::kCylinder, {0, 0, 0}, {1, 1, 1});
  solid("Sphere", PrimitiveMesh::kSphere, {0, 0, 0}, {1, 1, 1});
  engine.create_object("Breaker")->add_component<RuntimeCSG>();
  frames(2);
  // A count of one after two frames also shows that the failure is not reported again on each
  // frame.
  EXPECT_EQ(logged(LogLevel::kError, "is not a box or a sphere"), 1);
  EXPECT_TRUE(engine.find("Cube")->active_self()) << "the sources stay";
  engine.destroy(engine.find("Sphere"));
  frames(1);
  engine.create_object("Breaker2")->add_component<RuntimeCSG>();
  frames(2);
  EXPECT_EQ(logged(LogLevel::kError, "needs a brush"), 1);
}

}  // namespace
}  // namespace gallows::testing
