/*
 * Shifts one edge of a UI area to make room for a banner and undoes it again. StoreOrgDeltaSize
 * has to run first: it finds the rtParent that the other method uses unchecked, and records the
 * size to go back to.
 */
#include "ads/banner_adjust.h"

#include "platform/core/log.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(Banner_Adjust) {
  type.field("BannerPosition", &Banner_Adjust::BannerPosition)
      .field("orgSizeDelta", &Banner_Adjust::orgSizeDelta)
      .field("rtParent", &Banner_Adjust::rtParent)
      .field("RT_Parent", &Banner_Adjust::RT_Parent)
      .action("StoreOrgDeltaSize", &Banner_Adjust::StoreOrgDeltaSize)
      .action("FncChangeUiOffsetBasedOnBannerAd", &Banner_Adjust::FncChangeUiOffsetBasedOnBannerAd);
}

void Banner_Adjust::StoreOrgDeltaSize() {
  gallows::GameObject& area = *RT_Parent;
  rtParent = area.get_component<gallows::RectTransform>();
  if (!rtParent) {
    gallows::log::warn("Banner_Adjust on '{}': RT_Parent '{}' has no RectTransform",
                       game_object().path(), area.path());
    return;
  }
  orgSizeDelta = rtParent->size_delta();
}

void Banner_Adjust::FncChangeUiOffsetBasedOnBannerAd(bool isBannerAdOn) {
  gallows::RectTransform& area = *rtParent;
  if (!isBannerAdOn) {
    // The offsets are set to zero, not restored, since only the size delta was stored.
    area.set_offset_max({0, 0});
    area.set_offset_min({0, 0});
    area.set_size_delta(orgSizeDelta);
    return;
  }
  // Only while the edge is still on the anchor's side: a second call changes nothing.
  if (BannerPosition == BannerPositions::Bottom) {
    gallows::Vec2 lower = area.offset_min();
    // An edge at 0 moves to 100; on the next call 100 fails this test and stays. The top edge
    // mirrors it, from 0 to -100.
    if (lower.y <= 0) {
      lower.y += kBannerRoom;
      area.set_offset_min(lower);
    }
  } else {
    gallows::Vec2 upper = area.offset_max();
    if (upper.y >= 0) {
      upper.y -= kBannerRoom;
      area.set_offset_max(upper);
    }
  }
}
