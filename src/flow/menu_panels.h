#pragma once

#include "platform/anim/animator.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Small panel helpers of the menus and the HUD.

// Shows exactly one panel of its list (the mission triggers pick the panel).
class AllPanels : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::GameObject>> panel;
  static inline gallows::Ref<AllPanels> instance;

  void start() override;
  void Show_A_APanel(int index);
};

// Opens the level panel from the main panel.
class MainPanelCheck : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> MainPanel;
  gallows::Ref<gallows::GameObject> LevelPanel;
  gallows::Ref<gallows::Animator> Anim;

  void a();
};

// Goes back to the HUD and hides its own object.
class UiActiveCheck : public gallows::Component {
 public:
  void setactivefalse();
};

// Colours one name plate red (plates 0 to 3) or green (the others), and back.
class NamePlatecolorchange : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::Image>> NameImages;
  gallows::List<gallows::Ref<gallows::Text>> NameText;
  gallows::Color Orignalcolour;

  void start() override;
  void Colourchange(int a);
  void Resetcolors();
};
