// The player's language in scenarios: the "lang" setting chooses it for the run, as if the
// system locale named it ({"lang": "de", "steps": [...]}; `--lang` on the command line wins
// over it), and each snapshot tells it under "language".
#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/packages/localization/language_code.h"
#include "platform/packages/localization/localization.h"

namespace gallows {
namespace {

void apply_lang(Engine& engine, const Value& value) {
  if (!value.is_string())
    throw ScenarioError("expected a language code such as \"de\" or \"en-US\", got " +
                        json_excerpt(value));
  const std::string code = value.get<std::string>();
  if (!localization::is_language_code(code))
    throw ScenarioError("\"" + code + "\" is not a language code (such as \"de\" or \"en-US\")");
  localization::set_scenario_language(engine, code);
}

Value language_section(Engine& engine) {
  return localization::localization_of(engine).language();
}

[[maybe_unused]] const bool registered = [] {
  register_scenario_setting("lang", apply_lang);
  register_snapshot_section("language", language_section);
  return true;
}();

}  // namespace
}  // namespace gallows
