/*
 * Defines the front end's command-line options and parses the WxH size. Values land in the
 * FrontOptions given by the caller, except the quality, which goes straight to
 * set_render_quality(). Bad values throw CLI11's ValidationError out of the parse.
 */
#include "app/front/front_options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "app/front/render/render_quality.h"

namespace gallows::front {
namespace {

// Inclusive limits in pixels, applied to the width and the height alike.
constexpr int kSmallest = 16;
constexpr int kLargest = 8192;

// Takes the text only if all of it is one number that fits an int: empty text, "12a" and overflow
// give nullopt. A minus sign passes here and is left to the caller's range check.
std::optional<int> whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScreenSize> parse_screen_size(std::string_view text) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3" is not
  // a number.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = whole(text.substr(0, x));
  const auto height = whole(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  if (*width < kSmallest || *width > kLargest || *height < kSmallest || *height > kLargest)
    return std::nullopt;
  return ScreenSize{*width, *height};
}

// The options are bound by reference, so `options` must outlive the parsing of `app`.
void add_front_options(CLI::App& app, FrontOptions& options) {
  app.add_option("--screenshot", options.screenshot,
                 "Draw one frame offscreen (no display needed) into this PNG file, after "
                 "--scenario if given, else after the first scene's first half second");
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           options.size = parse_screen_size(text);
           if (!options.size)
             throw CLI::ValidationError("--size",
                                        "takes WIDTHxHEIGHT in pixels (16 to 8192), got " + text);
         },
         "Size of the window or the screenshot in pixels, e.g. 1280x720")
      ->type_name("WxH");
  app.add_option("--audio-out", options.audio_out,
                 "Record what the mixer plays into this WAV file (16-bit stereo, 48000 Hz), in "
                 "the window or with --scenario");
  app.add_flag("--frame-time", options.show_frame_time,
               "Show the frame-time readout from the start (F2 toggles it)");
  app.add_option_function<std::string>(
         "--quality",
         [](const std::string& text) {
           if (text != "low" && text != "high")
             throw CLI::ValidationError("--quality", "takes low or high, got " + text);
           set_render_quality(text == "low" ? RenderQuality::kLow : RenderQuality::kHigh);
         },
         "Drawing quality: high (the default) casts shadows, low does not")
      ->type_name("low|high");
}

}  // namespace gallows::front
