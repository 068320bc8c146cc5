#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

namespace gallows {

template <class E>
struct EnumNames;

// Where the lines sit inside the text's rectangle.
enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight
};
template <>
struct EnumNames<TextAnchor> {
  static inline const std::vector<std::string> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// A text on a canvas. `font` names an entry of the font catalog (empty: the default font);
// `fontSize` is in canvas units.
class Text : public Graphic {
 public:
  std::string text;
  std::string font;
  int font_size = 14;
  TextAnchor alignment = TextAnchor::kUpperLeft;
};

}  // namespace gallows
