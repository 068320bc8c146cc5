#pragma once

// The interface's pictograms: the sprites the HUD names on its images (the crouch button's
// standing and crouched figures, the lock-on button's open and closed padlocks) drawn by
// the front end itself, with no art files. Each is a few convex shapes in a unit box, made
// once; drawing one maps its shapes into a box on the screen and allocates nothing once
// the painter's scratch buffer has grown. A sprite name with no pictogram draws nothing
// extra: the image stays the plain rectangle of its colour.

#include <string_view>
#include <vector>

#include "app/front/render/flat_batch.h"
#include "platform/core/math.h"
#include "platform/ui/screen_rect.h"

namespace gallows::front {

struct Pictogram {
  struct Shape {
    std::vector<Vec2> points;  // convex, in the unit box with y down
    bool cut = false;          // drawn in the image's own colour, over the ink (a keyhole)
  };
  std::vector<Shape> shapes;
};

// The pictogram a sprite name stands for, or nullptr when there is none.
const Pictogram* pictogram_for(std::string_view sprite);

// Where an image with a pictogram puts it and its label, in screen pixels (y up): a wide
// image keeps a square at its left end for the pictogram and gives the label the rest; a
// narrow one puts the pictogram over the label.
struct IconLayout {
  ScreenRect icon;
  ScreenRect label;
};
IconLayout icon_layout(const ScreenRect& rect);

// A colour that reads over `background`: light ink on dark images, dark on light ones.
Color ink_over(const Color& background);

class IconPainter {
 public:
  // Draws `pictogram` in `ink` into the square whose top-left corner is `top_left` (batch
  // coordinates, y down); cut-outs take `background`.
  void draw(const Pictogram& pictogram, Vec2 top_left, float side, const Color& ink,
            const Color& background, FlatBatch& batch);

 private:
  std::vector<Vec2> scratch_;
};

}  // namespace gallows::front
