#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// On a panel: whether the ad manager's banner shows while the panel is open, and the
// panel's own banner frame, which stands in for the banner while it is hidden.
class BanerManager : public gallows::Component {
 public:
  bool enAbleBanner = false;
  gallows::Ref<gallows::GameObject> bannerpanel;

  void on_enable() override;

  void CheckBanner();
};
