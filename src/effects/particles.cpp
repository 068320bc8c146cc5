/*
 * Starts and stops particle effects on request. One component polls the number keys and keeps the
 * effect last chosen in currentGO, which start must fill before update can stop it. The other
 * offers two actions that switch a whole object on and off.
 */
#include "effects/particles.h"

#include <array>

#include "platform/data/type_builder.h"
#include "platform/input/input.h"

GALLOWS_REGISTER(ParticlesPlayback) {
  type.field("particle1", &ParticlesPlayback::particle1)
      .field("particle2", &ParticlesPlayback::particle2)
      .field("particle3", &ParticlesPlayback::particle3)
      .field("particle4", &ParticlesPlayback::particle4)
      .field("particle5", &ParticlesPlayback::particle5)
      .field("currentGO", &ParticlesPlayback::currentGO);
}

GALLOWS_REGISTER(ParticlesystemPlay) {
  type.field("ParticleSystem_Cache", &ParticlesystemPlay::ParticleSystem_Cache);
  type.action("Fnc_ParticlePlay", &ParticlesystemPlay::Fnc_ParticlePlay)
      .action("Fnc_ParticleStop", &ParticlesystemPlay::Fnc_ParticleStop);
}

void ParticlesPlayback::start() {
  // Only marks the first effect as current and does not play it, so that the first key press has
  // something to stop.
  currentGO = particle1;
}

void ParticlesPlayback::update() {
  // Entry i belongs to key i below, so both arrays must keep the same order and length. Pointers
  // to the references avoid copying all five in each update.
  const std::array<gallows::Ref<gallows::ParticleSystem>*, 5> effects{
      &particle1, &particle2, &particle3, &particle4, &particle5};
  constexpr std::array kKeys{gallows::Key::k1, gallows::Key::k2, gallows::Key::k3, gallows::Key::k4,
                             gallows::Key::k5};
  const gallows::Input& input = gallows::input();
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (!input.get_key_down(kKeys[i])) continue;
    // Stopping before the switch also covers the key of the current effect: it is stopped and then
    // played again.
    currentGO->Stop();
    currentGO = *effects[i];
    currentGO->Play();
    // Ends after one switch, so two keys pressed in the same frame do not start two effects.
    return;
  }
}

void ParticlesystemPlay::Fnc_ParticlePlay() {
  ParticleSystem_Cache->set_active(true);
}

void ParticlesystemPlay::Fnc_ParticleStop() {
  ParticleSystem_Cache->set_active(false);
}
