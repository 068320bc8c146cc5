#include "cutscenes/timeline_manager.h"
#include "flow/guimanager.h"
#include "flow/guimanager_links.h"

// The HUD's action buttons: the neck-break and its cutscene, the custom action of a
// mission, the weapon icons and the forward movement. The flags raised here are lowered
// by the components that act on them.

namespace {

constexpr int kNeckBreakPanel = 17;

}  // namespace

void Guimanager::BreakTheNeck() {
  NeckBreakClickTrigger = true;
  game::hud::arm_knife_attack(*Player);
  setuipanel(kNeckBreakPanel);
}

void Guimanager::breakNeckTrigger() {
  TimelineManager::instance->StealthAnimPlay();
  _neckbreakTimelinestart = true;
}

void Guimanager::CustomeButtonAction() {
  PerformeAction = true;
}

void Guimanager::WeaponSystem(int WeaponIndex) {
  for (int i = 0; i < WeaponImage.size(); ++i) WeaponImage[i]->set_active(i == WeaponIndex);
}

void Guimanager::Playermove(float value) {
  game::hud::set_player_move(*Player, value);
}
