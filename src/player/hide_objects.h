#pragma once

// On the camera: whatever stands between it and the player is drawn with `HiderMaterial`
// for the frame it stands there. Each frame puts back last frame's materials, casts one
// ray to the player against `OccluderMask` and swaps the material of every object it hits
// (except the player's own, unless the camera is inside an "Objects" volume). The hidden
// list is a member buffer: a frame allocates nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/data/assets.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

class HideObjects1 : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> WatchTarget;
  int OccluderMask = -1;
  gallows::AssetRef<gallows::Material> HiderMaterial;
  bool inObject = false;

  // An object hidden this frame with the material it had.
  struct Hidden {
    gallows::Ref<gallows::Transform> transform;
    gallows::Ref<gallows::Renderer> renderer;
    gallows::AssetRef<gallows::Material> own;
  };
  std::vector<Hidden> _LastTransforms;

  void awake() override;
  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_stay(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;

  bool is_hidden(const gallows::Transform& t) const;

 private:
  void restore();
  void hide(gallows::Transform& t);

  gallows::PhysicsWorld* world_ = nullptr;
  std::vector<gallows::RaycastHit> hits_;
};
