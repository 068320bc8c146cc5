#pragma once

#include "platform/ui/selectable.h"

namespace gallows {

// A slider's value and a scrollbar's value and handle size always lie in 0-1: every write
// is clamped.
class Slider : public Selectable {
 public:
  float value() const { return value_; }
  void set_value(float value);

 private:
  float value_ = 0;
};

class Scrollbar : public Selectable {
 public:
  float value() const { return value_; }
  void set_value(float value);
  float size() const { return size_; }
  void set_size(float size);

 private:
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace gallows
