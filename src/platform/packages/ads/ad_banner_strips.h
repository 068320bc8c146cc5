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
// must not swallow a click meant for the game's buttons below it. Like the network's own
// banner views, a banner lives on screen until it is destroyed, whether or not the game
// still holds it.
class BannerStrips {
 public:
  explicit BannerStrips(Engine& engine) : engine_(engine) {}

  // Keeps a new banner until it is destroyed.
  void track(std::shared_ptr<const BannerView> banner);
  // Brings the banner's strip in line with it: placed, sized, shown or hidden.
  void refresh(const BannerView& banner);
  // Lets go of destroyed banners and removes their strips.
  void sweep();

 private:
  struct Entry {
    std::shared_ptr<const BannerView> banner;
    Ref<GameObject> strip;
  };
  GameObject* root();

  Engine& engine_;
  Ref<GameObject> root_;
  std::map<uint64_t, Entry> entries_;
};

}  // namespace gallows::ads
