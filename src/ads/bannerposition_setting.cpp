/*
 * Lets a panel pick the banner's edge through the ad service call, not through the manager itself.
 * Two types whose names differ only in case are registered separately, so each name must keep its
 * exact spelling.
 */
#include "ads/bannerposition_setting.h"

#include "ads/ads_calls.h"
#include "ads/ads_manager.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(bannerpositionsetting) {
  type.field("bannertop", &bannerpositionsetting::bannertop)
      .action("checkpostion", &bannerpositionsetting::checkpostion);
}

GALLOWS_REGISTER(BannerPositionSetting) {
  type.field("bannertop", &BannerPositionSetting::bannertop)
      .action("checkpostion", &BannerPositionSetting::checkpostion);
}

namespace {

// The ad manager itself ignores the request while no banner has loaded.
void move_banner(bool top) {
  game::ads::change_banner_position(top ? BannerPosition::Top : BannerPosition::Bottom);
}

}  // namespace

void bannerpositionsetting::on_enable() {
  // The flag is static, so this check needs no live manager.
  if (AdsManager::bannerisloaded) checkpostion();
}

void bannerpositionsetting::checkpostion() {
  move_banner(bannertop);
}

void BannerPositionSetting::checkpostion() {
  move_banner(bannertop);
}
