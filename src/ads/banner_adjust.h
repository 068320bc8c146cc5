#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

// Makes room for the banner in a UI area: with the banner on, the area's edge on the
// banner's side moves in by 100 canvas units; with it off, the area gets back the size
// stored by StoreOrgDeltaSize.
class Banner_Adjust : public gallows::Component {
 public:
  enum class BannerPositions { Top = 0, Bottom = 1 };
  static constexpr float kBannerRoom = 100;

  BannerPositions BannerPosition = BannerPositions::Top;
  gallows::Vec2 orgSizeDelta{0, 0};
  gallows::Ref<gallows::RectTransform> rtParent;
  gallows::Ref<gallows::GameObject> RT_Parent;

  void StoreOrgDeltaSize();
  void FncChangeUiOffsetBasedOnBannerAd(bool isBannerAdOn);
};

namespace gallows {
template <class E>
struct EnumNames;
template <>
struct EnumNames<Banner_Adjust::BannerPositions> {
  static inline const std::vector<std::string> names{"Top", "Bottom"};
};
}  // namespace gallows
