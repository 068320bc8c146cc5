#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The number-stop puzzle: a row of target digits and, under them, slots whose digits keep
// changing at random. Pressing a slot's button freezes its digit: the target digit turns
// the slot green and done; any other turns it red, and the next press restarts a slot.
// Every target matched completes the puzzle; it keeps its own countdown.
//
// StringCountMatcher  on the puzzle root: draws the targets, judges the presses, counts down
// Random_generator    on each slot's running digit: a new digit every 0.75 s
// RegenrataeText      switches a target object off and on again when it is disabled

class StringCountMatcher : public gallows::Component {
 public:
  static inline gallows::Ref<StringCountMatcher> Instance;
  gallows::List<gallows::Ref<gallows::Text>> Random_Spawn_Text;
  gallows::List<gallows::Ref<gallows::Text>> Orignal_String_text;
  gallows::List<gallows::Ref<gallows::Image>> Matching_Colour;
  gallows::List<gallows::Ref<gallows::Text>> Dumystrings;
  gallows::List<gallows::Ref<gallows::Text>> Dumystrings2;
  gallows::List<int> Orignal_String{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int a = 2;  // 2: the next press freezes a slot; 1: it restarts one
  float Puzzle_Tym = 0;
  float puzzle_tym_left = 0;
  gallows::Ref<gallows::Text> Puzzle_tym_textDisplay;
  bool PlayOnStringCount = false;  // paused

  void on_enable() override;
  void start() override { begin(); }
  void update() override;

  // The button of slot `index`, counted from 1.
  void Stop(int index);
  void Complete_string_matcheing();

  // The slot (from 0) whose running digit is `text`, or -1.
  int slot_of(const gallows::Text& text) const;

 private:
  void begin();
};

class Random_generator : public gallows::Component {
 public:
  float Timer = 0.75f;
  float timeleft = 0;
  int Currentno = 0;

  void start() override;
  void update() override;

  // For tools: whether the digit shown now is the target of its slot in the open puzzle.
  bool on_target() const;

 private:
  gallows::Ref<gallows::Text> shown_;  // the text on this object, found at start
};

class RegenrataeText : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Text;

  void on_disable() override;
};

namespace game::puzzles {
// A digit of the number stop: 0 to 5.
int random_digit();
}  // namespace game::puzzles
