/*
 * Sets up the mission being played when the scene starts. Guimanager's CurrentSubLevelToActive
 * indexes the mission roots, spawn points and description lines, so the three lists must keep the
 * same order; the stored sub-level number only decides whether the camera is turned. The steps run
 * in sequence: camera, mission roots, player, panel texts, then the delayed objective, which reads
 * the lines that the text step may have translated.
 */
#include "flow/sub_level_mission_manager.h"

#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/localization/language_code.h"
#include "platform/packages/localization/localization.h"
#include "progress/keys.h"

GALLOWS_REGISTER(SubLevelMissionManager) {
  type.field("instance", &SubLevelMissionManager::instance)
      .field("Sublevels", &SubLevelMissionManager::Sublevels)
      .field("PlayerSpawnPoint", &SubLevelMissionManager::PlayerSpawnPoint)
      .field("LevelCompleteFailDescription", &SubLevelMissionManager::LevelCompleteFailDescription)
      .field("PlayerCharacter", &SubLevelMissionManager::PlayerCharacter)
      .field("MainCamera", &SubLevelMissionManager::MainCamera);
  type.action("SubLevelActive", &SubLevelMissionManager::SubLevelActive);
}

namespace {

namespace keys = game::keys;
using gallows::prefs;

// The day's first mission starts with the camera looking back at the gate.
constexpr int kFirstSubLevel = 1;
constexpr float kObjectiveDelay = 0.5f;
// The regional English the system locale usually gives; the texts are written in "en".
constexpr const char* kUsEnglish = "en-US";

}  // namespace

void SubLevelMissionManager::awake() {
  instance = this;
}

void SubLevelMissionManager::start() {
  // Each step on its own: a fault in the day's data is logged, and the player still gets
  // his mission and its objective.
  gallows::Engine& engine = gallows::engine();
  if (prefs().get_int(keys::kCurrentSubLevel) == kFirstSubLevel) turn_camera_round();
  engine.guarded(*this, "SubLevelActive", [&] { SubLevelActive(); });
  engine.guarded(*this, "start (spawn point)",
                 [&] { place_player(Guimanager::instance->CurrentSubLevelToActive); });
  // At a stored level below 1 the panels are left alone and the lines stay untranslated, so the
  // objective shows the text as authored.
  if (prefs().get_int(keys::kCurrentLevel) >= 1)
    engine.guarded(*this, "start (mission lines)", [&] { write_mission_lines(); });
  start_sequence(HintingPlayer(), "HintingPlayer");
}

void SubLevelMissionManager::turn_camera_round() {
  gallows::GameObject* camera = gallows::engine().find_with_tag("MainCamera");
  // Both a missing object and a tagged object without a Camera end in null, and so in the warning.
  MainCamera = camera ? camera->get_component<gallows::Camera>() : nullptr;
  if (!MainCamera) {
    gallows::log::warn("SubLevelMissionManager: no camera is tagged 'MainCamera' to turn round");
    return;
  }
  MainCamera->transform().set_euler_angles({0, 180, 0});
}

void SubLevelMissionManager::SubLevelActive() {
  const int slot = Guimanager::instance->CurrentSubLevelToActive;
  for (int i = 0; i < Sublevels.size(); ++i) {
    if (gallows::GameObject* mission = Sublevels[i].get()) {
      // The root at the slot goes on and the rest go off; a slot outside the list switches all of
      // them off.
      mission->set_active(i == slot);
    } else {
      gallows::log::warn("SubLevelMissionManager on '{}': Sublevels[{}] is empty",
                         game_object().path(), i);
    }
  }
}

void SubLevelMissionManager::place_player(int slot) {
  // Looked up after SubLevelActive has run, so the search sees the scene with the chosen mission
  // switched on.
  PlayerCharacter = gallows::engine().find_with_tag("Player");
  if (!PlayerCharacter) {
    gallows::log::warn("SubLevelMissionManager: no active object is tagged 'Player' to place");
    return;
  }
  gallows::Transform& spawn = *PlayerSpawnPoint[slot];
  PlayerCharacter->transform().set_position(spawn.position());
  PlayerCharacter->transform().set_rotation(spawn.rotation());
}

void SubLevelMissionManager::write_mission_lines() {
  gallows::localization::Localization& language =
      gallows::localization::localization_of(gallows::engine());
  Guimanager& gui = *Guimanager::instance;
  for (int i = 0; i < LevelCompleteFailDescription.size(); ++i) {
    // Done before the code is read: "en-US" becomes the source language, so the comparison below
    // finds nothing to translate. A code such as "fr" passes through and each line is translated.
    if (language.language() == kUsEnglish)
      language.set_language(gallows::localization::kSourceLanguage);
    const std::string code = language.language();
    if (code != gallows::localization::kSourceLanguage) {
      // The translation replaces the source line, which HintingPlayer relies on. Running this a
      // second time would pass translated text in as source text.
      LevelCompleteFailDescription[i] = language.translate(
          LevelCompleteFailDescription[i], gallows::localization::kSourceLanguage, code);
    }
    // Each of the three panel lists needs an entry for every description, since all share the
    // index i.
    gui.MissionCompleteText[i]->text = LevelCompleteFailDescription[i];
    gui.FailedMissionText[i]->text = LevelCompleteFailDescription[i];
    gui.PausedMissionText[i]->text = LevelCompleteFailDescription[i];
  }
}

gallows::Sequence SubLevelMissionManager::HintingPlayer() {
  co_await gallows::seconds(kObjectiveDelay);
  const int slot = Guimanager::instance->CurrentSubLevelToActive;
  Guimanager::instance->hinttheplayer(LevelCompleteFailDescription[slot]);
}
