#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Forwards two buttons to the ad manager.
class AdsManager1 : public gallows::Component {
 public:
  static inline gallows::Ref<AdsManager1> Instance;

  void start() override;

  void ShowUnityAd();
  void ShowAdmobInterstritial();
};
