/*
 * Extends the level scene with the HUD's texts, views, records, buttons and animations, and adds
 * level and mission managers on request. build_hud_level comes first: it stores the chosen level
 * in the preferences, builds the base scene and sets canvas, which hud_object needs as parent.
 * Static pointers used by the game classes are cleared around each test, so no test sees objects
 * of an earlier one.
 */
#include "flow/hud_fixture.h"

#include <memory>

#include "platform/anim/animation_clip.h"
#include "progress/pattren_match.h"

namespace gallows::testing {

// Registers the clips by name before any Animation refers to them. Each lasts one second, long
// enough for a test to look at the feedback halfway through.
HudTest::HudTest() {
  Pattren_match::LastcheckPosition = nullptr;
  for (const char* name : {kCoinClip, "Fadein", "fadeout"}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1;
    AssetLibrary::instance().add(AnimationClip::kAssetKind, clip);
  }
}

HudTest::~HudTest() {
  Pattren_match::LastcheckPosition = nullptr;
  Level_Manger::instance = nullptr;
  SubLevelMissionManager::instance = nullptr;
}

// Dereferences canvas, so it can be used only after build_hud_level has set it.
GameObject* HudTest::hud_object(const std::string& name, bool active) {
  GameObject* o = engine.create_object(name, &canvas->transform());
  o->set_active(active);
  return o;
}

Guimanager& HudTest::build_hud_level(int level, int sub_level) {
  // Both preferences are written before the scene is built, so anything that reads them while it
  // comes up already sees the chosen level.
  engine.prefs().set_int("CurrentLevel", level);
  engine.prefs().set_int("CurrentSubLevel", sub_level);
  build_level();
  canvas = engine.find("Canvas");
  auto text_on = [&](const std::string& name, bool active = true) {
    return hud_object(name, active)->add_component<Text>();
  };
  // Animations do not start by themselves, so a playing one shows that the manager gave the
  // feedback.
  auto coin_feedback = [&](const std::string& name) {
    auto* anim = hud_object(name)->add_component<Animation>();
    anim->play_automatically = false;
    anim->clips.push_back(AssetRef<AnimationClip>(kCoinClip));
    return anim;
  };

  gui->Hint_Text = text_on("HintText");
  gui->Hint_TextObjective = text_on("ObjectiveText");
  gui->NoteText = text_on("NoteText");
  gui->MajorHint = hud_object("MajorHint", false);
  gui->MajorText = text_on("MajorText");
  gui->Convesation_panel = hud_object("ConversationPanel", false);
  gui->HintCanvasPanel = hud_object("HintPanel", false);
  gui->Hintreward = hud_object("HintReward", false);
  not_enough_coins = coin_feedback("NotEnoughCoins");
  coins_subtracted = coin_feedback("CoinsSubtracted");
  gui->NotEnoughCoins = not_enough_coins;
  gui->CoinsSubtracted = coins_subtracted;
  // The base scene leaves all three hint pages active. Hiding pages 1 and 2 gives the state of an
  // opened panel on its first page.
  for (int i = 1; i < 3; ++i) gui->HintPanelText[i]->game_object().set_active(false);

  gui->Parentcamera = hud_object("CameraRig", false);
  for (int i = 0; i < 4; ++i)
    gui->All_Camera.push_back(hud_object("View" + std::to_string(i), i == 0));
  gui->Prisonerdatapanel = hud_object("PrisonerData", false);
  // Only record 0 starts visible. The text sits on a child object while the image is on the record
  // itself, and record 3 alone carries the tag that marks it out from the others.
  for (int i = 0; i < kRecords; ++i) {
    GameObject* record = hud_object("Record" + std::to_string(i), i == 0);
    record->add_component<Image>();
    engine.create_object("Line", &record->transform())->add_component<Text>();
    if (i == 3) record->set_tag("Mydata");
    gui->Prsionorsdata.push_back(record);
  }

  gui->Watchrewarded = hud_object("WatchVideo", false);
  gui->BribetheGuard = hud_object("Bribe", false);
  gui->NeckBreak_button = hud_object("NeckBreakButton", false);
  gui->CustomeActionPerformButton = hud_object("CustomActionButton", false);
  for (int i = 0; i < 3; ++i)
    gui->WeaponImage.push_back(hud_object("Weapon" + std::to_string(i), i == 0));

  gui->CanvasAlphaAdjust = hud_object("HudCanvas")->add_component<CanvasGroup>();
  gui->Fadescreen = hud_object("FadeScreen", false);
  auto* fade = gui->Fadescreen->add_component<Animation>();
  fade->play_automatically = false;
  for (const char* clip : {"Fadein", "fadeout"})
    fade->clips.push_back(AssetRef<AnimationClip>(clip));
  gui->Fadeintext = hud_object("FadeText", false);
  gui->PlayPuzzleButton = hud_object("StartPuzzleButton", false);
  gui->play_puzzleButton = hud_object("PlayPuzzleButton", false);
  gui->Fadeindata = hud_object("FadeData");
  gui->LevelTime = text_on("LevelTime");
  return *gui;
}

// The object stays inactive until the time table is filled, so the manager does not become active
// with an empty one. The table has 31 entries, 0 to 30, and fractions are cut off: 2.9 seconds is
// stored as 2.
Level_Manger& HudTest::add_level_manager(float seconds) {
  GameObject* o = engine.create_object("LevelManager");
  o->set_active(false);
  level_manager = o->add_component<Level_Manger>();
  for (int i = 0; i <= 30; ++i) level_manager->Level_Time.push_back(static_cast<int>(seconds));
  o->set_active(true);
  return *level_manager;
}

// Uses the same order as add_level_manager: fill the lists first, then activate. The spawn points
// lie 100 apart on x, so a player's position tells which slot was used; slot 1 is at (200, 0, 5).
SubLevelMissionManager& HudTest::add_mission_manager() {
  GameObject* o = engine.create_object("Missions");
  o->set_active(false);
  auto* missions = o->add_component<SubLevelMissionManager>();
  for (int slot = 0; slot < 3; ++slot) {
    GameObject* point = engine.create_object("Spawn" + std::to_string(slot), &o->transform());
    point->transform().set_position({100.0f * (slot + 1), 0, 5});
    missions->PlayerSpawnPoint.push_back(&point->transform());
    missions->LevelCompleteFailDescription.push_back("Mission in slot " + std::to_string(slot));
  }
  o->set_active(true);
  return *missions;
}

int HudTest::only_active(const List<Ref<GameObject>>& objects) {
  int found = -1;
  for (int i = 0; i < objects.size(); ++i) {
    if (!objects[i]->active_self()) continue;
    // A second active object ends the search with -1, so "none" and "several" look the same to the
    // caller.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

// Pages are texts, so the flag checked is that of the object each text sits on.
int HudTest::only_active(const List<Ref<Text>>& pages) {
  int found = -1;
  for (int i = 0; i < pages.size(); ++i) {
    if (!pages[i]->game_object().active_self()) continue;
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

}  // namespace gallows::testing
