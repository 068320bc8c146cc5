#include "platform/packages/character/guard_pathing.h"

#include "platform/packages/navigation/navigation.h"

namespace gallows::guards {
namespace {

// Over the level's navigation mesh; where the mesh has nothing near the guard or his goal
// (a level without solid floors, a spot off the mesh) he walks straight there.
class OverTheMesh final : public Pathing {
 public:
  explicit OverTheMesh(Engine& engine) : engine_(&engine) {}
  void rebind(Engine& engine) { engine_ = &engine; }

  bool route(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) override {
    if (nav::Navigation* nav = nav::Navigation::of(*engine_)) {
      const nav::PathStatus status = nav->find_path(from, to, corners);
      if (status == nav::PathStatus::kFound || status == nav::PathStatus::kPartial)
        return !corners.empty();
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
