#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/screen_rect.h"

namespace gallows {

// The rectangle of a user-interface element, next to the object's Transform. All values are
// in canvas units (see Canvas) and relative to the parent's rectangle:
//   - anchorMin / anchorMax: fractions of the parent's rectangle where the element's corners
//     are anchored; equal anchors pin the element to a point, different ones stretch it;
//   - pivot: the point of the element (fractions of its own size) that its position names;
//   - anchoredPosition: the pivot relative to the anchors' reference point (the anchor
//     rectangle's point at the pivot fractions);
//   - sizeDelta: the element's size minus the anchor rectangle's size;
//   - offsetMin / offsetMax: the lower-left and upper-right corners relative to the lower-
//     left and upper-right anchors (another view of anchoredPosition and sizeDelta).
//
// A pivot change keeps the anchored position and size, unless the element was last placed
// by its offsets, when it keeps the corners: a scene file may give either pair with a
// pivot, in any order, and mean the same rectangle.
//
// Layout keeps the Transform's local position at the pivot (so world positions below a
// canvas are screen pixels). Moving the Transform moves the anchored position with it, so
// code that sets a UI element's position sees the element follow.
class RectTransform : public Component {
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  void set_anchor_min(const Vec2& v);
  Vec2 anchor_max() const { return anchor_max_; }
  void set_anchor_max(const Vec2& v);
  Vec2 pivot() const { return pivot_; }
  void set_pivot(const Vec2& v);
  Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(const Vec2& v);
  Vec2 anchored_position() const;
  void set_anchored_position(const Vec2& v);
  Vec2 offset_min() const;
  void set_offset_min(const Vec2& v);
  Vec2 offset_max() const;
  void set_offset_max(const Vec2& v);

  // The size in canvas units for the current screen.
  Vec2 rect_size() const;
  // Where the element lies on the screen now (lays out the canvas path to it first). An
  // element under no canvas reads an empty rectangle at the origin. A rotated element
  // reads the rectangle around its corners.
  ScreenRect screen_rect() const;
  Vec2 screen_center() const { return screen_rect().center(); }

  // --- for the layout ------------------------------------------------------------------
  // Places the transform against the parent's frame; returns the frame for the children.
  LayoutFrame sync(const LayoutFrame& parent);
  // The screen rectangle from the transforms as they stand (no layout).
  ScreenRect current_screen_rect() const;

 private:
  // Takes a move of the Transform since the last layout into the anchored position.
  void absorb_transform_moves();
  void relayout();
  // The anchors' reference point in the parent's local space.
  Vec2 anchor_point_in(const LayoutFrame& parent) const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
  Vec2 anchored_{0, 0};
  Vec2 synced_local_{0, 0};       // the local position the layout last gave the Transform
  Ref<Transform> synced_parent_;  // the parent it was laid out against
  bool synced_ = false;
  bool offsets_given_ = false;  // placed last by offsetMin / offsetMax
};

}  // namespace gallows
