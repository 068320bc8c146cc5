#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/assets.h"
#include "platform/packages/dialogue/conversation.h"
#include "platform/packages/dialogue/talk_event.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace gallows {

// Plays a conversation in the conversation panel: each line shows its speaker and text;
// a line without choices waits for the next button, a question shows one choice button
// per choice and waits for the player's pick, which is announced through OnMadeChoice
// with the question's number and the choice's index (0 for the first). Texts are shown in
// the player's language.
//
// Buttons without listeners of their own are bound when the talk is created: the next
// button to PlayNext, choice button i to ChooseAnswer(i). A choice button's label is the
// first Text on it or below it.
class RPGTalk : public Component {
 public:
  AssetRef<dialogue::Conversation> conversation;
  // Starts the conversation from its first line whenever the talk is enabled (so opening
  // the panel that carries it starts it).
  bool playOnEnable = true;
  Ref<Text> speakerText;
  Ref<Text> lineText;
  Ref<Button> nextButton;
  List<Ref<Button>> choiceButtons;
  // Switched off when the conversation ends (the panel); empty: left as it is.
  Ref<GameObject> panel;

  // (question number, choice index)
  dialogue::TalkEvent<int, int> OnMadeChoice{"OnMadeChoice"};
  dialogue::TalkEvent<> OnEndTalk{"OnEndTalk"};

  void awake() override;
  void on_enable() override;
  void on_disable() override;

  void NewTalk();
  void PlayNext();
  void ChooseAnswer(int choice);
  void EndTalk();

  bool is_playing() const { return playing_; }
  // The line shown, -1 while no conversation runs.
  int current_line() const { return playing_ ? line_ : -1; }
  // The number of the question shown, -1 when the line shown is not a question.
  int current_question() const;

 private:
  const dialogue::DialogueLine* shown_line() const;
  void show(int line);
  void go_to(int next);
  void show_choices(const dialogue::DialogueLine& line);
  void hide_buttons();
  void bind_unbound_buttons();
  std::string in_player_language(const std::string& text) const;

  bool playing_ = false;
  int line_ = -1;
  unsigned run_ = 0;  // bumped by every start and end, so a stale step cannot move a new talk
};

}  // namespace gallows
