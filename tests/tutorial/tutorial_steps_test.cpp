/*
 * Places two small bodies in and out of trigger volumes and checks which objects the tutorial
 * components switch on and off. The fixture's constructor makes both walkers, and each test then
 * builds its volumes, runs a frame and moves a walker. Objects to be revealed start inactive, so
 * finding one active shows that a component did it. The last test uses no volumes and calls the
 * component methods directly.
 */
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_steps.h"

namespace gallows::testing {
namespace {

// Twenty units off along z, while the volumes in these tests are centred on z = 0, so moving here
// leaves them all.
const Vec3 kAway{0, 1, -20};

// A walker tagged "Player" and one that is not, both far from the volumes at first.
class TutorialStepsTest : public EngineTest {
 protected:
  TutorialStepsTest() {
    player = walker("Player", "Player");
    stranger = walker("Guard", "Enemy");
    frames(1);
  }
  // The body is kinematic, so neither gravity nor contacts shift it between frames and it stays
  // where the test puts it. Its box reaches 0.25 from the centre on every side, which matters for
  // positions near the edge of a volume.
  GameObject* walker(const char* name, const char* tag) {
    GameObject* o = engine.create_object(name);
    o->set_tag(tag);
    o->transform().set_position(kAway);
    o->add_component<BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
    o->add_component<Rigidbody>()->is_kinematic = true;
    return o;
  }
  GameObject* shown(const char* name, bool active = false) {
    GameObject* o = engine.create_object(name);
    o->set_active(active);
    return o;
  }
  // A step volume at the origin: the 4 m box that fires the arrival and goes off, and the
  // round trigger inside it that stays on for the leave.
  tutorialTriggers& step() {
    GameObject* o = engine.create_object("Step");
    auto* box = o->add_component<BoxCollider>();
    box->set_size({4, 2, 4});
    box->set_trigger(true);
    auto* round = o->add_component<SphereCollider>();
    round->set_radius(1.5f);
    round->set_trigger(true);
    // No field of the component is given the arrow, yet the step is expected to hide it. It
    // therefore has to be a child of the step's object.
    arrow = engine.create_object("Arrow", &o->transform());
    auto* s = o->add_component<tutorialTriggers>();
    s->Button1 = button = shown("CrouchButton");
    s->PAnelStop = panel = shown("CrouchPanel");
    s->fx = fx = shown("Sparkle");
    return *s;
  }
  // Sets the position outright: the walker jumps and touches nothing on the way. To enter a volume
  // a test must stop inside it, and the two frames let the physics report the change.
  void move(GameObject* who, const Vec3& to) {
    who->transform().set_position(to);
    frames(2);
  }

