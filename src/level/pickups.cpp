/*
 * Handles what the player gains by walking into things or looting: keys, coins, a companion and
 * the end of the level. The start() methods put the scene into its "not yet taken" state, and the
 * triggers or the loot action flip it. Coins go to the coin ledger and to a separate stored sum.
 */
#include "level/pickups.h"

#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "level/level_triggers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "progress/coin_ledger.h"
#include "progress/keys.h"

GALLOWS_REGISTER(keypickup) {
  type.field("Fence_door", &keypickup::Fence_door)
      .field("Fence_HintBox", &keypickup::Fence_HintBox);
}

GALLOWS_REGISTER(Chest_box_loot_Collection) {
  type.field("lootamount", &Chest_box_loot_Collection::lootamount)
      .field("looted", &Chest_box_loot_Collection::looted);
  type.action("loot_collected", &Chest_box_loot_Collection::loot_collected);
}

GALLOWS_REGISTER(ReleasePrisoner) {
  type.field("NormalAgnet", &ReleasePrisoner::NormalAgnet)
      .field("CompanionAgent", &ReleasePrisoner::CompanionAgent);
}

GALLOWS_REGISTER(CHECKPOINT_CHECK) {
  type.field("checkpoint_reached", &CHECKPOINT_CHECK::checkpoint_reached);
}

GALLOWS_REGISTER(keycheck) {
  type.field("EnemyDeathCheck", &keycheck::EnemyDeathCheck)
      .field("PrisonKey", &keycheck::PrisonKey)
      .field("Maze", &keycheck::Maze);
}

namespace {

// Takes the HUD's hint box down if it still shows `text`; another hint stays.
void take_down_hint(const std::string& text) {
  // Each step tolerates a missing interface, box or text, so a key can be taken without them.
  Guimanager* gui = Guimanager::instance.get();
  gallows::GameObject* box = gui ? gui->MajorHint.get() : nullptr;
  const gallows::Text* shown = gui ? gui->MajorText.get() : nullptr;
  if (box && shown && box->active_self() && shown->text == text) box->set_active(false);
}

}  // namespace

void keypickup::start() {
  Fence_door->set_active(false);
  Fence_HintBox->set_active(true);
}

void keypickup::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // The lines below still read this component's fields, so they rely on destroy() not freeing the
  // object at once.
  gallows::destroy(&game_object());
  game::play_effect(&SoundManager::PickUpsound);
  Fence_door->set_active(true);
  Fence_HintBox->set_active(false);
  // The hint box's object name doubles as the hint text; the two must match exactly for the hint
  // to go.
  take_down_hint(Fence_HintBox->name());
}

void Chest_box_loot_Collection::start() {
  // Clears any value set in the scene, so a chest begins each start() ready to pay.
  looted = false;
}

void Chest_box_loot_Collection::loot_collected() {
  // A pick-up zone may report the same chest more than once; its coins are paid once.
  if (looted) return;
  looted = true;
  game::coins::add(lootamount);
  gallows::SettingsStore& store = gallows::prefs();
  // Adds to the stored sum rather than replacing it: 100 stored and a chest of 50 give 150.
  store.set_int(game::keys::kLevelLoot, store.get_int(game::keys::kLevelLoot) + lootamount);
  game::play_effect(&SoundManager::buzz_Correct_Puzzel);
}

void ReleasePrisoner::start() {
  // Exactly one of the two figures is meant to show: the prisoner now, the companion after the
  // trigger swaps them.
  NormalAgnet->set_active(true);
  CompanionAgent->set_active(false);
}

void ReleasePrisoner::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  gallows::log::info("A GAYA PLAYER");
  NormalAgnet->set_active(false);
  CompanionAgent->set_active(true);
}

void CHECKPOINT_CHECK::start() {
  checkpoint_reached = false;
}

void CHECKPOINT_CHECK::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // The tag is this checkpoint's own; with another tag, entering has no effect.
  if (game_object().compare_tag("LevelEnd")) Guimanager::instance->OnlevelComplete();
}
