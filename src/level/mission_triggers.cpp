/*
 * Scripted reactions to someone entering, staying in or leaving a volume. Most handlers first
 * filter who touched them, then make one change: a text, an overlay, a panel, a cutscene or an
 * animation. They do not call each other; the interface, panels and cutscenes are reached through
 * shared instances that must exist by then.
 */
#include "level/mission_triggers.h"

#include "cutscenes/timeline_manager.h"
#include "flow/guimanager.h"
#include "flow/menu_panels.h"
#include "level/level_triggers.h"
#include "platform/anim/animation.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(LocationCheck) {}

GALLOWS_REGISTER(level7Mission2) {
  type.field("binoculor_Image", &level7Mission2::binoculor_Image);
}

GALLOWS_REGISTER(PlayerTrigerPanel) {
  type.field("id", &PlayerTrigerPanel::id)
      .field("once", &PlayerTrigerPanel::once)
      .field("reopens", &PlayerTrigerPanel::reopens);
}

GALLOWS_REGISTER(PlayerTriggercheck) {}

GALLOWS_REGISTER(StayChec) {
  type.field("entered", &StayChec::entered);
}

GALLOWS_REGISTER(Final_ot) {
  type.field("mainhole", &Final_ot::mainhole);
}

GALLOWS_REGISTER(mission8LevelDesign) {
  type.field("OrignalGround", &mission8LevelDesign::OrignalGround)
      .field("LightGround", &mission8LevelDesign::LightGround)
      .field("Lights", &mission8LevelDesign::Lights);
}

namespace {

constexpr int kLastPanel = 15;

void show_location(const gallows::GameObject& area) {
  // The object's name is the text the player reads, so renaming the area in the scene changes the
  // display.
  Guimanager::instance->LocationArea->text = area.name();
}

}  // namespace

void LocationCheck::on_trigger_enter(gallows::Collider& other) {
  if (game::level::is_player(other)) show_location(game_object());
}

void LocationCheck::on_collision_enter(gallows::Collider& other) {
  if (game::level::is_player(other)) show_location(game_object());
}

void level7Mission2::on_trigger_enter(gallows::Collider& other) {
  if (game::level::is_player(other)) binoculor_Image->set_active(true);
}

void level7Mission2::on_trigger_exit(gallows::Collider& other) {
  if (game::level::is_player(other)) binoculor_Image->set_active(false);
}

void PlayerTrigerPanel::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other) || !once) return;
  // Set before the id is checked, so an entry with an id outside 0 to 15 is used up as well,
  // though no panel opens.
  once = reopens;
  if (id >= 0 && id <= kLastPanel) AllPanels::instance->Show_A_APanel(id);
}

void PlayerTriggercheck::on_trigger_enter(gallows::Collider& other) {
  // The tag tested is this object's own, not the player's.
  if (!game::level::is_player(other) || !game_object().compare_tag("prison1")) return;
  TimelineManager::instance->Level7MapAnimPlay();
}

void StayChec::on_trigger_stay(gallows::Collider& other) {
  // Here the visitor's tag counts, and the player is not asked for. Once set, the flag is not
  // cleared by leaving.
  if (other.game_object().compare_tag("circlebots")) entered = true;
}

void Final_ot::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // A mainhole without an Animation raises MissingReference here.
  game::level::component_of<gallows::Animation>(*mainhole, "Animation").set_enabled(true);
}

void mission8LevelDesign::start() {
  OrignalGround->set_active(true);
  Lights->set_active(false);
  LightGround->set_active(false);
}
