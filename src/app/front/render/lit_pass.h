#pragma once

// What every lit draw of one camera's pass shares (matrices, eye, fog, the sun and the lamps,
// the shadow map), and the choice of program per draw: one built for the look's pattern
// alone, since software GL otherwise works out every pattern for every pixel. The low
// setting's programs work the sun and the fog out per vertex. A program gets the pass's
// uniforms the first time the pass uses it.
#include <array>
#include <vector>

#include "app/front/render/gpu_resources.h"
#include "app/front/render/material_look.h"

namespace gallows {
class Camera;
class Light;
}  // namespace gallows

namespace gallows::front {

struct PassLighting {
  Mat4 view_projection{1};
  Vec3 eye{0};
  Vec4 fog_color{0, 0, 0, 1};
  Vec2 fog_range{0};  // start and end; an end of 0 means no fog
  Vec3 ambient{0};
  const Light* sun = nullptr;
  const std::vector<const Light*>* lamps = nullptr;
  const Camera* camera = nullptr;
  bool sun_shadows = false;
  Mat4 shadow_matrix{1};
};

class LitPass {
 public:
  // low: the low setting's programs rather than the high setting's.
  LitPass(GpuResources& gpu, const PassLighting& lighting, bool low);

  // Makes the program for a look current and returns where its per-draw uniforms are.
  const LitUniforms& use(const MaterialLook& look);

 private:
  // slot: the program's pattern.
  const LitUniforms& use(const LitProgram& program, size_t slot);

  GpuResources& gpu_;
  const PassLighting& lighting_;
  bool low_;
  int lamp_slots_;
  bool spots_;
  const LitProgram* current_ = nullptr;
  std::array<bool, kLastPattern + 1> prepared_{};
};

}  // namespace gallows::front
