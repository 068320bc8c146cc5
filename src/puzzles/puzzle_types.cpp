// The puzzle components as scene files and the level manager's tables name them.
#include "platform/data/type_builder.h"
#include "puzzles/circle_dodge.h"
#include "puzzles/final_word.h"
#include "puzzles/number_stop.h"
#include "puzzles/pin_forward.h"
#include "puzzles/puzzle_frames.h"
#include "puzzles/rings.h"
#include "puzzles/screen_fit.h"
#include "puzzles/sketch_it.h"
#include "puzzles/token_controls.h"
#include "puzzles/wire_pieces.h"

// The quoted strings are the names that data uses, and the member pointers tie them to the C++
// side. A member can be renamed as long as its string stays the same; changing a string cuts off
// the data that still uses the old one.
GALLOWS_REGISTER(Puzzle_CompleteCheck) {
  using T = Puzzle_CompleteCheck;
  // The member instance is static, so &T::instance is an ordinary pointer, unlike the pointers to
  // members in the rest of this chain. Its value belongs to the class and not to one frame.
  type.field("instance", &T::instance)
      .field("totalMatchedPatterens", &T::totalMatchedPatterens)
      .field("Puzzle_Tym", &T::Puzzle_Tym)
      .field("puzzle_tym_left", &T::puzzle_tym_left)
      .field("Puzzle_tym_textDisplay", &T::Puzzle_tym_textDisplay)
      .field("Bots", &T::Bots)
      .field("PlayOn", &T::PlayOn)
      .field("Tutorial", &T::Tutorial)
      .field("MainCamera", &T::MainCamera)
      .field("MainRings", &T::MainRings);
  // Methods go in through action instead of field. The private begin and reset_pieces have no
  // entry, so they are not reachable by these names.
  type.action("Complete_twister_count", &T::Complete_twister_count)
      .action("Complete_Twist_of_hollow", &T::Complete_Twist_of_hollow)
      .action("Complete_pathLength", &T::Complete_pathLength);
}

GALLOWS_REGISTER(clockPuzzelCheck) {
  using T = clockPuzzelCheck;
  // The static is spelled Instance here but instance in Puzzle_CompleteCheck, so a name copied
  // from one frame's data does not fit the other's.
  type.field("Instance", &T::Instance)
      .field("totalMatchedPatterens", &T::totalMatchedPatterens)
      .field("Puzzle_Tym", &T::Puzzle_Tym)
      .field("puzzle_tym_left", &T::puzzle_tym_left)
      .field("Puzzle_tym_textDisplay", &T::Puzzle_tym_textDisplay)
      .field("Bots", &T::Bots)
      .field("PlayOn", &T::PlayOn);
  // Two of these names differ from the pattern frame's only by a final 2, and the third has skull_
  // in it, so the two sets of actions cannot be swapped.
  type.action("Complete_skull_twister_count", &T::Complete_skull_twister_count)
      .action("Complete_Twist_of_hollow2", &T::Complete_Twist_of_hollow2)
      .action("Complete_pathLength2", &T::Complete_pathLength2);
}

GALLOWS_REGISTER(Level_Check) {
  using T = Level_Check;
  // The pause flag is called PlayLevelCheck here, where the other two frames use PlayOn; in this
  // class too, true means paused. The class has no completion methods, so no action is registered.
  type.field("Instance", &T::Instance)
      .field("Puzzle_Tym", &T::Puzzle_Tym)
      .field("puzzle_tym_left", &T::puzzle_tym_left)
      .field("Puzzle_tym_textDisplay", &T::Puzzle_tym_textDisplay)
      .field("Player", &T::Player)
      .field("Tutorial", &T::Tutorial)
      .field("MainCamera", &T::MainCamera)
      .field("PlayLevelCheck", &T::PlayLevelCheck);
}

GALLOWS_REGISTER(Rotator) {
  using T = Rotator;
  // Rotator::begin overwrites a, reclick and spin_again each time it runs, so values stored for
  // them do not last past enabling. The settings x, speed and Reverse are left alone by it. The
  // private controller_match_ has no entry, so a match made from the controller cannot be set or
  // read through these names.
  type.field("x", &T::x)
      .field("speed", &T::speed)
      .field("a", &T::a)
      .field("reclick", &T::reclick)
      .field("spin_again", &T::spin_again)
      .field("circle", &T::circle)
      .field("Reverse", &T::Reverse)
      .field("CompleteImage", &T::CompleteImage)
      .field("Handel", &T::Handel);
  // This is the controller's way into the ring. A touch arrives through on_pointer_down instead,
  // which is an engine callback and needs no action name.
  type.action("Stopit", &T::Stopit);
}

