#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

// Number keys 1 to 5 switch between five particle effects (the lowest key pressed wins).
class ParticlesPlayback : public gallows::Component {
 public:
  gallows::Ref<gallows::ParticleSystem> particle1, particle2, particle3, particle4, particle5;
  gallows::Ref<gallows::ParticleSystem> currentGO;

  void start() override;
  void update() override;
};

// Buttons that show and hide a cached effect.
class ParticlesystemPlay : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> ParticleSystem_Cache;

  void Fnc_ParticlePlay();
  void Fnc_ParticleStop();
};
