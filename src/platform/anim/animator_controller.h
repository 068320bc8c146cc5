#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/data/assets.h"

namespace gallows {

class AssetNode;

enum class AnimatorParameterType { kFloat, kInt, kBool, kTrigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::kFloat;
  float default_value = 0;  // numbers as they are; flags as 0 or 1
};

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;  // empty: a state that animates nothing
  float speed = 1;
  WrapMode wrap = WrapMode::kClampForever;
};

enum class ConditionMode { kIf, kIfNot, kGreater, kLess, kEquals, kNotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::kIf;
  float threshold = 0;
};

// A move from one state (or from any, with an empty `from`) to another once all its
// conditions hold and, with an exit time, once the source has played that far.
struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  float duration = 0.25f;          // in lengths of the source state
  std::optional<float> exit_time;  // normalized time of the source
  std::vector<AnimatorCondition> conditions;
};

// The states, parameters and transitions an Animator plays.
class AnimatorController : public Asset {
 public:
  static constexpr const char* kAssetKind = "controllers";

  std::string default_state;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* state(std::string_view name) const;
  const AnimatorParameter* parameter(std::string_view name) const;

  // Reads a catalog entry (format in docs/assets.md). Throws AssetFormatError.
  static std::shared_ptr<AnimatorController> from_json(const AssetNode& root);
};

}  // namespace gallows
