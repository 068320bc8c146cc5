#pragma once

#include "platform/core/component.h"

namespace gallows {

// Marks a tree of scenery that does not move (a day's walls, floors and props): the
// renderer may merge its meshes into a few draws, one per material. A mesh under it that
// moves, or is switched off, after the merge leaves the batch and is drawn on its own;
// switching the batch itself off hands every mesh back.
class StaticBatch : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace gallows
