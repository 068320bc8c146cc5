/*
 * Computes an element's rectangle from anchors, pivot, size and anchored position, and keeps its
 * Transform in step. sync writes the local position and remembers it; a later difference between
 * the two means that other code moved the Transform, and anchored_position adds it in. Setters
 * that build on the current placement therefore absorb such a move first, then change their value
 * and call relayout.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"
#include "platform/ui/ui_layout.h"

namespace gallows {
namespace {

Vec2 xy(const Vec3& v) {
  return {v.x, v.y};
}

}  // namespace

// For a parent of size (200, 100) with pivot (0.5, 0.5), the lower-left corner is (-100, -50);
// anchors (0, 0) to (1, 0) with an own pivot of (0.5, 0.5) then give (0, -50).
Vec2 RectTransform::anchor_point_in(const LayoutFrame& parent) const {
  const Vec2 parent_min = -parent.pivot * parent.size;
  return parent_min + parent.size * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

Vec2 RectTransform::anchored_position() const {
  // Until a layout has placed the Transform, its position says nothing about the anchors, so the
  // stored value counts.
  if (!synced_) return anchored_;
  const Vec2 local = xy(transform().local_position());
  // Laid out at local x 40 with anchored x 10 and then moved to 55, the element reads 25.
  if (synced_parent_.get() == transform().parent()) return anchored_ + (local - synced_local_);
  // Moved under another parent since the last layout: it stands where its transform now
  // puts it, against the new parent's rectangle.
  const std::optional<LayoutFrame> parent = layout_frame_of_parent(game_object());
  return parent ? local - anchor_point_in(*parent) : anchored_;
}

void RectTransform::absorb_transform_moves() {
  anchored_ = anchored_position();
  // The move is now part of anchored_; with the flag still set, the next read would add it a
  // second time.
  synced_ = false;
}

void RectTransform::relayout() {
  // The children's rectangles follow this one: the next layout takes them in.
  transform().mark_changed();
  sync_layout_path(game_object());
}

void RectTransform::set_anchor_min(const Vec2& v) {
  absorb_transform_moves();
  anchor_min_ = v;
  relayout();
}

void RectTransform::set_anchor_max(const Vec2& v) {
  absorb_transform_moves();
  anchor_max_ = v;
  relayout();
}

void RectTransform::set_pivot(const Vec2& v) {
  absorb_transform_moves();
  // Both corners depend on the pivot, so they are read before it changes.
  const Vec2 low = offset_min();
  const Vec2 high = offset_max();
  pivot_ = v;
  if (offsets_given_) {
    // The element was placed by its corners: keep them where they are.
    size_delta_ = high - low;
    // Corners (0, 0) and (100, 40) with a new pivot of (0, 1) give size (100, 40) and anchored
    // position (0, 40).
    anchored_ = low + size_delta_ * pivot_;
  }
  relayout();
}

void RectTransform::set_size_delta(const Vec2& v) {
  absorb_transform_moves();
  offsets_given_ = false;
  size_delta_ = v;
  relayout();
}

void RectTransform::set_anchored_position(const Vec2& v) {
  offsets_given_ = false;
  // Overwrites the position outright, so a pending move of the Transform is dropped, not absorbed.
  anchored_ = v;
  synced_ = false;
  relayout();
}

Vec2 RectTransform::offset_min() const {
  return anchored_position() - size_delta_ * pivot_;
}

Vec2 RectTransform::offset_max() const {
  return anchored_position() + size_delta_ * (Vec2(1, 1) - pivot_);
}

void RectTransform::set_offset_min(const Vec2& v) {
  absorb_transform_moves();
  offsets_given_ = true;
  // The upper-right corner stays put: with size 100, pivot 0.5 and position 0, moving the low edge
  // from -50 to -30 gives size 80 and position 10, so the high edge is still 50.
  const Vec2 shift = v - offset_min();
  size_delta_ -= shift;
  anchored_ += shift * (Vec2(1, 1) - pivot_);
  relayout();
}

void RectTransform::set_offset_max(const Vec2& v) {
  absorb_transform_moves();
  offsets_given_ = true;
  // The mirror case: moving the high edge from 50 to 70 gives size 120 and position 10, and the
  // low edge stays at -50.
  const Vec2 shift = v - offset_max();
  size_delta_ += shift;
  anchored_ += shift * pivot_;
  relayout();
}

LayoutFrame RectTransform::sync(const LayoutFrame& parent) {
  // Must be read before the Transform is written, since it may depend on where the Transform was
  // moved.
  const Vec2 anchored = anchored_position();
  const Vec2 local = anchor_point_in(parent) + anchored;
  Transform& t = transform();
  const Vec3 current = t.local_position();
  // Written only on a real change, and z is left as it was.
  if (current.x != local.x || current.y != local.y)
    t.set_local_position({local.x, local.y, current.z});
  anchored_ = anchored;
  synced_local_ = local;
  synced_parent_ = t.parent();
  synced_ = true;
  // A parent width of 200, anchors 0 to 1 and a size delta of -20 give 180.
  return {(anchor_max_ - anchor_min_) * parent.size + size_delta_, pivot_};
}

Vec2 RectTransform::rect_size() const {
  const std::optional<LayoutFrame> parent = layout_frame_of_parent(game_object());
  // Without a parent frame there is nothing to stretch against, so the size delta stands alone.
  if (!parent) return size_delta_;
  return (anchor_max_ - anchor_min_) * parent->size + size_delta_;
}

ScreenRect RectTransform::current_screen_rect() const {
  const std::optional<LayoutFrame> own = layout_frame_of(game_object());
  return own ? screen_rect_of(transform(), *own) : ScreenRect{};
}

ScreenRect RectTransform::screen_rect() const {
  // The path is laid out first, because the rectangle is read from the transforms as they stand.
  if (!sync_layout_path(game_object())) return {};
  return current_screen_rect();
}

GALLOWS_REGISTER(RectTransform) {
  type.property("anchorMin", &RectTransform::anchor_min, &RectTransform::set_anchor_min)
      .property("anchorMax", &RectTransform::anchor_max, &RectTransform::set_anchor_max)
      .property("pivot", &RectTransform::pivot, &RectTransform::set_pivot)
      .property("sizeDelta", &RectTransform::size_delta, &RectTransform::set_size_delta)
      .property("anchoredPosition", &RectTransform::anchored_position,
                &RectTransform::set_anchored_position)
      .property("offsetMin", &RectTransform::offset_min, &RectTransform::set_offset_min)
      .property("offsetMax", &RectTransform::offset_max, &RectTransform::set_offset_max)
      .read_only("rectSize", &RectTransform::rect_size)
      .read_only("screenCenter", &RectTransform::screen_center);
}

}  // namespace gallows
