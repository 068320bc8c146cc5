#pragma once

#include <string>

#include "flow/flow_fixture.h"
#include "flow/level_manger.h"
#include "flow/sub_level_mission_manager.h"
#include "platform/anim/animation.h"

namespace gallows::testing {

// A level scene with the HUD's panels, views, records and buttons, as the level scenes
// lay them out.
class HudTest : public FlowTest {
 protected:
  static constexpr const char* kCoinClip = "notenoughcoins";
  static constexpr int kRecords = 6;

  HudTest();
  ~HudTest() override;

  // The level scene of FlowTest with the HUD added.
  Guimanager& build_hud_level(int level, int sub_level);
  // A level manager whose time table holds `seconds` for every entry but the given ones.
  Level_Manger& add_level_manager(float seconds = 600);
  // The day's mission manager with a spawn point per mission slot, at x = 100, 200, 300.
  SubLevelMissionManager& add_mission_manager();

  // The index of the only active object of a list, or -1 when not exactly one is.
  static int only_active(const List<Ref<GameObject>>& objects);
  static int only_active(const List<Ref<Text>>& pages);

  GameObject* hud_object(const std::string& name, bool active = true);

  GameObject* canvas = nullptr;
  Animation* not_enough_coins = nullptr;
  Animation* coins_subtracted = nullptr;
  Level_Manger* level_manager = nullptr;
};

}  // namespace gallows::testing