GALLOWS_REGISTER(Circle_rorator) {
  using T = Circle_rorator;
  // Circle_rorator::begin recomputes _centre from Circle and resets entered and Working, so stored
  // values for those three do not survive it. The angle does survive, which lets a scene choose
  // where on the orbit a piece starts. With DrawLineOnScreen set, targets needs at least two
  // entries, because the line reads indexes 0 and 1.
  type.field("Circle", &T::Circle)
      .field("Working", &T::Working)
      .field("RotateSpeed", &T::RotateSpeed)
      .field("Radius", &T::Radius)
      .field("_centre", &T::_centre)
      .field("_angle", &T::_angle)
      .field("entered", &T::entered)
      .field("targets", &T::targets)
      .field("l", &T::l)
      .field("DrawLineOnScreen", &T::DrawLineOnScreen);
}

GALLOWS_REGISTER(parentcheck) {
  // parentcheck::start replaces this reference with the parent's piece, so a value from a scene
  // file is lost at start.
  type.field("ParentRotator", &parentcheck::ParentRotator);
}

GALLOWS_REGISTER(RoundCompleteCheck) {
  using T = RoundCompleteCheck;
  // CurrentObject and Done are set again in RoundCompleteCheck::start, so only NextRound and
  // ThisRound are true settings. NextRound may stay empty, as it does for a last ring.
  type.field("NextRound", &T::NextRound)
      .field("ThisRound", &T::ThisRound)
      .field("CurrentObject", &T::CurrentObject)
      .field("Done", &T::Done);
}

GALLOWS_REGISTER(Rotation) {
  using T = Rotation;
  // Rotation::start sets spin_again to true, so storing false does not keep a spinner still from
  // the beginning; a speed of 0 does.
  type.field("x", &T::x)
      .field("speed", &T::speed)
      .field("spin_again", &T::spin_again)
      .field("Reverse", &T::Reverse);
}

GALLOWS_REGISTER(Pointer_stop) {
  using T = Pointer_stop;
  // The name onTarget is backed by on_target and is read only, so data can look at the result but
  // cannot assign it. The other entries are plain fields.
  type.field("MatchValue", &T::MatchValue)
      .field("abcvre", &T::abcvre)
      .field("a", &T::a)
      .field("matched", &T::matched)
      .field("reclick", &T::reclick)
      .field("errorrate", &T::errorrate)
      .field("m_SpriteRenderer", &T::m_SpriteRenderer)
      .field("MatchNumber", &T::MatchNumber)
      .field("StopingPoint", &T::StopingPoint)
      .field("StopingY", &T::StopingY)
      .read_only("onTarget", &T::on_target);
}

GALLOWS_REGISTER(Puzzle_circle_behaviour) {
  using T = Puzzle_circle_behaviour;
  type.field("pointA", &T::pointA)
      .field("pointB", &T::pointB)
      .field("YaxiesValue", &T::YaxiesValue)
      .field("isreached", &T::isreached)
      .field("speed", &T::speed)
      .field("pointAPosition", &T::pointAPosition)
      .field("pointBPosition", &T::pointBPosition);
}

GALLOWS_REGISTER(Player_lerping) {
  using T = Player_lerping;
  // Positions must be listed in track order, since forward and backward moves go by index.
  // StartingTransform and curPositionId are rewritten by Player_lerping::begin, while indexe keeps
  // its stored value; MOveforward does nothing while indexe is greater than the number of
  // stations.
  type.field("Positions", &T::Positions)
      .field("StartingTransform", &T::StartingTransform)
      .field("indexe", &T::indexe)
      .field("curPositionId", &T::curPositionId);
  // Calling Complete_circlebots by name reports completion at once, without looking at
  // curPositionId. Contact with the goal goes through the same method.
  type.action("MOveup", &T::MOveup)
      .action("MOvedown", &T::MOvedown)
      .action("MOveforward", &T::MOveforward)
      .action("Complete_circlebots", &T::Complete_circlebots);
}

GALLOWS_REGISTER(collisionCheck) {
  // Only contacts with objects that carry the hazard tag change this flag; others leave it as it
  // was.
  type.field("entered", &collisionCheck::entered);
}

GALLOWS_REGISTER(Swipeit) {
  using T = Swipeit;
  type.field("minSwipeDistY", &T::minSwipeDistY)
      .field("minSwipeDistX", &T::minSwipeDistX)
      .field("player", &T::player)
      .field("startPos", &T::startPos);
}

GALLOWS_REGISTER(swipe) {
  using T = swipe;
  // Five pairs of names, such as swipeleft and SwipeLeft, differ only in letter case: the
  // lower-case one is a field and the capitalised one is read only. Lookups therefore have to
  // respect case, and data must use the exact spelling.
  type.field("tap", &T::tap)
      .field("swipeleft", &T::swipeleft)
      .field("swiperight", &T::swiperight)
      .field("swipeup", &T::swipeup)
      .field("swipedown", &T::swipedown)
      .field("starttouch", &T::starttouch)
      .field("swipedelta", &T::swipedelta)
      .field("isdragging", &T::isdragging)
      .read_only("SwipeDelta", &T::SwipeDelta)
      .read_only("SwipeLeft", &T::SwipeLeft)
      .read_only("SwipeRight", &T::SwipeRight)
      .read_only("SwipeUp", &T::SwipeUp)
      .read_only("SwipeDown", &T::SwipeDown);
  type.action("Reset", &T::Reset);
}

