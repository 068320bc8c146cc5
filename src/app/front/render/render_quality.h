#pragma once

// How much the renderer draws: the high setting casts the sun's shadows, the low one (for
// slow phones and software GL) does not. Set once from the command line (`--quality`);
// every renderer made afterwards follows it.
namespace gallows::front {

enum class RenderQuality { kLow, kHigh };

void set_render_quality(RenderQuality quality);
RenderQuality render_quality();

}  // namespace gallows::front
