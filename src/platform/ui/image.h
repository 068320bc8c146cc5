#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

namespace gallows {

template <class E>
struct EnumNames;

enum class ImageType { kSimple, kSliced, kTiled, kFilled };
template <>
struct EnumNames<ImageType> {
  static inline const std::vector<std::string> names{"Simple", "Sliced", "Tiled", "Filled"};
};

enum class FillMethod { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };
template <>
struct EnumNames<FillMethod> {
  static inline const std::vector<std::string> names{"Horizontal", "Vertical", "Radial90",
                                                     "Radial180", "Radial360"};
};

// A picture on a canvas. `sprite` names an entry of the sprite catalog (empty: a plain
// rectangle in `color`). A filled image shows `fillAmount` of itself, which always lies in
// 0-1: every write is clamped, so a bar that grows past full reads exactly 1.
class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::kSimple;
  FillMethod fill_method = FillMethod::kRadial360;
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;

  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount);

 private:
  float fill_amount_ = 1;
};

}  // namespace gallows
