/*
 * Applies one flag to both the ad manager's banner and the panel's own frame, each time the
 * component is enabled or CheckBanner is called.
 */
#include "ads/baner_manager.h"

#include "ads/ads_manager.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(BanerManager) {
  type.field("enAbleBanner", &BanerManager::enAbleBanner)
      .field("bannerpanel", &BanerManager::bannerpanel)
      .action("CheckBanner", &BanerManager::CheckBanner);
}

namespace {

// The ad manager's banner, when there is a manager and it has made one.
gallows::ads::BannerView* current_banner() {
  // Callers get null in the other cases and skip the banner, but still switch bannerpanel, which
  // therefore has to be assigned.
  AdsManager* manager = AdsManager::Instance.get();
  return manager && !manager->being_destroyed() ? manager->bannerAd.get() : nullptr;
}

}  // namespace

void BanerManager::on_enable() {
  CheckBanner();
}

void BanerManager::CheckBanner() {
  if (enAbleBanner) {
    gallows::log::info("Checking");
    if (auto* banner = current_banner()) banner->hide();
    bannerpanel->set_active(false);
  } else {
    if (auto* banner = current_banner()) banner->show();
    bannerpanel->set_active(true);
  }
}
