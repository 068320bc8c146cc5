#pragma once

#include "platform/core/component.h"

// On a panel: moves the ad manager's banner to the top or the bottom of the screen. The
// lower-case one also does so whenever its panel opens, once a banner has loaded.
class bannerpositionsetting : public gallows::Component {
 public:
  bool bannertop = false;

  void on_enable() override;

  void checkpostion();
};

class BannerPositionSetting : public gallows::Component {
 public:
  bool bannertop = false;

  void checkpostion();
};
