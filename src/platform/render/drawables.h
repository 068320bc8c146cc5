#pragma once

// The lists the renderer draws from. Renderers, particle systems, lights and static
// batches put themselves in when they are switched on and take themselves out when they
// are switched off (which destruction does first), so a frame reads these lists instead
// of walking the scene. One list set per engine, as a subsystem.

#include <cstdint>
#include <vector>

#include "platform/core/subsystem.h"

namespace gallows {

class Component;
class Light;
class RenderSettings;
class StaticBatch;

enum class DrawableKind { kMesh, kSprite, kLine, kParticles };

struct Drawable {
  Component* component;
  DrawableKind kind;
};

class Drawables : public Subsystem {
 public:
  ~Drawables() override;

  void add(Component* component, DrawableKind kind);
  void remove(const Component* component);
  void add(Light* light);
  void remove(const Light* light);
  void add(StaticBatch* batch);
  void remove(const StaticBatch* batch);
  void add(RenderSettings* settings);
  void remove(const RenderSettings* settings);

  // Switched on, in the order they were switched on.
  const std::vector<Drawable>& drawables() const { return drawables_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<StaticBatch*>& batches() const { return batches_; }
  // The settings switched on last, or nullptr.
  const RenderSettings* settings() const { return settings_.empty() ? nullptr : settings_.back(); }

 private:
  std::vector<Drawable> drawables_;
  std::vector<Light*> lights_;
  std::vector<StaticBatch*> batches_;
  std::vector<RenderSettings*> settings_;
};

// The current engine's lists, or nullptr when there is no engine.
Drawables* drawables();

}  // namespace gallows
