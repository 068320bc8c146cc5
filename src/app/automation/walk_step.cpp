// The runner's walk step: `{"walk": SELECTOR | [x, y, z], "within": SECONDS, "crouch": BOOL,
// "sprint": BOOL}` walks the player to a place the way a person would: it finds a path on
// the level's navigation mesh and pushes the same "Horizontal"/"Vertical" axes that the
// on-screen joystick feeds, frame by frame, until the player's feet are within 0.5 m of
// the place (sideways; and within 2 m up or down). A place off the mesh, out of reach or
// not reached in time stops the run as a goal not reached.
//
// The way is planned on the level as it stands when the step starts, and again whenever the
// player is stuck: the navigation mesh is rebuilt from the colliders of that moment (an
// unchanged level takes its mesh from memory), so a door opened since the scene loaded is
// walked through and one shut since is walked round.
#include <cmath>
#include <string>
#include <vector>

#include "app/automation/scenario_steps.h"
#include "app/automation/selector.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/packages/character/player_input.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/packages/navigation/navigation.h"

namespace gallows {
namespace {

constexpr float kArrival = 0.5f;        // metres sideways from the place
constexpr float kArrivalHeight = 2.0f;  // metres up or down
constexpr float kCornerReached = 0.3f;  // a path corner this near counts as passed
constexpr float kStuckSeconds = 1.5f;   // no progress for this long: plan the path again
constexpr int kReplans = 5;

float flat_distance(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

std::string text_of(const Vec3& v) {
  return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", v.x, v.y, v.z);
}

bool arrived(const Vec3& feet, const Vec3& place) {
  return flat_distance(feet, place) <= kArrival && std::abs(feet.y - place.y) <= kArrivalHeight;
}

Vec3 place_of(ScenarioContext& context, const Value& where, std::string& name) {
  if (where.is_string() && !where.get<std::string>().empty()) {
    name = where.get<std::string>();
    const SelectorTarget found = resolve_selector(context.engine(), name);
    if (!found.object) throw ScenarioError("'" + name + "' names no object to walk to");
    return found.object->transform().position();
  }
  if (where.is_array() && where.size() == 3 && is_number_within(where[0], 1e6) &&
      is_number_within(where[1], 1e6) && is_number_within(where[2], 1e6)) {
    const Vec3 place(where[0].get<float>(), where[1].get<float>(), where[2].get<float>());
    name = text_of(place);
    return place;
  }
  throw ScenarioError("\"walk\" takes a selector text or a place [x, y, z], got " + where.dump());
}

bool flag_of(const Value& step, const char* key) {
  if (!step.contains(key)) return false;
  if (!step.at(key).is_boolean())
    throw ScenarioError(std::string("\"") + key + "\" takes true or false, got " +
                        step.at(key).dump());
  return step.at(key).get<bool>();
}

// Drives one walk: the stick towards the next corner of the path, read against the
// camera's heading as a thumb on the joystick would.
class Walker {
 public:
  Walker(Engine& engine, ThirdPersonController& player, Vec3 place)
      : engine_(engine),
        player_(&player),
        place_(place),
        input_(input_of(engine)),
        nav_(Navigation()),
        last_feet_(player.transform().position()) {}

  // The player is still there (a scene load takes him away).
  bool present() const { return static_cast<bool>(player_); }

  // False (with `why`) when there is no way to the place on the mesh of the level as it
  // stands now.
  bool plan(std::string& why) {
    if (!nav_) {
      why = "this engine has no navigation";
      return false;
    }
    nav_->rebuild();
    const nav::PathStatus status = nav_->find_path(feet(), place_, corners_);
    if (status != nav::PathStatus::kFound) {
      why = std::string(nav::to_string(status));
      if (status == nav::PathStatus::kNoMesh && !nav_->last_failure().empty())
        why += " (" + nav_->last_failure() + ")";
      return false;
    }
    next_ = corners_.size() > 1 ? 1 : 0;
    return true;
  }

  void steer() {
    const Vec3 here = feet();
    while (next_ + 1 < corners_.size() && flat_distance(here, corners_[next_]) < kCornerReached)
      ++next_;
    const Vec3 aim = corners_.empty() ? place_ : corners_[next_];
    Vec3 way(aim.x - here.x, 0, aim.z - here.z);
    const float length = glm::length(way);
    if (length < 1e-4f) {
      push({0, 0});
      return;
    }
    way /= length;
    const float heading = glm::radians(player_->input_heading());
    const Vec3 forward(std::sin(heading), 0, std::cos(heading));
    const Vec3 right(std::cos(heading), 0, -std::sin(heading));
    push({glm::dot(way, right), glm::dot(way, forward)});
  }

  void push(Vec2 stick) {
    input_.set_virtual_axis("Horizontal", stick.x);
    input_.set_virtual_axis("Vertical", stick.y);
  }

  // Where the player stands, or stood when last seen.
  Vec3 feet() {
    if (player_) last_feet_ = player_->transform().position();
    return last_feet_;
  }

 private:
  nav::Navigation* Navigation() const { return nav::Navigation::of(engine_); }

  Engine& engine_;
  Ref<ThirdPersonController> player_;
  Vec3 place_;
  Input& input_;
  nav::Navigation* nav_;
  Vec3 last_feet_;
  std::vector<Vec3> corners_;
  size_t next_ = 0;
};

[[noreturn]] void not_reached(const std::string& what) {
  throw StepGoalNotReached(what);
}

void walk_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"walk", "within", "crouch", "sprint"});
  std::string name;
  const Vec3 place = place_of(context, step.at("walk"), name);
  const double within = step_within_seconds(step, 60);
  const bool crouch = flag_of(step, "crouch");
  const bool sprint = flag_of(step, "sprint");
  Engine& engine = context.engine();
  ThirdPersonController* player = ThirdPersonController::instance.get();
  if (!player || !player->is_active_and_enabled())
    throw ScenarioError("there is no player to walk (no active ThirdPersonController)");
  PlayerInput* stage = player->get_component<PlayerInput>();
  if (!stage)
    throw ScenarioError("the player '" + player->game_object().path() +
                        "' has no PlayerInput to take the stick");

