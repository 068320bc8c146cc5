#pragma once

#include "ads/ad_networks.h"

namespace gallows {
class Component;
}

// How the screens reach the ad manager. Adverts are optional: when no ad manager lives
// (before it is created, or in a level scene opened on its own) a request is skipped and
// the screen goes on with its own work, and a failure inside the ad manager is logged
// without stopping the screen either.
namespace game::ads {

// What the screens ask of the ad manager; the ad manager implements it.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void ShowInterstitialAd(InterstitialAdnetwork network) = 0;
  virtual void ChangeBannerPosition(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
};

// The ad manager announces itself when it keeps its instance. `service` is a component
// that implements AdService; it is held weakly, so a destroyed manager reads as absent.
void set_service(gallows::Component* service);
bool has_service();

void show_interstitial(InterstitialAdnetwork network);
void change_banner_position(BannerPosition position);
void hide_banner();

}  // namespace game::ads
