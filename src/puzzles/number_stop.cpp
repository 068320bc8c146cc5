/*
 * Draws target digits, keeps the slot digits changing and judges each press. Every
 * Random_generator runs on its own timer, and StringCountMatcher stops one by disabling it and
 * then reads its Currentno. Matches add up in the shared string_matcheing counter, which update
 * compares with the number of target texts. The field a links one press to the next, deciding
 * whether a press freezes or restarts. Slot lists are matched by index, so their order has to
 * agree.
 */
#include "puzzles/number_stop.h"

#include "audio/effect_sounds.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "progress/formatting.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr int kDrawnTargets = 10;
// Equals the number of entries Orignal_String starts with, so a slot accepted by Stop has a target
// to compare with.
constexpr int kMostSlots = 11;
constexpr int kRestartNext = 1;
constexpr int kFreezeNext = 2;
const gallows::Color kRed{1, 0, 0, 1};
const gallows::Color kGreen{0, 1, 0, 1};

void show(const gallows::Ref<gallows::Text>& text, int digit) {
  text->text = game::format::plain_number(digit);
}

gallows::GameObject* done_mark(const gallows::Image& plate) {
  // The first child of a plate is its done mark; a plate without children has none and yields
  // null.
  const gallows::Transform& t = plate.transform();
  return t.child_count() > 0 ? &t.child(0).game_object() : nullptr;
}

}  // namespace

namespace game::puzzles {

int random_digit() {
  return gallows::engine().random().range(0, 6);
}

}  // namespace game::puzzles

void StringCountMatcher::begin() {
  Instance = this;
  Pattren_match::string_matcheing = 0;
  PlayOnStringCount = false;
  a = kFreezeNext;
  puzzle_tym_left = Puzzle_Tym;
  // The same digit goes to the target row and to Dumystrings, while Dumystrings2 below gets
  // unrelated digits that are not stored.
  for (int i = 0; i < kDrawnTargets; ++i) {
    Orignal_String[i] = game::puzzles::random_digit();
    show(Orignal_String_text[i], Orignal_String[i]);
    show(Dumystrings[i], Orignal_String[i]);
    gallows::log::info("{}", Orignal_String[i]);
  }
  for (int i = 0; i < kDrawnTargets; ++i) show(Dumystrings2[i], game::puzzles::random_digit());
}

void StringCountMatcher::on_enable() {
  begin();
  // Undoes what Stop did to the slots in an earlier round: locked buttons, coloured plates, shown
  // marks and halted generators. Random_Spawn_Text must be at least as long as Matching_Colour,
  // since both are read with the same index.
  for (int i = 0; i < Matching_Colour.size(); ++i) {
    gallows::Image& plate = *Matching_Colour[i];
    if (auto* button = plate.get_component<gallows::Button>()) button->interactable = true;
    plate.color = gallows::Color::white();
    if (gallows::GameObject* mark = done_mark(plate)) mark->set_active(false);
    game::puzzles::set_enabled_on<Random_generator>(&Random_Spawn_Text[i]->game_object(), true);
  }
}

void StringCountMatcher::update() {
  game::puzzles::run_countdown(puzzle_tym_left, PlayOnStringCount, Puzzle_tym_textDisplay);
  // The counter is a float but grows in steps of 1, so an exact comparison holds.
  if (Pattren_match::string_matcheing == static_cast<float>(Orignal_String_text.size())) {
    Complete_string_matcheing();
    // Solved is solved: the time running out in the same frame fails nothing.
    return;
  }
  if (puzzle_tym_left <= 0) {
    game::puzzles::report_failed();
    Pattren_match::string_matcheing = 0;
  }
}

void StringCountMatcher::Complete_string_matcheing() {
  game::puzzles::report_complete();
  Pattren_match::string_matcheing = 0;
}

void StringCountMatcher::Stop(int index) {
  // Button 1 is slot 0. An index of 0 or 12 is refused below before any list is read.
  const int s = index - 1;
  if (s < 0 || s >= kMostSlots || s >= Matching_Colour.size() || s >= Random_Spawn_Text.size()) {
    gallows::log::warn("StringCountMatcher on '{}': there is no slot {}", game_object().path(),
                       index);
    return;
  }
  gallows::Image& plate = *Matching_Colour[s];
  gallows::GameObject& digit = Random_Spawn_Text[s]->game_object();
  // This press only sets the pressed slot running again and judges nothing. The field a does not
  // record which slot turned red.
  if (a % 2 == 1) {
    gallows::log::info("PhelaClick");
    plate.color = gallows::Color::white();
    game::puzzles::set_enabled_on<Random_generator>(&digit, true);
    a = kFreezeNext;
    return;
  }
  // Halted before its digit is read, so the digit judged is the one that stays on show.
  game::puzzles::set_enabled_on<Random_generator>(&digit, false);
  Random_generator* generator = digit.get_component<Random_generator>();
  // Drawn digits run from 0 to 5, so -1 matches none of them and a missing generator counts as a
  // wrong press.
  const int frozen = generator ? generator->Currentno : -1;
  if (frozen != Orignal_String[s]) {
    plate.color = kRed;
    game::play_effect(&SoundManager::buzz_Wrong_Puzzel);
    a = kRestartNext;
    return;
  }
  plate.color = kGreen;
  game::play_effect(&SoundManager::buzz_Correct_Puzzel);
  Pattren_match::string_matcheing += 1;
  // A matched slot must not be pressed again, or it would add to the counter twice.
  if (auto* button = plate.get_component<gallows::Button>()) button->interactable = false;
  game::puzzles::set_enabled_on<gallows::Animation>(&plate.game_object(), false);
  if (gallows::GameObject* mark = done_mark(plate)) mark->set_active(true);
  gallows::log::info("{}", Pattren_match::string_matcheing);
  a = kFreezeNext;
}

int StringCountMatcher::slot_of(const gallows::Text& text) const {
  // Compares object addresses, not digits, since several slots can show the same digit.
  for (int i = 0; i < Random_Spawn_Text.size(); ++i)
    if (Random_Spawn_Text[i].get() == &text) return i;
  return -1;
}

void Random_generator::start() {
  // Zero makes the first update draw a digit at once instead of waiting a full Timer.
  timeleft = 0;
  shown_ = get_component<gallows::Text>();
}

void Random_generator::update() {
  timeleft -= gallows::game_time().delta_time;
  if (timeleft > 0) return;
  Currentno = game::puzzles::random_digit();
  if (shown_) shown_->text = game::format::plain_number(Currentno);
  // The overshoot is dropped rather than carried over. With 0.1 s frames, 0.75 s runs out on the
  // eighth frame, so digits change every 0.8 s.
  timeleft = Timer;
}

bool Random_generator::on_target() const {
  const StringCountMatcher* puzzle = StringCountMatcher::Instance.get();
  // Fetched here instead of using shown_, so the answer does not depend on start having run.
  const gallows::Text* text = get_component<gallows::Text>();
  if (!puzzle || !text) return false;
  const int slot = puzzle->slot_of(*text);
  return slot >= 0 && slot < puzzle->Orignal_String.size() &&
         puzzle->Orignal_String[slot] == Currentno;
}

void RegenrataeText::on_disable() {
  // Whatever state the object was in, it ends up active.
  Text->set_active(false);
  Text->set_active(true);
}
