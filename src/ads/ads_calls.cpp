/*
 * Keeps one weak reference to the current ad manager and sends each advert request through a
 * single gate, which drops the request with a log line when no usable manager is there.
 */
#include "ads/ads_calls.h"

#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace game::ads {
namespace {

// A function-local static is built on first use, so set_service works however early it is called.
gallows::Ref<gallows::Component>& live_service() {
  static gallows::Ref<gallows::Component> service;
  return service;
}

template <class Call>
void with_service(std::string_view request, Call&& call) {
  gallows::Component* component = live_service().get();
  auto* service = dynamic_cast<AdService*>(component);
  // A null component makes the cast null too, so the test stops before being_destroyed is read.
  if (!service || component->being_destroyed()) {
    gallows::log::info("no ad manager: {} skipped", request);
    return;
  }
  gallows::engine().guarded(*component, request, [&] { call(*service); });
}

}  // namespace

void set_service(gallows::Component* service) {
  live_service() = service;
}

bool has_service() {
  const gallows::Component* component = live_service().get();
  return component && !component->being_destroyed() &&
         dynamic_cast<const AdService*>(component) != nullptr;
}

void show_interstitial(InterstitialAdnetwork network) {
  with_service("ShowInterstitialAd", [&](AdService& s) { s.ShowInterstitialAd(network); });
}

void change_banner_position(BannerPosition position) {
  with_service("ChangeBannerPosition", [&](AdService& s) { s.ChangeBannerPosition(position); });
}

void hide_banner() {
  with_service("HideBanner", [](AdService& s) { s.HideBanner(); });
}

}  // namespace game::ads
