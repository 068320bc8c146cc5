#pragma once

#include "app/front/render/flat_batch.h"
#include "app/front/render/font_set.h"
#include "platform/core/math.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

// Where the pointers are, for drawing buttons held down.
struct PointerState {
  std::vector<Vec2> held;  // screen points (y up) of every pointer pressed now
};

// Draws every root canvas of the engine over the whole screen, in draw order: images (plain
// or filled, tinted by their button's state), texts, canvas-group alpha.
void draw_canvases(Engine& engine, Vec2 screen, FlatBatch& batch, FontSet& fonts,
                   const PointerState& pointers);

}  // namespace gallows::front
