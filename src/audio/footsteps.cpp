/*
 * Turns movement into step sounds: start records the position, update adds up horizontal distance
 * frame by frame, and step plays the source once a stride is full.
 */
#include "audio/footsteps.h"

#include <algorithm>
#include <cmath>

#include "audio/effect_sounds.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/third_person_controller.h"

namespace {

// Farther than this in one frame is not walking: the walker was put somewhere.
constexpr float kLongestStride = 3.0f;
constexpr float kSecondFootPitch = 0.93f;

}  // namespace

GALLOWS_REGISTER(Footsteps) {
  type.field("source", &Footsteps::source)
      .field("strideLength", &Footsteps::strideLength)
      .field("volume", &Footsteps::volume)
      .field("crouchVolume", &Footsteps::crouchVolume)
      .read_only("steps", &Footsteps::steps);
}

void Footsteps::start() {
  walker_ = game_object().get_component<gallows::ThirdPersonController>();
  last_ = transform().position();
  if (!source.get())
    gallows::log::warn("Footsteps on '{}': no source is set; the steps are silent",
                       game_object().path());
}

void Footsteps::update() {
  const gallows::Vec3 here = transform().position();
  const gallows::Vec3 moved = here - last_;
  // Stored before the jump test, so the next frame measures from the new place.
  last_ = here;
  const float ground = glm::length(gallows::Vec3(moved.x, 0, moved.z));
  if (ground > kLongestStride) {
    walked_ = 0;
    return;
  }
  walked_ += ground;
  // The floor keeps std::fmod from dividing by zero.
  const float stride = std::max(strideLength, 0.1f);
  if (walked_ < stride) return;
  // Carries the remainder over: 2.0 walked at stride 0.8 leaves 0.4, with one step played.
  walked_ = std::fmod(walked_, stride);
  step();
}

void Footsteps::step() {
  // Counted even when silent; odd steps use normal pitch, even ones the lower.
  ++steps_;
  gallows::AudioSource* sound = source.get();
  if (!sound || !game::effects_on()) return;
  const gallows::ThirdPersonController* walker = walker_.get();
  const bool crouched = walker && walker->isCrouching;
  sound->set_volume(volume * (crouched ? crouchVolume : 1.0f));
  sound->set_pitch(steps_ % 2 ? 1.0f : kSecondFootPitch);
  sound->Play();
}
