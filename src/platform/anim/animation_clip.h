#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/assets.h"
#include "platform/data/registry.h"
#include "platform/data/value.h"

namespace gallows {

class AssetNode;

// What happens when play time reaches a clip's length. kDefault (on components) means
// "the clip's own".
enum class WrapMode { kDefault, kOnce, kLoop, kPingPong, kClampForever };

template <class E>
struct EnumNames;
template <>
struct EnumNames<WrapMode> {
  static inline const std::vector<std::string> names{"Default", "Once", "Loop", "PingPong",
                                                     "ClampForever"};
};

// One animated value: a registered field of a component on the animated object or on an
// object below it, sampled from keys. Numbers, vectors and colours are interpolated
// linearly; integers and flags hold each key's value until the next key.
struct AnimationCurve {
  std::string path;                     // below the animated object; empty: the object itself
  std::string component = "Transform";  // registered type name
  std::string field;                    // registered field name
  FieldKind kind = FieldKind::kFloat;
  int width = 1;              // numbers per value (1, 2, 3 or 4)
  std::vector<float> times;   // rising
  std::vector<float> values;  // width numbers per key

  // The value at `time` (held before the first and after the last key).
  std::array<float, 4> sample(float time) const;
  bool steps() const { return kind == FieldKind::kInt || kind == FieldKind::kBool; }
};

// A registered action called on the animated object's components when play reaches `time`.
struct AnimationEvent {
  float time = 0;
  std::string component;  // empty: the first component that has the action
  std::string action;
  std::vector<Value> args;
};

// A clip: a length, a wrap mode, curves and events.
class AnimationClip : public Asset {
 public:
  static constexpr const char* kAssetKind = "clips";

  float length = 1;
  WrapMode wrap_mode = WrapMode::kOnce;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // by rising time

  // Reads a catalog entry (format in docs/assets.md). Throws AssetFormatError.
  static std::shared_ptr<AnimationClip> from_json(const AssetNode& root);
};

}  // namespace gallows
