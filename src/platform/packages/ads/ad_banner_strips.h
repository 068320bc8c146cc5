#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/ref.h"

namespace gallows {
class Engine;
class GameObject;
}  // namespace gallows

namespace gallows::ads {

class BannerView;

// Draws every visible banner as a strip on a canvas of its own ("AdBanners", kept outside
// every scene). Strips let the pointer through: a banner here is something to see, and
// must not swallow a click meant for the game's buttons below it.
class BannerStrips {
 public:
  explicit BannerStrips(Engine& engine) : engine_(engine) {}

  // Brings the banner's strip in line with it: placed, sized, shown or hidden.
  void refresh(const std::shared_ptr<const BannerView>& banner);
  // Removes the strips of banners that were destroyed or dropped by the game.
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const BannerView> banner;
    Ref<GameObject> strip;
  };
  GameObject* root();

  Engine& engine_;
  Ref<GameObject> root_;
  std::map<uint64_t, Entry> entries_;
};

}  // namespace gallows::ads
