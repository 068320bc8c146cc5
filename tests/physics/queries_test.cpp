/*
 * Checks what ray and sphere queries return: which colliders, in what order, at what distance, and
 * how soon they follow a change. Tests build a small scene, query it and compare object names,
 * with distances where geometry matters. Colliders can be found as soon as they are added, but
 * later edits to a transform or shape reach queries at the next step or sync_transforms() call.
 * Where several ray hits are compared they are sorted first; sphere results are compared as
 * returned, because join order is part of what is tested.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace gallows::physics_test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->game_object().name());
    return out;
  }
  std::vector<std::string> names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (const Collider* c : colliders) out.push_back(c->game_object().name());
    return out;
  }
};

TEST_F(QueryTest, RaycastAllReportsTwoShapesOfOneObjectAsTwoHits) {
  // Near faces lie at 5 - 0.25 = 4.75 and 5 + 2 - 0.25 = 6.75: the centre offset adds to the
  // object's position.
  GameObject* wall = spawn("Wall", {0, 0, 5});
  box(wall, {4, 4, 0.5f});
  add<BoxCollider>(wall, [](BoxCollider& c) {
    c.set_size({4, 4, 0.5f});
    c.set_center({0, 0, 2});
  });
  // Both spheres belong to one kinematic body and still count as separate hits, at 12 - 0.5 = 11.5
  // and 14 - 0.5 = 13.5.
  GameObject* crate = spawn("Crate", {0, 0, 12});
  add<SphereCollider>(crate, [](SphereCollider& c) { c.set_radius(0.5f); });
  add<SphereCollider>(crate, [](SphereCollider& c) {
    c.set_radius(0.5f);
    c.set_center({0, 0, 2});
  });
  crate->add_component<Rigidbody>()->is_kinematic = true;

  const auto hits = world().raycast_all({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_EQ(hits.size(), 4u);
  auto sorted = hits;
  std::sort(sorted.begin(), sorted.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  EXPECT_EQ(names(sorted), (std::vector<std::string>{"Wall", "Wall", "Crate", "Crate"}));
  EXPECT_NEAR(sorted[0].distance, 4.75f, 1e-3f);
  EXPECT_NEAR(sorted[1].distance, 6.75f, 1e-3f);
  EXPECT_NEAR(sorted[2].distance, 11.5f, 1e-3f);
  EXPECT_NEAR(sorted[3].distance, 13.5f, 1e-3f);
  EXPECT_NE(sorted[0].collider, sorted[1].collider);
  EXPECT_NE(sorted[2].collider, sorted[3].collider);
  EXPECT_NEAR(sorted[0].point.z, 4.75f, 1e-3f);
  EXPECT_NEAR(sorted[0].normal.z, -1, 1e-3f);
}

TEST_F(QueryTest, RaycastStopsAtItsLengthAndFindsTheClosest) {
  GameObject* near_wall = spawn("Near", {0, 0, 3});
  box(near_wall, {2, 2, 0.2f});
  GameObject* far_wall = spawn("Far", {0, 0, 6});
  box(far_wall, {2, 2, 0.2f});
  // The near faces are at 2.9 and 5.9, so a ray of length 4 ends between them.
  EXPECT_EQ(names(world().raycast_all({0, 0, 0}, {0, 0, 1}, 4)), std::vector<std::string>{"Near"});
  // Cast backwards with a direction of length 2. The distance is still in world units, 10 - 6.1 =
  // 3.9, so the direction's length must not scale it.
  auto closest = world().raycast({0, 0, 10}, {0, 0, -2});
  ASSERT_TRUE(closest.has_value());
  EXPECT_EQ(closest->collider->game_object().name(), "Far");
  EXPECT_NEAR(closest->distance, 3.9f, 1e-3f);
  EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 1, 0}).has_value());
  // A zero direction gives an empty result, not a failure.
  EXPECT_TRUE(world().raycast_all({0, 0, 0}, {0, 0, 0}).empty());
}

struct MaskCase {
  const char* name;
  uint32_t mask;
  QueryTriggers triggers;
  std::vector<std::string> expected;  // in order along the ray
};

class LayerMaskTest : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

// The objects are spawned near to far, so join order equals order along the ray and one expected
// list serves both queries. The sphere spans z 1 to 9 and reaches all four boxes, so the mask and
// the trigger setting alone decide which are missing.
TEST_P(LayerMaskTest, RaysAndSpheresSeeOnlyTheLayersAsked) {
  const MaskCase& c = GetParam();
  const struct {
    const char* name;
    int layer;
    float z;
    bool trigger;
  } objects[] = {{"Default", 0, 2, false},
                 {"Enemy", 8, 4, false},
                 {"Zone", 8, 6, true},
                 {"Wall", 31, 8, false}};
  for (const auto& o : objects) {
    GameObject* g = spawn(o.name, {0, 0, o.z});
    g->set_layer(o.layer);
    box(g, {1, 1, 1}, o.trigger);
  }
  auto along = world().raycast_all({0, 0, 0}, {0, 0, 1}, 20, c.mask, c.triggers);
  std::sort(along.begin(), along.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  EXPECT_EQ(names(along), c.expected);
  EXPECT_EQ(names(world().overlap_sphere({0, 0, 5}, 4, c.mask, c.triggers)), c.expected);
}

const MaskCase kMasks[] = {
    {"everything", kAllLayers, QueryTriggers::kCollide, {"Default", "Enemy", "Zone", "Wall"}},
    {"enemy_layer", layer_bit(8), QueryTriggers::kCollide, {"Enemy", "Zone"}},
    {"enemy_layer_no_triggers", layer_bit(8), QueryTriggers::kIgnore, {"Enemy"}},
    {"default_and_last",
     layer_bit(0) | layer_bit(31),
     QueryTriggers::kCollide,
     {"Default", "Wall"}},
    {"nothing", 0, QueryTriggers::kCollide, {}},
};

INSTANTIATE_TEST_SUITE_P(Masks, LayerMaskTest, ::testing::ValuesIn(kMasks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, SphereOverlapListsEachColliderOnceInJoinOrder) {
  // Joined far to near from the centre, and not in the order Bullet's tree would give.
  GameObject* c = spawn("C", {3, 0, 0});
  sphere(c, 0.5f);
  GameObject* a = spawn("A", {-1, 0, 0});
  box(a, {1, 1, 1});
  GameObject* body = spawn("Body", {0, 2, 0});
  sphere(body, 0.5f);
  add<BoxCollider>(body, [](BoxCollider& b) { b.set_center({0, -1, 0}); });
  body->add_component<Rigidbody>()->is_kinematic = true;
  GameObject* b = spawn("B", {0, 0, 1});
  sphere(b, 0.3f);
  // Its nearest point is at x 8.5, beyond the radius of 3. C counts although its centre is right
  // on the edge, because its near side is at 2.5.
  GameObject* outside = spawn("Outside", {9, 0, 0});
  sphere(outside, 0.5f);
  steps(1);

  const auto found = world().overlap_sphere({0, 0, 0}, 3);
  EXPECT_EQ(names(found), (std::vector<std::string>{"C", "A", "Body", "Body", "B"}));
  ASSERT_EQ(found.size(), 5u);
  EXPECT_NE(found[2], found[3]);
  // A collider switched off and on again joins anew, at the end.
  a->get_component<BoxCollider>()->set_enabled(false);
  a->get_component<BoxCollider>()->set_enabled(true);
  EXPECT_EQ(names(world().overlap_sphere({0, 0, 0}, 3)),
            (std::vector<std::string>{"C", "Body", "Body", "B", "A"}));
}

TEST_F(QueryTest, QueriesSeeMovedTransformsAfterTheNextStep) {
  GameObject* target = spawn("Target", {0, 0, 5});
  sphere(target, 0.5f);
  target->transform().set_position({10, 0, 5});
  // No step has run since the move, so the ray still finds the sphere where it joined, at z 5.
  EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}).has_value());
  steps(1);
  EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}).has_value());
  target->transform().set_position({0, 0, 5});
  world().sync_transforms();
  EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

// The box's half width decides the answers: 0.5 at first, 2 after set_size, 4 once the scale
// doubles it. The centre offset is scaled too, so 10 becomes 20 and the box then covers x 16 to
// 24.
TEST_F(QueryTest, ShapeEditsAndScaleTakeEffectAtTheNextStep) {
  GameObject* pillar = spawn("Pillar", {0, 0, 5});
  BoxCollider* shape = box(pillar, {1, 1, 1});
  auto hits_at = [&](float x) { return world().raycast({x, 0, 0}, {0, 0, 1}).has_value(); };
  EXPECT_FALSE(hits_at(1.5f));
  shape->set_size({4, 1, 1});
  steps(1);
  EXPECT_TRUE(hits_at(1.5f));
  EXPECT_FALSE(hits_at(2.5f));
  pillar->transform().set_local_scale({2, 1, 1});
  steps(1);
  EXPECT_TRUE(hits_at(2.5f));
  shape->set_center({10, 0, 0});
  steps(1);
  EXPECT_FALSE(hits_at(0));
  EXPECT_TRUE(hits_at(20));
}

}  // namespace
}  // namespace gallows::physics_test
