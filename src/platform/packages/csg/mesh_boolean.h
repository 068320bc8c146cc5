#pragma once

#include <string>

#include "platform/packages/csg/triangle_mesh.h"

namespace gallows::csg {

enum class BooleanKind { kSubtract, kUnion, kIntersect };

struct BooleanResult {
  bool ok = false;
  std::string error;  // why the cut could not be made, when not ok
  TriangleMesh mesh;  // one sub-mesh of the target's faces and one of the brush's
};

// The boolean of two closed meshes given in the same frame: the target less the brush, or
// their union or intersection. Points closer than `tolerance` are welded before the cut
// and triangles thinner than it are dropped. This is the one place that knows CGAL.
BooleanResult mesh_boolean(const TriangleMesh& target, const TriangleMesh& brush, BooleanKind kind,
                           double tolerance);

}  // namespace gallows::csg
