/*
 * A collection of small, independent components, most of which do one thing at a single moment:
 * when created, at start or on contact. Two keep working: destroy1 checks a shared puzzle value in
 * every update, and CharacterMotion applies forces in every physics step. Several reach other
 * systems through shared instances, so their scenes need a Guimanager or a TimelineManager in
 * place.
 */
#include "effects/small_behaviours.h"

#include "cutscenes/timeline_manager.h"
#include "flow/guimanager.h"
#include "level/level_triggers.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "progress/pattren_match.h"

GALLOWS_REGISTER(Objectpooling) {
  type.action("PrintFloat", &Objectpooling::PrintFloat);
}

GALLOWS_REGISTER(objectsSetactiveFalse) {
  type.field("Player", &objectsSetactiveFalse::Player)
      .field("Camera", &objectsSetactiveFalse::Camera);
}

GALLOWS_REGISTER(onenable) {
  type.field("ABC", &onenable::ABC);
}

GALLOWS_REGISTER(destroy1) {}
GALLOWS_REGISTER(DoneAnimation) {}

GALLOWS_REGISTER(indicatorpointMove) {
  type.field("Indicatorpoint", &indicatorpointMove::Indicatorpoint);
}

GALLOWS_REGISTER(animationPlay) {
  type.field("KnifeObject", &animationPlay::KnifeObject);
}

GALLOWS_REGISTER(TriggerExplosion) {
  type.field("mytag", &TriggerExplosion::mytag)
      .field("child", &TriggerExplosion::child)
      .field("time", &TriggerExplosion::time);
}

GALLOWS_REGISTER(CharacterMotion) {
  type.field("force", &CharacterMotion::force)
      .field("speed", &CharacterMotion::speed)
      .field("locVel", &CharacterMotion::locVel)
      .field("PYR", &CharacterMotion::PYR);
}

void objectsSetactiveFalse::start() {
  Player->set_active(false);
  // An empty mask selects no layers, so the camera stays active but draws none of the scene's
  // objects.
  game::level::component_of<gallows::Camera>(*Camera, "Camera").culling_mask = 0;
}

void onenable::awake() {
  ABC->set_active(true);
}

void destroy1::update() {
  // pathLength is shared by the whole class, and the comparison is exact: 0.99 does not count.
  if (Pattren_match::pathLength == 1.0f) gallows::destroy(&game_object());
}

void DoneAnimation::start() {
  Guimanager::instance->OnlevelComplete();
}

void indicatorpointMove::start() {
  // Copied once, so the indicator does not follow if this object moves later.
  Indicatorpoint->set_position(transform().position());
}

void animationPlay::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // Nothing records that this has run, so each new entry by the player asks for the cutscene
  // again.
  TimelineManager::instance->KitchenEatAnimPlay();
  KnifeObject->set_active(true);
}

void TriggerExplosion::on_collision_enter(gallows::Collider& other) {
  if (!other.game_object().compare_tag(mytag)) return;
  child->set_active(true);
  // The delay leaves this object in place for `time` seconds after the child appears.
  gallows::destroy(&game_object(), time);
}

void CharacterMotion::fixed_update() {
  // Three factors are read below, so a shorter list turns the steering off instead of reading past
  // its end.
  if (PYR.size() < 3) return;
  gallows::Rigidbody* body = get_component<gallows::Rigidbody>();
  if (!body) return;
  const gallows::Input& input = gallows::input();
  const float h = input.get_axis("Horizontal");
  const float v = input.get_axis("Vertical");
  const float j = input.get_axis("Jump");
  const float m = body->mass;
  // In the body's own frame z points along its forward axis, so locVel.z below is the forward
  // speed, negative when moving backwards.
  locVel = transform().inverse_transform_direction(body->velocity());
  // PYR[0] scales roll about z, PYR[1] yaw about y and PYR[2] pitch about x. Roll takes the
  // opposite sign to yaw, so one "Horizontal" input drives both.
  body->add_relative_torque({0, 0, -h * PYR[0] * m});
  body->add_relative_torque({0, h * PYR[1] * m, 0});
  body->add_relative_torque({v * PYR[2] * m, 0, 0});
  speed = locVel.z;
  // Multiplying by mass makes the thrust feel the same for light and heavy bodies: with force 30,
  // full input and mass 2 the push is 60, an acceleration of 30.
  body->add_relative_force({0, 0, j * static_cast<float>(force) * m});
}
