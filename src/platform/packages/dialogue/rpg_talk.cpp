#include "platform/packages/dialogue/rpg_talk.h"

#include "platform/core/log.h"
#include "platform/data/action_binding.h"
#include "platform/data/type_builder.h"
#include "platform/packages/localization/language_code.h"
#include "platform/packages/localization/localization.h"

namespace gallows {

GALLOWS_REGISTER(RPGTalk) {
  type.field("conversation", &RPGTalk::conversation)
      .field("playOnEnable", &RPGTalk::playOnEnable)
      .field("speakerText", &RPGTalk::speakerText)
      .field("lineText", &RPGTalk::lineText)
      .field("nextButton", &RPGTalk::nextButton)
      .field("choiceButtons", &RPGTalk::choiceButtons)
      .field("panel", &RPGTalk::panel)
      .read_only("isPlaying", &RPGTalk::is_playing)
      .read_only("currentLine", &RPGTalk::current_line)
      .read_only("currentQuestion", &RPGTalk::current_question);
  type.action("NewTalk", &RPGTalk::NewTalk)
      .action("PlayNext", &RPGTalk::PlayNext)
      .action("ChooseAnswer", &RPGTalk::ChooseAnswer)
      .action("EndTalk", &RPGTalk::EndTalk);
}

namespace {

void set_text(const Ref<Text>& target, const std::string& text) {
  if (Text* t = target.get()) t->text = text;
}

void show_button(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->game_object().set_active(shown);
}

// The component and action are given by name, and must match the names registered above; renaming
// an action there means changing the callers of this function as well.
ActionBinding binding_to(GameObject& talk, const char* action, std::vector<Value> args) {
  ActionBinding binding;
  binding.target = &talk;
  binding.component = "RPGTalk";
  binding.action = action;
  binding.args = std::move(args);
  return binding;
}

}  // namespace

// The buttons start hidden; show() switches on those that the current line needs.
void RPGTalk::awake() {
  bind_unbound_buttons();
  hide_buttons();
}

// A button that already has a listener is left alone, so a scene can wire its own. It also means
// that binding twice would not add a second listener.
void RPGTalk::bind_unbound_buttons() {
  if (Button* next = nextButton.get(); next && next->on_click_listeners.empty())
    next->on_click_listeners.push_back(binding_to(game_object(), "PlayNext", {}));
  for (int i = 0; i < choiceButtons.size(); ++i) {
    Button* choice = choiceButtons[i].get();
    if (choice && choice->on_click_listeners.empty())
      choice->on_click_listeners.push_back(binding_to(game_object(), "ChooseAnswer", {i}));
  }
}

void RPGTalk::on_enable() {
  if (playOnEnable) NewTalk();
}

void RPGTalk::on_disable() {
  // The panel went away under the talk: it ends quietly, and starts afresh next time.
  if (!playing_) return;
  // OnEndTalk is not raised here and `line_` keeps its old value, which does no harm since
  // current_line() and shown_line() look at `playing_` first.
  playing_ = false;
  ++run_;
}

void RPGTalk::NewTalk() {
  const dialogue::Conversation* talk = conversation.get();
  if (!talk) {
    log::warn("RPGTalk on '{}': {}", game_object().path(),
              conversation.empty() ? "no conversation is set"
                                   : "the conversation '" + conversation.name() +
                                         "' cannot be played (see the error above)");
    return;
  }
  // A talk that is already running is restarted from the first line without raising OnEndTalk. The
  // new run number tells a ChooseAnswer still waiting on its listeners that its step is out of
  // date.
  playing_ = true;
  ++run_;
  show(0);
}

int RPGTalk::current_question() const {
  const dialogue::DialogueLine* line = shown_line();
  return line && line->is_question() ? line->question : -1;
}

const dialogue::DialogueLine* RPGTalk::shown_line() const {
  if (!playing_) return nullptr;
  const dialogue::Conversation* talk = conversation.get();
  if (!talk || line_ < 0 || line_ >= static_cast<int>(talk->lines.size())) return nullptr;
  return &talk->lines[static_cast<size_t>(line_)];
}

void RPGTalk::show(int line) {
  // Must be set before shown_line(), which reads it.
  line_ = line;
  const dialogue::DialogueLine* shown = shown_line();
  if (!shown) {
    EndTalk();
    return;
  }
  set_text(speakerText, in_player_language(shown->speaker));
  set_text(lineText, in_player_language(shown->text));
  if (shown->is_question()) {
    show_button(nextButton, false);
    show_choices(*shown);
  } else {
    for (const auto& button : choiceButtons) show_button(button, false);
    show_button(nextButton, true);
  }
}

// Choice i goes on button i. With 4 choices and 3 buttons a warning is logged and the last choice
// gets no button, though ChooseAnswer(3) would still accept it. An empty slot in the list is
// skipped but keeps its index.
void RPGTalk::show_choices(const dialogue::DialogueLine& line) {
  const int choices = static_cast<int>(line.choices.size());
  if (choices > choiceButtons.size())
    log::warn("RPGTalk on '{}': question {} of '{}' has {} choices but there are {} choice buttons",
              game_object().path(), line.question, conversation.name(), choices,
              choiceButtons.size());
  for (int i = 0; i < choiceButtons.size(); ++i) {
    Button* button = choiceButtons[i].get();
    if (!button) continue;
    const bool used = i < choices;
    button->game_object().set_active(used);
    if (!used) continue;
    if (Text* label = button->game_object().get_component_in_children<Text>(true))
      label->text = in_player_language(line.choices[static_cast<size_t>(i)].text);
  }
}

void RPGTalk::hide_buttons() {
  show_button(nextButton, false);
  for (const auto& button : choiceButtons) show_button(button, false);
}

// Ends the talk as well when the conversation can no longer be had.
void RPGTalk::go_to(int next) {
  const dialogue::Conversation* talk = conversation.get();
  const int target = talk ? talk->resolve(line_, next) : dialogue::kEndOfTalk;
  if (target == dialogue::kEndOfTalk) {
    EndTalk();
  } else {
    show(target);
  }
}

void RPGTalk::PlayNext() {
  const dialogue::DialogueLine* line = shown_line();
  if (!line) {
    log::warn("RPGTalk on '{}': PlayNext while no conversation runs", game_object().path());
    return;
  }
  // A question waits for a choice; a stray tap on the panel must not skip it.
  if (line->is_question()) return;
  go_to(line->next);
}

void RPGTalk::ChooseAnswer(int choice) {
  const dialogue::DialogueLine* line = shown_line();
  if (!line || !line->is_question()) {
    log::warn("RPGTalk on '{}': choice {} picked while no question is shown", game_object().path(),
              choice);
    return;
  }
  if (choice < 0 || choice >= static_cast<int>(line->choices.size())) {
    log::warn("RPGTalk on '{}': question {} has no choice {}", game_object().path(), line->question,
              choice);
    return;
  }
  // Copied out before the event, because a listener may change the conversation and `line` must
  // not be relied on afterwards.
  const int question = line->question;
  const int next = line->choices[static_cast<size_t>(choice)].next;
  const unsigned run = run_;
  const int at = line_;
  OnMadeChoice.raise(question, choice);
  // A listener may have ended or restarted the talk; then the pick has done its work.
  if (run != run_ || at != line_ || !playing_) return;
  go_to(next);
}

void RPGTalk::EndTalk() {
  if (!playing_) return;
  // Cleared before the event and before the panel goes off, so a listener sees no running talk, a
  // nested EndTalk returns at once, and an on_disable that follows from the panel finds nothing to
  // stop.
  playing_ = false;
  line_ = -1;
  ++run_;
  hide_buttons();
  OnEndTalk.raise();
  if (GameObject* p = panel.get()) p->set_active(false);
}

// Called as each line is shown, so a change of language takes effect from the next line. The text
// comes back unchanged when there is no localization or the player uses the source language.
std::string RPGTalk::in_player_language(const std::string& text) const {
  if (text.empty()) return text;
  localization::Localization* localization =
      game_object().engine().subsystem<localization::Localization>();
  if (!localization || localization::is_source_language(localization->language())) return text;
  return localization->translate(text, localization::kSourceLanguage, localization->language());
}

}  // namespace gallows
