#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/assets.h"
#include "platform/render/material.h"

// A character that bleeds and fades away when "Fire1" goes down; each press starts the
// fade again from red. The materials are changed themselves, so whatever shares them
// fades too.
class CharacterBlood : public gallows::Component {
 public:
  gallows::List<gallows::AssetRef<gallows::Material>> mat;
  gallows::Ref<gallows::GameObject> bloodFX;
  bool startFade = false;

  void start() override;
  void update() override;
};

// A character that burns and is gone at once after `Fnc_StartKroJi`.
class CharacterFire : public gallows::Component {
 public:
  gallows::List<gallows::AssetRef<gallows::Material>> mat;
  gallows::Ref<gallows::GameObject> fireFX;
  bool startFade = false;
  bool StartKroJi = false;

  void start() override;
  void update() override;
  void Fnc_StartKroJi();
};