  GameObject* player = nullptr;
  GameObject* stranger = nullptr;
  GameObject* arrow = nullptr;
  GameObject* button = nullptr;
  GameObject* panel = nullptr;
  GameObject* fx = nullptr;
};

TEST_F(TutorialStepsTest, AStepRevealsItsControlOnceAndShowsItsEffectAsThePlayerLeaves) {
  tutorialTriggers& s = step();
  frames(1);
  move(stranger, {0, 1, 0});
  EXPECT_FALSE(button->active_self()) << "only the player counts";
  // At z = 1.8 and y = 1 the walker spans z 1.55 to 2.05 and y 0.75 to 1.25. The step's box ends
  // at z = 2 and y = 1, so they overlap. The walker's nearest point is about 1.72 from the origin,
  // beyond the round volume's radius of 1.5.
  move(player, {0, 1, 1.8f});  // inside the box, outside the round volume
  EXPECT_TRUE(button->active_self());
  EXPECT_TRUE(panel->active_self());
  EXPECT_FALSE(arrow->active_self());
  EXPECT_FALSE(s.get_component<BoxCollider>()->enabled());
  EXPECT_FALSE(fx->active_self());
  // The stop at the centre is needed: a jump from 1.8 straight to 6 would never enter the round
  // volume, and there would be no leave to report.
  move(player, {0, 1, 0});  // through the round volume...
  move(player, {0, 1, 6});  // ...and out of it
  EXPECT_TRUE(fx->active_self());
}

TEST_F(TutorialStepsTest, ASecondPassThroughTheBoxRevealsNothingMore) {
  // Built by hand instead of with step(), because this one must lack the round volume. Once the
  // box is off, nothing is left to notice the player.
  GameObject* o = engine.create_object("BoxOnly");
  auto* box = o->add_component<BoxCollider>();
  box->set_size({4, 2, 4});
  box->set_trigger(true);
  engine.create_object("Arrow", &o->transform());
  auto* s = o->add_component<tutorialTriggers>();
  s->Button1 = button = shown("Button");
  s->PAnelStop = panel = shown("Panel");
  s->fx = fx = shown("Fx");
  frames(1);
  move(player, {0, 1, 0});
  move(player, kAway);
  EXPECT_FALSE(fx->active_self()) << "a switched-off box sends no leave";
  // Switched off by hand, so a second reveal would show as the panel being active again.
  panel->set_active(false);
  move(player, {0, 1, 0});
  EXPECT_FALSE(panel->active_self());
}

TEST_F(TutorialStepsTest, MarkersCrouchAndCameraPanels) {
  // The three volumes stand ten units apart along x, so each move puts the player in one of them
  // at a time.
  GameObject* marker = engine.create_object("Marker");
  marker->transform().set_position({10, 1, 0});
  marker->add_component<SphereCollider>()->set_trigger(true);
  marker->add_component<TUtorialTriggerCheck>();

  GameObject* crouch_zone = engine.create_object("CrouchZone");
  crouch_zone->transform().set_position({20, 1, 0});
  crouch_zone->add_component<BoxCollider>()->set_trigger(true);
  auto* crouch = crouch_zone->add_component<ForTutorial>();
  crouch->NewpanelCronch = shown("CrouchExplained");

  GameObject* camera_zone = engine.create_object("CameraZone");
  camera_zone->transform().set_position({30, 1, 0});
  camera_zone->add_component<BoxCollider>()->set_trigger(true);
  auto* camera = camera_zone->add_component<CameraenterTutorial>();
  camera->CameraPanel = shown("CameraExplained");
  frames(1);

  move(player, {10, 1, 0});
  EXPECT_FALSE(marker->active_self());

  move(player, {20, 1, 0});
  EXPECT_TRUE(crouch->NewpanelCronch->active_self());
  // The crouch zone turns its own collider off and so explains itself once, unlike the camera zone
  // below, which must answer a second visit.
  EXPECT_FALSE(crouch_zone->get_component<BoxCollider>()->enabled());

  move(player, {30, 1, 0});
  EXPECT_TRUE(camera->CameraPanel->active_self());
  camera->CameraPanel->set_active(false);  // closed
  // The player has to go out and come back, since it is a new entry that shows the panel again.
  move(player, kAway);
  move(player, {30, 1, 0});
  EXPECT_TRUE(camera->CameraPanel->active_self()) << "shown again after it was closed";
}

TEST_F(TutorialStepsTest, TheHintBoxClosesItselfAndTheCameraHighlightFollowsASecondLater) {
  GameObject* box = engine.create_object("HintBox");
  auto* hint = box->add_component<tutorial>();
  GameObject* manager_object = engine.create_object("TutorialManager");
  auto* manager = manager_object->add_component<TutorialManager>();
  manager->CameraMove = shown("CameraMove");
  hint->Major_hint();
  EXPECT_FALSE(box->active_self());
  manager->StartJoystickDone();
  // Looks after 55 frames and again after 65, so the switch must fall between them. At 60 frames a
  // second that is about 0.92 s and 1.08 s, on either side of one second.
  frames(55);
  EXPECT_FALSE(manager->CameraMove->active_self());
  frames(10);
  EXPECT_TRUE(manager->CameraMove->active_self());
}

}  // namespace
}  // namespace gallows::testing
