/*
 * Registers the sprite's own fields on top of those of Renderer, whose hooks also put it in the
 * drawable lists.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(SpriteRenderer) {
  type.base("Renderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flip_x)
      .field("flipY", &SpriteRenderer::flip_y)
      .field("sortingOrder", &SpriteRenderer::sorting_order);
}

}  // namespace gallows
