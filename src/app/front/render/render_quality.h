#pragma once

// How much the renderer draws: the high setting casts the sun's shadows and lights three
// lamps per pixel, the low one (for slow phones and software GL) no shadows and one lamp, with
// the sun and the fog worked out per vertex. Set once from the command line (`--quality`);
// every renderer made afterwards follows it.
namespace gallows::front {

enum class RenderQuality { kLow, kHigh };

void set_render_quality(RenderQuality quality);
RenderQuality render_quality();

}  // namespace gallows::front
