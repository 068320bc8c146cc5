#include "platform/packages/character/guard_pathing.h"

namespace gallows::guards {
namespace {

class StraightLine final : public Pathing {
 public:
  bool route(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) override {
    corners.clear();
    corners.push_back(from);
    corners.push_back(to);
    return true;
  }
};

}  // namespace

Pathing& pathing_for(Engine&) {
  static StraightLine straight;
  return straight;
}

}  // namespace gallows::guards
