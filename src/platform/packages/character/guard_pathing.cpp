#include "platform/packages/character/guard_pathing.h"

#include "platform/packages/navigation/navigation.h"

namespace gallows::guards {
namespace {

constexpr float kOffMeshReach = 2.0f;

// Over the level's navigation mesh. A start or goal a little off the mesh is taken to the
// nearest point on it; a level without a mesh (no solid floors) is walked in straight
// lines. A guard never walks straight through what the mesh goes round.
class OverTheMesh final : public Pathing {
 public:
  explicit OverTheMesh(Engine& engine) : engine_(&engine) {}
  void rebind(Engine& engine) { engine_ = &engine; }

  bool route(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) override {
    nav::Navigation* nav = nav::Navigation::of(*engine_);
    if (nav && nav->mesh()) {
      nav::PathStatus status = nav->find_path(from, to, corners);
      if (status == nav::PathStatus::kStartOffMesh || status == nav::PathStatus::kGoalOffMesh) {
        Vec3 start = from, goal = to;
        nav->nearest_point(from, kOffMeshReach, start);
        nav->nearest_point(to, kOffMeshReach, goal);
        status = nav->find_path(start, goal, corners);
      }
      return (status == nav::PathStatus::kFound || status == nav::PathStatus::kPartial) &&
             !corners.empty();
    }
    corners.clear();
    corners.push_back(from);
    corners.push_back(to);
    return true;
  }

 private:
  Engine* engine_;
};

}  // namespace

Pathing& pathing_for(Engine& engine) {
  static OverTheMesh pathing(engine);
  pathing.rebind(engine);
  return pathing;
}

}  // namespace gallows::guards