  Walker walker(engine, *player, place);
  std::string why;
  if (!walker.plan(why))
    not_reached("walk to " + name + ": " + why + "; the player stood at " + text_of(walker.feet()));
  player->isCrouching = crouch;
  const bool sprint_before = stage->sprintToggled;
  stage->sprintToggled = sprint;

  Vec3 last_progress = walker.feet();
  double since_progress = 0;
  int replans = 0;
  Ref<ThirdPersonController> walking = player;
  Ref<PlayerInput> stick = stage;
  bool gone = false;
  const bool reached = run_frames_until(context, within, [&] {
    if (!walker.present()) return gone = true;
    if (!walking->is_active_and_enabled()) return false;
    if (arrived(walker.feet(), place)) return true;
    if (glm::distance(walker.feet(), last_progress) > 0.2f) {
      last_progress = walker.feet();
      since_progress = 0;
    } else if ((since_progress += context.frame_time()) > kStuckSeconds && replans < kReplans) {
      ++replans;
      since_progress = 0;
      std::string ignored;
      walker.plan(ignored);
    }
    walker.steer();
    return false;
  });
  walker.push({0, 0});
  if (PlayerInput* still = stick.get()) still->sprintToggled = sprint_before;
  if (gone) {
    not_reached(
        fmt::format("walk to {}: the player left the scene on the way (the scene is now "
                    "'{}'); he was last at {}",
                    name, engine.active_scene().name, text_of(walker.feet())));
  }
  if (!reached) {
    not_reached(
        fmt::format("walk to {} not reached within {} s: the player stands at {}, "
                    "{:.2f} m away",
                    name, within, text_of(walker.feet()), flat_distance(walker.feet(), place)));
  }
  log::info("walk: the player reached {}", name);
}

GALLOWS_SCENARIO_STEP("walk", walk_step);

}  // namespace
}  // namespace gallows
