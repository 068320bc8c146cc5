#include "flow/menu_panels.h"

#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(AllPanels) {
  type.field("panel", &AllPanels::panel).field("instance", &AllPanels::instance);
  type.action("Show_A_APanel", &AllPanels::Show_A_APanel);
}

GALLOWS_REGISTER(MainPanelCheck) {
  type.field("MainPanel", &MainPanelCheck::MainPanel)
      .field("LevelPanel", &MainPanelCheck::LevelPanel)
      .field("Anim", &MainPanelCheck::Anim);
  type.action("a", &MainPanelCheck::a);
}

GALLOWS_REGISTER(UiActiveCheck) {
  type.action("setactivefalse", &UiActiveCheck::setactivefalse);
}

GALLOWS_REGISTER(NamePlatecolorchange) {
  type.field("NameImages", &NamePlatecolorchange::NameImages)
      .field("NameText", &NamePlatecolorchange::NameText)
      .field("Orignalcolour", &NamePlatecolorchange::Orignalcolour);
  type.action("Colourchange", &NamePlatecolorchange::Colourchange)
      .action("Resetcolors", &NamePlatecolorchange::Resetcolors);
}

namespace {

constexpr int kHudPanel = 12;
// The slowest the game runs in play (the neck-break attack); slower, a panel holds it.
constexpr float kSlowestPlay = 0.5f;
constexpr int kLastRedPlate = 3;
// Channels above 1 show at full intensity.
constexpr gallows::Color kFullRed{255, 0, 0, 1};
constexpr gallows::Color kFullGreen{0, 255, 0, 1};

}  // namespace

void AllPanels::start() {
  instance = this;
}

void AllPanels::Show_A_APanel(int index) {
  for (int i = 0; i < panel.size(); ++i) panel[i]->set_active(i == index);
}

void MainPanelCheck::a() {
  MainPanel->set_active(false);
  LevelPanel->set_active(true);
  Anim->Play("InitialMoment");
}

void UiActiveCheck::setactivefalse() {
  Guimanager& gui = *Guimanager::instance;
  gallows::Engine& engine = gallows::engine();
  // With the game stopped or crawling (the complete or failed panel, the pause, a note), the
  // panel up under the box is the one that starts time again: the box closes back onto it.
  // Only in play does it return to the HUD, and the HUD never stays up on a stopped game.
  const bool time_held = engine.time().time_scale < kSlowestPlay;
  if (time_held && gui.currentpanel != kHudPanel) {
    gui.setuipanel(gui.currentpanel);
  } else {
    gui.setuipanel(kHudPanel);
    if (engine.time().time_scale == 0) engine.set_time_scale(1);
  }
  game_object().set_active(false);
}

void NamePlatecolorchange::start() {
  Orignalcolour = NameText[1]->color;
}

void NamePlatecolorchange::Colourchange(int a) {
  NameText[a]->color = a <= kLastRedPlate ? kFullRed : kFullGreen;
}

void NamePlatecolorchange::Resetcolors() {
  for (int i = 0; i < NameText.size(); ++i) NameText[i]->color = Orignalcolour;
}
