// The player's language in whole runs of the game: the system locale, the scenario's
// "lang" setting, and what the conversation panel then shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/process.h"
#include "platform/data/value.h"

namespace gallows::testing {
namespace {

using app_test::run_gallows;
using app_test::TempDir;

// Sets an environment variable for the processes started meanwhile.
class ScopedEnv {
 public:
  // The old value is copied into a string, because the pointer getenv returns may stop being valid
  // once setenv or unsetenv runs. A null value removes the variable for the lifetime of the
  // object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // A variable that was unset before is unset again here, which is not the same as leaving it
    // set to an empty text.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class LanguageRunTest : public ::testing::Test {
 protected:
  // Opens the talk fixture and snapshots the conversation panel's texts.
  app_test::Finished run(const std::optional<std::string>& lang) {
    // The order of the two "get" entries fixes the order of "values" in the snapshot: speaker
    // first, then line.
    Value scenario = {
        {"steps",
         Value::array(
             {{{"open", std::string(GALLOWS_SOURCE_DIR) +
                            "/tests/packages/localization/fixtures/LanguageTalk.json"}},
              {{"snapshot", "talk"},
               {"get", Value::array({{{"of", "Canvas/Panel/Speaker:Text"}, {"field", "text"}},
                                     {{"of", "Canvas/Panel/Line:Text"}, {"field", "text"}}})}}})}};
    // Without a value the key is left out altogether, and the run has to find its language
    // elsewhere.
    if (lang) scenario["lang"] = *lang;
    const auto file = dir / "scenario.json";
    // The temporary stream is closed at the end of this statement, so the scenario is fully on
    // disk before the game starts reading it.
    std::ofstream(file) << scenario.dump();
    return run_gallows({"--scenario", file.string(), "--data-dir", (dir / "data").string()},
                       dir.path());
  }

  static Value snapshot_of(const app_test::Finished& finished) {
    return Value::parse(finished.out).at("snapshots").at(0);
  }

  TempDir dir;
};

TEST_F(LanguageRunTest, TheScenarioChoosesTheLanguageOfTheTalk) {
  // Pins the locale, so that the case without a setting expects "en" on a machine of whatever
  // language.
  ScopedEnv locale("LC_ALL", "C");
  const struct {
    std::optional<std::string> lang;
    const char* language;
    const char* speaker;
    const char* line;
  } cases[] = {
      {std::nullopt, "en", "Prisoner", "Psst! Over here, behind the fence."},
      {"de", "de", "Gefangener", "Pst! Hier drüben, hinter dem Zaun."},
      {"es-mx", "es-MX", "Prisionero", "¡Psst! Aquí, detrás de la valla."},
      {"en-US", "en-US", "Prisoner", "Psst! Over here, behind the fence."},
  };
  // The reported code is normalised: "es-mx" comes back as "es-MX", and the panel still shows the
  // Spanish texts.
  for (const auto& c : cases) {
    const auto finished = run(c.lang);
    ASSERT_EQ(finished.status, 0) << finished.err;
    const Value snapshot = snapshot_of(finished);
    EXPECT_EQ(snapshot.at("language"), c.language);
    EXPECT_EQ(snapshot.at("values"), Value::array({c.speaker, c.line}));
  }
}

TEST_F(LanguageRunTest, WithoutASettingTheSystemLocaleDecides) {
  // LC_ALL takes precedence over LC_MESSAGES, so it has to be absent for the next line to have an
  // effect.
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
  const auto finished = run(std::nullopt);
  ASSERT_EQ(finished.status, 0) << finished.err;
  const Value snapshot = snapshot_of(finished);
  // The encoding is dropped and the underscore becomes a hyphen: "de_DE.UTF-8" gives "de-DE".
  EXPECT_EQ(snapshot.at("language"), "de-DE");
  EXPECT_EQ(snapshot.at("values").at(0), "Gefangener");
}

TEST_F(LanguageRunTest, ASettingThatIsNoLanguageCodeIsABadScenario) {
  for (const char* bad : {"../i18n/de", "", "deutsch!"}) {
    const auto finished = run(std::string(bad));
    // A bad setting ends the run with status 2 and a message naming the key, rather than falling
    // back to another language.
    EXPECT_EQ(finished.status, 2) << bad;
    EXPECT_NE(finished.err.find("\"lang\": "), std::string::npos) << finished.err;
    EXPECT_NE(finished.err.find("is not a language code"), std::string::npos) << finished.err;
  }
}

}  // namespace
}  // namespace gallows::testing