GALLOWS_REGISTER(Puzzle_Player_Behaviour) {
  type.field("swipecontrols", &Puzzle_Player_Behaviour::swipecontrols)
      .field("player", &Puzzle_Player_Behaviour::player);
}

GALLOWS_REGISTER(PlayerMove) {
  type.field("directionX", &PlayerMove::directionX).field("rb", &PlayerMove::rb);
}

GALLOWS_REGISTER(player_throw) {
  using T = player_throw;
  type.field("startMarker", &T::startMarker)
      .field("endMarker", &T::endMarker)
      .field("speed", &T::speed)
      .field("startTime", &T::startTime)
      .field("journeyLength", &T::journeyLength)
      .field("throwP", &T::throwP)
      .field("complete", &T::complete);
}

GALLOWS_REGISTER(StringCountMatcher) {
  using T = StringCountMatcher;
  type.field("Instance", &T::Instance)
      .field("Random_Spawn_Text", &T::Random_Spawn_Text)
      .field("Orignal_String_text", &T::Orignal_String_text)
      .field("Matching_Colour", &T::Matching_Colour)
      .field("Dumystrings", &T::Dumystrings)
      .field("Dumystrings2", &T::Dumystrings2)
      .field("Orignal_String", &T::Orignal_String)
      .field("a", &T::a)
      .field("Puzzle_Tym", &T::Puzzle_Tym)
      .field("puzzle_tym_left", &T::puzzle_tym_left)
      .field("Puzzle_tym_textDisplay", &T::Puzzle_tym_textDisplay)
      .field("PlayOnStringCount", &T::PlayOnStringCount);
  type.action("Stop", &T::Stop).action("Complete_string_matcheing", &T::Complete_string_matcheing);
}

GALLOWS_REGISTER(Random_generator) {
  using T = Random_generator;
  // As in Pointer_stop, onTarget is read only and stands for on_target, so the two classes offer
  // the same name to whatever reads it.
  type.field("Timer", &T::Timer)
      .field("timeleft", &T::timeleft)
      .field("Currentno", &T::Currentno)
      .read_only("onTarget", &T::on_target);
}

GALLOWS_REGISTER(RegenrataeText) {
  type.field("Text", &RegenrataeText::Text);
}

GALLOWS_REGISTER(FinalPuzzelManager) {
  using T = FinalPuzzelManager;
  type.field("TextToEnter", &T::TextToEnter)
      .field("Counter", &T::Counter)
      .field("TriesLeft", &T::TriesLeft)
      .field("OrignalString", &T::OrignalString)
      .field("EnteredString", &T::EnteredString)
      .field("TriesLeftText", &T::TriesLeftText);
  // The spellings in these strings are part of the names. Correcting one here means correcting the
  // data that calls it as well.
  type.action("AlphabetEntered", &T::AlphabetEntered)
      .action("Matchstring", &T::Matchstring)
      .action("Complete_TextComparing", &T::Complete_TextComparing);
}

GALLOWS_REGISTER(CirclePlayer) {
  using T = CirclePlayer;
  type.field("SurviveChance", &T::SurviveChance)
      .field("SurviveChanceText", &T::SurviveChanceText)
      .field("ConnectorImage", &T::ConnectorImage)
      .field("Hit", &T::Hit)
      .field("whateverColor", &T::whateverColor)
      .field("MovingBar", &T::MovingBar);
  type.action("Complete_DestinationPoint", &T::Complete_DestinationPoint);
}

GALLOWS_REGISTER(TokenTrack) {
  using T = TokenTrack;
  type.field("token", &T::token).field("from", &T::from).field("to", &T::to).field("bar", &T::bar);
}

GALLOWS_REGISTER(wire_instan) {
  using T = wire_instan;
  type.field("instance", &T::instance)
      .field("redwire", &T::redwire)
      .field("Start_point", &T::Start_point)
      .field("timeleft", &T::timeleft)
      .field("currenttime", &T::currenttime)
      .field("Wire", &T::Wire);
}

GALLOWS_REGISTER(BlinkingWire) {
  using T = BlinkingWire;
  type.field("objectToActivate", &T::objectToActivate)
      .field("Timer", &T::Timer)
      .field("timeleft", &T::timeleft)
      .field("currentindex", &T::currentindex);
}

GALLOWS_REGISTER(Dragger) {
  type.field("mainCamera", &Dragger::mainCamera)
      .field("zAxis", &Dragger::zAxis)
      .field("clickOffset", &Dragger::clickOffset);
}

GALLOWS_REGISTER(Drawline) {
  type.field("targets", &Drawline::targets).field("l", &Drawline::l);
}

GALLOWS_REGISTER(PuzzleScreenFit) {
  using T = PuzzleScreenFit;
  type.field("puzzleCamera", &T::puzzleCamera).field("halfHeight", &T::halfHeight);
}
