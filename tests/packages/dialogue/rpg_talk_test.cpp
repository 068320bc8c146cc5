/*
 * Plays a short scripted talk through RPGTalk and watches what the player would see and what
 * listeners are told. The fixture registers the conversation as an asset, and build() wires a
 * closed panel with texts, buttons and a ChoiceLog. A case then opens the panel, which starts the
 * talk, and moves it on by pressing buttons or calling the component. The last case leaves the
 * engine aside and reads the conversations shipped in the assets folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/data/assets.h"
#include "platform/packages/dialogue/conversation.h"
#include "platform/packages/dialogue/rpg_talk.h"
#include "platform/packages/localization/dictionary.h"
#include "platform/packages/localization/localization.h"
#include "platform/render/asset_reader.h"

namespace gallows::testing {
namespace {

using dialogue::Conversation;

// What a listener heard, in order.
class ChoiceLog : public Component {
 public:
  // Pairs of question number and choice index, as OnMadeChoice passes them.
  std::vector<std::pair<int, int>> choices;
  int ends = 0;
};

// The question is number 4 but sits at line index 1, so a mix-up of the two shows in the results.
// "cook" needs its explicit "end", or the talk would run on into "nobody"; "nobody" is last and
// ends without one.
constexpr const char* kTalk = R"({"lines": [
  {"speaker": "Guard", "text": "Halt!"},
  {"speaker": "Guard", "text": "Who goes there?", "question": 4, "choices": [
     {"text": "A cook.", "next": "cook"}, {"text": "Nobody.", "next": "nobody"},
     {"text": "Your captain.", "next": "end"}, {"text": "Run!", "next": "end"}]},
  {"id": "cook", "speaker": "Guard", "text": "Then cook.", "next": "end"},
  {"id": "nobody", "speaker": "Guard", "text": "Nobody?"}]})";

class RPGTalkTest : public EngineTest {
 protected:
  RPGTalkTest() {
    auto conversation =
        Conversation::from_json(AssetDocument::parse(kTalk, "RPGTalkTestTalk.json").root());
    // AssetRef finds the conversation by this name, so it has to match the one given in build().
    conversation->name = "RPGTalkTestTalk";
    AssetLibrary::instance().add(Conversation::kAssetKind, conversation);
    // The machine's locale must not change what these cases read.
    localization::localization_of(engine).set_language("en");
  }

  // The conversation panel, switched off, with four choice buttons.
  RPGTalk& build(int choice_buttons = 4) {
    panel = engine.create_object("ConversationPanel");
    // The panel is closed before the component is added, because opening it starts the talk and
    // the fields below must be set by then.
    panel->set_active(false);
    talk = panel->add_component<RPGTalk>();
    talk->conversation = AssetRef<Conversation>("RPGTalkTestTalk");
    talk->panel = panel;
    talk->speakerText = text("Speaker", panel);
    talk->lineText = text("Line", panel);
    talk->nextButton = button("Next", panel);
    for (int i = 0; i < choice_buttons; ++i)
      talk->choiceButtons.push_back(button("Choice" + std::to_string(i), panel));
    // The log lives on an object of its own, outside the panel, so closing or destroying the panel
    // does not take it along.
    listener = engine.create_object("Listener")->add_component<ChoiceLog>();
    talk->OnMadeChoice.add_listener(*listener, [this](int question, int choice) {
      listener->choices.emplace_back(question, choice);
    });
    talk->OnEndTalk.add_listener(*listener, [this] { ++listener->ends; });
    return *talk;
  }

  Text* text(const std::string& name, GameObject* parent) {
    return engine.create_object(name, &parent->transform())->add_component<Text>();
  }
  Button* button(const std::string& name, GameObject* parent) {
    GameObject* o = engine.create_object(name, &parent->transform());
    // The caption sits on a child object, which is where label() looks for it.
    text("Label", o);
    return o->add_component<Button>();
  }
  std::string label(int choice) const {
    return talk->choiceButtons[choice]->game_object().get_component_in_children<Text>(true)->text;
  }
  // Reads the button's own switch, not whether the panel around it is open.
  bool shown(int choice) const { return talk->choiceButtons[choice]->game_object().active_self(); }
  bool next_shown() const { return talk->nextButton->game_object().active_self(); }
  void press_choice(int choice) { talk->choiceButtons[choice]->press(); }
  void press_next() { talk->nextButton->press(); }

  GameObject* panel = nullptr;
  RPGTalk* talk = nullptr;
  ChoiceLog* listener = nullptr;
};

TEST_F(RPGTalkTest, OpeningThePanelPlaysTheTalkThroughItsChoices) {
  build();
  EXPECT_FALSE(talk->is_playing());
  panel->set_active(true);
  ASSERT_TRUE(talk->is_playing());
  EXPECT_EQ(talk->speakerText->text, "Guard");
  EXPECT_EQ(talk->lineText->text, "Halt!");
  EXPECT_TRUE(next_shown());
  EXPECT_FALSE(shown(0));

  press_next();
  EXPECT_EQ(talk->lineText->text, "Who goes there?");
  EXPECT_EQ(talk->current_question(), 4);
  EXPECT_FALSE(next_shown());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown(i)) << i;
  EXPECT_EQ(label(0), "A cook.");
  EXPECT_EQ(label(3), "Run!");

  press_choice(0);
  // Question number 4 and choice index 0, not the line index.
  EXPECT_EQ(listener->choices, (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_EQ(talk->lineText->text, "Then cook.");
  EXPECT_TRUE(next_shown());
  EXPECT_FALSE(shown(0));

  press_next();
  EXPECT_FALSE(talk->is_playing());
  EXPECT_EQ(listener->ends, 1);
  EXPECT_FALSE(panel->active_self());
}

TEST_F(RPGTalkTest, TheChoiceEventCarriesTheChoiceNumberAndTheTalkFollowsIt) {
  // Choice 1 jumps to the "nobody" line, which needs one more press to finish. Choices 2 and 3
  // point to "end", so the talk is over as soon as they are picked.
  const struct {
    int choice;
    const char* line_after;  // nullptr: the talk has ended
  } cases[] = {{1, "Nobody?"}, {2, nullptr}, {3, nullptr}};
  for (const auto& c : cases) {
    build();
    panel->set_active(true);
    press_next();
    press_choice(c.choice);
    EXPECT_EQ(listener->choices, (std::vector<std::pair<int, int>>{{4, c.choice}}));
    if (c.line_after) {
      EXPECT_EQ(talk->lineText->text, c.line_after);
      press_next();  // "Nobody?" is the last line
    }
    EXPECT_FALSE(talk->is_playing()) << c.choice;
    EXPECT_FALSE(panel->active_self());
    // build() makes new objects on each pass and overwrites the fixture's pointers, so the old
    // panel and listener are removed first and a frame is run before the next pass.
    engine.destroy(panel);
    engine.destroy(&listener->game_object());
    frames(1);
  }
}

TEST_F(RPGTalkTest, AQuestionWaitsForAValidChoice) {
  build();
  panel->set_active(true);
  press_next();
  press_next();  // a stray tap on "next" must not skip the question
  EXPECT_EQ(talk->current_question(), 4);
  // The question has four choices, 0 to 3, so 4 is just past the end and -1 just before the start.
  // Both are refused with a warning, and the question stays open.
  talk->ChooseAnswer(4);
  talk->ChooseAnswer(-1);
  EXPECT_TRUE(listener->choices.empty());
  EXPECT_EQ(logged(LogLevel::kWarning, "has no choice"), 2);
  EXPECT_EQ(talk->current_question(), 4);
}

TEST_F(RPGTalkTest, AChoiceWithNoQuestionShownIsIgnored) {
  build();
  talk->ChooseAnswer(0);  // not playing
  panel->set_active(true);
  talk->ChooseAnswer(0);  // a plain line is shown
  EXPECT_TRUE(listener->choices.empty());
  EXPECT_EQ(talk->lineText->text, "Halt!");
  // One warning for the closed panel and one for the plain line: both refusals use the same
  // wording.
  EXPECT_EQ(logged(LogLevel::kWarning, "while no question is shown"), 2);
}

TEST_F(RPGTalkTest, ListenersThatFailOrAreGoneDoNotStopTheOthers) {
  build();
  auto* failing = engine.create_object("Failing")->add_component<ChoiceLog>();
  // Added after the recording listener and before the one that goes away. The exception is
  // expected to end up in the error log while the talk still moves on to its next line.
  talk->OnMadeChoice.add_listener(*failing, [](int, int) { throw std::runtime_error("boom"); });
  auto* gone = engine.create_object("Gone")->add_component<ChoiceLog>();
  talk->OnMadeChoice.add_listener(*gone,
                                  [gone](int q, int c) { gone->choices.emplace_back(q, c); });
  // The callback holds a plain pointer to this component, so it must not run once the owner is
  // destroyed.
  engine.destroy(&gone->game_object());
  frames(1);

  panel->set_active(true);
  press_next();
  press_choice(1);
  EXPECT_EQ(listener->choices.size(), 1u);
  EXPECT_EQ(logged(LogLevel::kError, "boom"), 1);
  EXPECT_EQ(talk->lineText->text, "Nobody?");
  // The recording and the throwing listener remain; a throw does not unsubscribe, while a
  // destroyed owner does.
  EXPECT_EQ(talk->OnMadeChoice.listener_count(), 2u);
}

TEST_F(RPGTalkTest, AListenerMayEndOrRestartTheTalk) {
  build();
  // Runs inside the choice event, before the talk has followed the pick, so both calls change the
  // talk's state under the code that is raising the event.
  talk->OnMadeChoice.add_listener(*listener, [this](int, int choice) {
    if (choice == 0) talk->EndTalk();
    if (choice == 1) talk->NewTalk();
  });
  panel->set_active(true);
  press_next();
  press_choice(0);
  EXPECT_FALSE(talk->is_playing());
  EXPECT_FALSE(panel->active_self());

  panel->set_active(true);
  press_next();
  press_choice(1);
  // Restarted at the first line; the old pick does not move the new talk on.
  EXPECT_TRUE(talk->is_playing());
  EXPECT_EQ(talk->current_line(), 0);
  EXPECT_EQ(talk->lineText->text, "Halt!");
}

TEST_F(RPGTalkTest, ClosingThePanelStopsTheTalkAndOpeningItStartsAfresh) {
  build();
  panel->set_active(true);
  press_next();
  panel->set_active(false);
  EXPECT_FALSE(talk->is_playing());
  // Closing the panel by hand is not an ending: OnEndTalk fires when the talk runs out, not when
  // it is cut short.
  EXPECT_EQ(listener->ends, 0);
  panel->set_active(true);
  EXPECT_EQ(talk->current_line(), 0);
  EXPECT_EQ(talk->lineText->text, "Halt!");
}

TEST_F(RPGTalkTest, ButtonsBoundInTheSceneKeepTheirListeners) {
  // Built by hand because one button must carry its own binding before the panel opens. The texts
  // and the next button are left unset, so opening has to cope without them.
  panel = engine.create_object("ConversationPanel");
  panel->set_active(false);
  talk = panel->add_component<RPGTalk>();
  talk->conversation = AssetRef<Conversation>("RPGTalkTestTalk");
  Button* own = button("Choice0", panel);
  ActionBinding binding;
  binding.target = panel;
  binding.component = "RPGTalk";
  binding.action = "ChooseAnswer";
  // The button is first in the list and would get 0 by default, so a 3 that survives proves the
  // scene's binding was kept.
  binding.args = {3};
  own->on_click_listeners.push_back(binding);
  talk->choiceButtons.push_back(own);
  Button* bare = button("Choice1", panel);
  talk->choiceButtons.push_back(bare);
  panel->set_active(true);
  ASSERT_EQ(own->on_click_listeners.size(), 1);
  EXPECT_EQ(own->on_click_listeners[0].args, std::vector<Value>{3});
  // A button without a listener is given one that calls ChooseAnswer with its position in the
  // list, here 1.
  ASSERT_EQ(bare->on_click_listeners.size(), 1);
  EXPECT_EQ(bare->on_click_listeners[0].action, "ChooseAnswer");
  EXPECT_EQ(bare->on_click_listeners[0].args, std::vector<Value>{1});
}

TEST_F(RPGTalkTest, TooFewChoiceButtonsAreReported) {
  build(2);
  panel->set_active(true);
  press_next();
  // The choices that do have a button are still offered.
  EXPECT_EQ(logged(LogLevel::kWarning, "has 4 choices but there are 2 choice buttons"), 1);
  EXPECT_TRUE(shown(0));
  EXPECT_TRUE(shown(1));
}

TEST_F(RPGTalkTest, ATalkWithoutAPlayableConversationSaysSoAndShowsNothing) {
  build();
  talk->conversation = AssetRef<Conversation>();
  panel->set_active(true);
  EXPECT_FALSE(talk->is_playing());
  EXPECT_FALSE(next_shown());
  EXPECT_EQ(logged(LogLevel::kWarning, "no conversation is set"), 1);
  // With nothing running, a direct call is refused with a warning of its own.
  talk->PlayNext();
  EXPECT_EQ(logged(LogLevel::kWarning, "PlayNext while no conversation runs"), 1);
}

TEST_F(RPGTalkTest, LinesAndChoicesAreShownInThePlayersLanguage) {
  auto dictionary = std::make_shared<localization::Dictionary>();
  dictionary->name = "qt";
  dictionary->add("Halt!", "QT halt");
  dictionary->add("Who goes there?", "QT who");
  dictionary->add("A cook.", "QT cook");
  // Registered before the language is switched, so that "qt" has a dictionary to read from. Only
  // three texts are translated, which leaves the speaker and the other choices to show the
  // fallback.
  AssetLibrary::instance().add(localization::Dictionary::kAssetKind, dictionary);
  localization::localization_of(engine).set_language("qt");
  build();
  panel->set_active(true);
  EXPECT_EQ(talk->lineText->text, "QT halt");
  EXPECT_EQ(talk->speakerText->text, "Guard");  // no entry: as written
  press_next();
  EXPECT_EQ(talk->lineText->text, "QT who");
  EXPECT_EQ(label(0), "QT cook");
  EXPECT_EQ(label(1), "Nobody.");
  press_choice(0);
  // Listeners get numbers and not texts, so the language makes no difference to them.
  EXPECT_EQ(listener->choices, (std::vector<std::pair<int, int>>{{4, 0}}));
}

// Every conversation the game ships reads; the day-1 yard talk offers a fourth choice.
TEST(ShippedConversations, AllReadAndTheYardTalkHasAFourChoiceQuestion) {
  std::filesystem::path assets = std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
  // A variable that is set but empty is ignored, and the source tree's assets are used.
  if (const char* env = std::getenv("GALLOWS_ASSETS"); env && *env) assets = env;
  // Stays 0 if the yard talk is absent or unreadable, so the last check fails in that case too.
  int widest_yard_question = 0;
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assets / Conversation::kAssetKind)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    std::shared_ptr<Conversation> talk;
    try {
      talk = Conversation::from_json(
          AssetDocument::open(assets, Conversation::kAssetKind, name).root());
    } catch (const AssetFormatError& e) {
      // Records the failure and goes on, so one run reports each broken file instead of stopping
      // at the first.
      ADD_FAILURE() << e.what();
      continue;
    }
    ++read;
    if (name != "Day1YardTalk") continue;
    for (const auto& line : talk->lines)
      widest_yard_question = std::max(widest_yard_question, static_cast<int>(line.choices.size()));
  }
  // An empty folder would otherwise pass the reading part without having read anything.
  EXPECT_GE(read, 1);
  EXPECT_EQ(widest_yard_question, 4);
}

}  // namespace
}  // namespace gallows::testing
