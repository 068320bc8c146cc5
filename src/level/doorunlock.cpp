/*
 * Maps the name of a door kind to the scene change that opens it, and a puzzle number to three
 * hint texts. Two tables hold the uniform cases, so another door with a single handle clip, or
 * another set of hints, needs just a row; kinds that do something else are branches in DoorunLock.
 * start() has to run before any opening, because it finds the animations and the collider that the
 * other methods use without a null check. The clips on the parent door are started separately, by
 * DoorOpen and BigDoorOpen.
 */
#include "level/doorunlock.h"

#include <array>
#include <string_view>

#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "level/fan_rotate.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(Doorunlock) {
  type.field("DoorHandle", &Doorunlock::DoorHandle)
      .field("Door", &Doorunlock::Door)
      .field("doorStandPoint", &Doorunlock::doorStandPoint)
      .field("ColiderShow", &Doorunlock::ColiderShow)
      .field("DoorCollider", &Doorunlock::DoorCollider);
  // An action's name is a string of its own: renaming a method leaves the name it is called by
  // unchanged.
  type.action("DoorunLock", &Doorunlock::DoorunLock)
      .action("DoorDestinationCheck", &Doorunlock::DoorDestinationCheck)
      .action("DoorOpen", &Doorunlock::DoorOpen)
      .action("BigDoorOpen", &Doorunlock::BigDoorOpen);
}

GALLOWS_REGISTER(DoorPanelTriggercheck) {}
GALLOWS_REGISTER(CarDoorOpen) {}

namespace {

// The door kinds whose unlock is one clip on the handle.
struct HandleClip {
  std::string_view door;
  const char* clip;
};
// DoorunLock searches this table before its own branches, so a kind listed here never reaches
// them.
constexpr std::array kHandleClips{
    HandleClip{"LocalDoor", "newhandlerotate"}, HandleClip{"fencedoor2", "maindoorOpen"},
    HandleClip{"prison1", "maindoorOpen"},      HandleClip{"prisonDoorUnlock", "prisondoorunlock"},
    HandleClip{"prison10", "fenceanim"},        HandleClip{"prison2", "jailopen2"},
    HandleClip{"prison4", "jailopen3"},         HandleClip{"mainholeBigdoor", "bigdoorhandle"},
};

// The number stays text because it is matched exactly against a string: "4" finds a row, "04" does
// not.
struct DoorHints {
  std::string_view number;
  const char* hints[3];
};
const std::array kDoorHints{
    DoorHints{"4",
              {"Skull Rector Puzzel , Puzzels are always difficult to solve but every puzzel has "
               "a loop hole , Matching the patteren might help you to get through , Name of "
               "Puzzel Skull Rector gives Us hint , May be we need to match the skulls",
               "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their "
               "throat",
               "Fight with the guards by locking on them , This will make you face towards the "
               "Guards and Can kill them in One blow."}},
    DoorHints{"1",
              {"Enemies Delight puzzel , In this puzzel You need to move the pin Forward without "
               "getting hit to the current Flowing through the bars.",
               "Loot is Avalible Around You in the Boxes,Find them Dont Miss The Coins,These "
               "coins will help You Later",
               "The Security Camera Controll Panel Are on the Light Towers , Get On the Light "
               "Tower and switch of the camera First Then proceed Further"}},
    DoorHints{"2",
              {"Mix SKull Reactor puzzel , In this puzzel You need to find that which controller "
               "is controlling the Circle and stop the rotating Circles according to their match",
               "Loot is Avalible Around You in the Boxes, Camera are protecting them , Find them "
               "Dont Miss The Coins,The Security Camera Controll Panel Are on the Light Towers , "
               "Get On the Light Tower and switch of the camera First Then proceed FurtherThese "
               "coins will help You Later",
               "The Security Camera Controll Panel Are on the Light Towers , Get On the Light "
               "Tower and switch of the camera First Then proceed Further"}},
};

}  // namespace

// The handle is looked up on this object and replaces whatever the scene had set, even when
// nothing is found. Door and DoorCollider are replaced on a find alone, so a door without a parent
// keeps its scene value. The box collider starts switched off, since the "MainEntranceDoor" kind
// opens by switching it on.
void Doorunlock::start() {
  DoorHandle = get_component<gallows::Animation>();
  if (gallows::Transform* parent = transform().parent()) {
    if (auto* door = parent->game_object().get_component<gallows::Animation>()) Door = door;
  }
  if (auto* box = get_component<gallows::BoxCollider>()) {
    DoorCollider = box;
    box->set_enabled(false);
  }
}

void Doorunlock::hide_stand_point() {
  doorStandPoint->set_active(false);
}

void Doorunlock::DoorunLock(std::string doorname) {
  // For example "prison2" matches the sixth row, plays "jailopen2" with the door's sound, hides
  // the marker and returns.
  for (const HandleClip& entry : kHandleClips) {
    if (doorname != entry.door) continue;
    DoorHandle->CrossFade(entry.clip);
    game::play_own_sound(*this);
    hide_stand_point();
    return;
  }
  if (doorname == "MainEntranceDoor") {
    DoorCollider->set_enabled(true);
  } else if (doorname == "Fencedoor") {
    DoorHandle->CrossFade("vaultOpen");
    game::play_own_sound(*this);
    hide_stand_point();
    ColiderShow->set_active(true);
    gallows::log::info("Feense door");
  } else if (doorname == "cameraStop" || doorname == "prison3") {
    // The animation is stopped and the first two children are hidden. They are picked by position,
    // so reordering the children in the scene changes which pieces disappear.
    DoorHandle->set_enabled(false);
    gallows::Transform& handle = DoorHandle->transform();
    handle.child(0).game_object().set_active(false);
    handle.child(1).game_object().set_active(false);
  } else if (doorname == "fanstop") {
    DoorHandle->set_enabled(false);
    // The fan must sit on this same object. When it is missing the warning is logged, but the
    // animation is already off and the marker is still hidden below.
    if (auto* fan = get_component<fanRotate>()) {
      fan->set_enabled(false);
    } else {
      gallows::log::warn("Doorunlock on '{}': \"fanstop\" finds no fanRotate to stop",
                         game_object().path());
    }
  } else if (doorname == "Prison_view") {
    Guimanager::instance->cameraPanel->set_active(true);
    Guimanager::instance->Parentcamera->set_active(true);
    hide_stand_point();
    // Switching the object off does not leave the method; control still runs on to the shared last
    // line.
    game_object().set_active(false);
  } else if (doorname == "controllpanel") {
    Guimanager::instance->Prisonerdatapanel->set_active(true);
  } else if (doorname == "controllpanelPassword") {
    Guimanager::instance->PrisonerdatapanelPassword->set_active(true);
  } else if (doorname == "toxicarea") {
    game_object().set_active(false);
  } else {
    return;  // a kind this door does not know unlocks nothing, and the marker stays
  }
  // Reached by each matched branch above, so a kind added there gets its marker hidden without a
  // call of its own.
  hide_stand_point();
}

// A number without a row, such as "3", leaves the panel with the texts it had before.
void Doorunlock::DoorDestinationCheck(std::string DoorTag) {
  for (const DoorHints& entry : kDoorHints) {
    if (DoorTag != entry.number) continue;
    Guimanager::instance->HintPanelTextFnc(entry.hints[0], entry.hints[1], entry.hints[2]);
    return;
  }
}

void Doorunlock::DoorOpen() {
  Door->CrossFade("door_anim");
  game::play_own_sound(*this);
}

void Doorunlock::BigDoorOpen() {
  Door->CrossFade("bigDoorOpenAnim");
  game::play_own_sound(*this);
}
