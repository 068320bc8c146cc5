// {"until": {"of": SELECTOR, "field": NAME, "equals" | "atLeast" | "atMost" | "not": VALUE},
//  "within": SECONDS}: runs frames until a field reads as asked. The selector is resolved
// anew each frame, so the step can wait for an object that a scene load or the game has
// yet to make; a field the resolved target does not have is a bad scenario at once.
#include <charconv>
#include <cmath>
#include <optional>

#include "app/automation/scenario_steps.h"
#include "app/automation/selector.h"
#include "app/automation/targets.h"
#include "app/automation/value_rendering.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

enum class Comparison { kEquals, kAtLeast, kAtMost, kNot };

struct Condition {
  std::string selector;
  std::string field;
  Comparison comparison = Comparison::kEquals;
  Value expected;
};

constexpr struct {
  const char* key;
  Comparison comparison;
  const char* wording;  // "... did not WORDING VALUE"
} kComparisons[] = {
    {"equals", Comparison::kEquals, "equal"},
    {"atLeast", Comparison::kAtLeast, "reach at least"},
    {"atMost", Comparison::kAtMost, "fall to at most"},
    {"not", Comparison::kNot, "stop being"},
};

bool is_ordered(Comparison c) {
  return c == Comparison::kAtLeast || c == Comparison::kAtMost;
}

std::string text_of(const Value& condition, const char* key) {
  if (!condition.contains(key)) throw ScenarioError(std::string("\"until\" needs \"") + key + "\"");
  const Value& v = condition.at(key);
  if (!v.is_string() || v.get<std::string>().empty())
    throw ScenarioError(std::string("\"until\": \"") + key + "\" takes a text, got " +
                        json_excerpt(v));
  return v.get<std::string>();
}

Condition condition_of(const Value& step) {
  const Value& spec = step.at("until");
  if (!spec.is_object())
    throw ScenarioError(
        "\"until\" takes {\"of\": SELECTOR, \"field\": NAME, \"equals\": VALUE}, got " +
        json_excerpt(spec));
  check_step_keys(spec, {"of", "field", "equals", "atLeast", "atMost", "not"});
  Condition condition;
  condition.selector = text_of(spec, "of");
  condition.field = text_of(spec, "field");
  int given = 0;
  for (const auto& c : kComparisons) {
    if (!spec.contains(c.key)) continue;
    ++given;
    condition.comparison = c.comparison;
    condition.expected = spec.at(c.key);
  }
  if (given != 1)
    throw ScenarioError(
        "\"until\" takes exactly one of \"equals\", \"atLeast\", \"atMost\" and \"not\"");
  if (is_ordered(condition.comparison) &&
      (!condition.expected.is_number() || !std::isfinite(condition.expected.get<double>())))
    throw ScenarioError("\"until\": \"atLeast\" and \"atMost\" compare with a number, got " +
                        json_excerpt(condition.expected));
  return condition;
}

const char* wording_of(Comparison comparison) {
  for (const auto& c : kComparisons)
    if (c.comparison == comparison) return c.wording;
  return "";
}

// Whether `seen` meets the condition; a number read for an ordered comparison only.
bool holds(const Condition& condition, const Value& seen) {
  switch (condition.comparison) {
    case Comparison::kEquals:
      return seen == condition.expected;
    case Comparison::kNot:
      return seen != condition.expected;
    case Comparison::kAtLeast:
    case Comparison::kAtMost:
      break;
  }
  if (!seen.is_number())
    throw ScenarioError("'" + condition.selector + "' " + condition.field + " reads " +
                        json_excerpt(seen) + ", which is not a number to compare");
  const double value = seen.get<double>();
  const double bound = condition.expected.get<double>();
  return condition.comparison == Comparison::kAtLeast ? value >= bound : value <= bound;
}

std::string seconds_text(double seconds) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), seconds).ptr;  // shortest form
  return std::string(text, end);
}

void until_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"until", "within"});
  const Condition condition = condition_of(step);
  const double within = step_within_seconds(step);
  Engine& engine = context.engine();
  std::string last_seen;
  const bool reached = run_frames_until(context, within, [&] {
    std::optional<SelectorTarget> target;
    try {
      target = resolve_selector(engine, condition.selector);
    } catch (const ScenarioError& e) {
      last_seen = e.what();  // not there yet: a later frame may make it
      return false;
    }
    const Value seen = read_target_field(engine, *target, condition.selector, condition.field);
    last_seen = json_excerpt(seen);
    return holds(condition, seen);
  });
  if (reached) return;
  throw StepGoalNotReached("'" + condition.selector + "' " + condition.field + " did not " +
                           wording_of(condition.comparison) + " " +
                           json_excerpt(condition.expected) + " within " + seconds_text(within) +
                           " s of game time; last seen: " + last_seen);
}
GALLOWS_SCENARIO_STEP("until", until_step);

}  // namespace
}  // namespace gallows
