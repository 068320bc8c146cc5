"""Day 8, the control room (../shared/LEVELS.md): 22, break in through door 7 (circle dodge)
under the corridor's camera, and the dark control room lights up once the lock is solved;
23, find the guards' written password and unlock the terminal's password panel; 24, delete
Dario's record from the prisoner data (his own completes the mission, any other sounds the
alarm).

The day's place is the world's layout for day 8: the way in at x = 0 with door 7 at
z = 32 and the control room behind it, the password room at x = 30 with its terminal at
z = 30, the data room at x = 60 with the records terminal at z = 30.

Hook: `build(base)` fills the day object that days.py makes; `after_world` fits door 7's
lock to the world's door.
"""

from scene_parts import days as d
from scene_parts import day_kit, interactions
from scene_parts.world.shapes import box, light

LEVEL = "Level"
HERE = d.path(LEVEL, "Day8")

DAY8_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Switch off the corridor camera and break into the control room.",
    "Find the guards' written password and unlock the terminal.",
    "Delete Dario's record from the prisoner data, and only his.",
]

# Door numbers: door 7 is the control room's own (circle dodge); the terminals have no
# puzzle of their own: the password terminal reuses door 3's number stop (the digits of a
# code), the records terminal door 2's sketch-it (tracing its circuit).
CONTROL_ROOM_NUMBER = 7
PASSWORD_NUMBER = 3
RECORDS_NUMBER = 2

# A terminal's door camera starts narrow: it zooms back out within a second and a half of
# the lock's bar filling, so the panel it opens is not opened again after the mission's
# outcome has closed it.
TERMINAL_CAMERA_FOV = 30

WORLD_DOORS = {"Door7": ((0, 32), "newhandlerotate", "Mission22")}

PASSWORD_NOTE = (
    "Night shift, read and burn \n The terminal's code changed again. It is the number "
    "wheel, ten digits, stop each one on its mark. \n Do not leave this lying about. \n "
    "Control room")

RECORDS_NOTE = (
    "Records clerk \n Whoever cleans the data: the file shows one prisoner at a time, "
    "arrows to page. Delete the wrong man and the alarm goes straight to the guard room. "
    "\n Kessun's file comes fourth.")


def after_world(level):
    day_kit.fit_world_doors(level, "Day8", WORLD_DOORS)


def _terminal(here, number, kind, at):
    """The lock of a terminal standing at `at` (its keys face -Z), with its narrow door
    camera; unlocking it opens the panel that its kind names."""
    x, y, z = at
    trigger, camera, stand = day_kit.locked_door(here, number, kind, at, 1.8, kind)
    trigger["components"][-1]["fields"]["DoormoveUnlock"] = d.path(here, "Terminal")
    camera["components"][0]["fields"]["fieldOfView"] = TERMINAL_CAMERA_FOV
    camera["transform"]["position"] = [x + 2.5, 2.2, z - 4.5]
    camera["transform"]["eulerAngles"] = [15, -30, 0]
    terminal = d.obj("Terminal", [
        {"type": "Doorunlock", "fields": {"doorStandPoint": d.path(here, "DoorStandPoint")}}],
        position=(x, 1, z - 0.6))
    return [trigger, camera, stand, terminal]


def control_room_lights():
    """Day8/ControlRoomLights, the level manager's `Level_9_Sub1`: off until a puzzle of
    sub-level 22 is solved, then the control room's ceiling lamps and its screens' glow."""
    lamps = [light(f"Lamp{i}", (x, 3.2, z), color=(0.85, 0.92, 1.0, 1),
                                intensity=2.2, range_=10)
             for i, (x, z) in enumerate([(-3, 36), (3, 36), (-3, 42), (3, 42)])]
    lamps.append(light("ScreenGlow", (0, 1.6, 43.5), color=(0.35, 0.6, 1.0, 1),
                                    intensity=1.6, range_=6))
    return d.obj("ControlRoomLights", children=lamps, active=False)


def _key_card(here, name, at, door, hint):
    """A key card lying at `at`: door `door`'s lock stays off until the player picks the
    card up, and the hint volume named `hint` says what the door wants until then."""
    return d.obj(name, [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 2.5], "isTrigger": True}},
        {"type": "keypickup", "fields": {"Fence_door": d.path(here, str(door)),
                                         "Fence_HintBox": d.path(here, hint)}}], [
        box("Card", (-0.9, 0.05, 0), (0.25, 0.02, 0.16), "Usable"),
    ], position=at)


def _locker(name, at, amount, here, reach_x):
    """The guards' steel locker: a loot chest of `amount` coins dressed in steel."""
    locker = interactions.chest(name, at, amount, here, reach_x=reach_x)
    locker["components"][0]["fields"]["sharedMaterial"] = "Steel"
    locker["children"][0]["components"][0]["fields"]["sharedMaterial"] = "SteelDark"
    return locker


def mission22():
    """The corridor's camera on its mast at (-1.8, 17) looks up the west side at the
    approach to door 7; its switch is the pad by the same wall at z = 9. Door 7's lock wants
    the guards' key card, left on the west shelf under the camera's eye: with the camera
    off, the agent takes it, and door 7's circle dodge opens the control room, which lights
    up as the lock is solved. The operator at the main desk sits it out with his back to
    the door; taken down from behind, he leaves the desk, and the desk is the finish. The
    guards' locker by the east wall, out of the camera's view, pays 50."""
    here = d.path(HERE, "Mission22")
    camera = d.path(here, "CorridorCamera")
    card_hint = "Door 7 wants the guards' key card, it lies on the west shelf"
    return d.obj("Mission22", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Control room way", (0, 1.25, 3), (12, 2.5, 4)),
        d.volume("Checkpoint", "ControlWayCheckpoint", (0, 1.25, 6), (12, 2.5, 2)),
        {"prefab": "SecurityCamera", "name": "CorridorCamera",
         "transform": {"position": [-1.8, 0, 17]},
         "overrides": day_kit.camera_view(7, 12, 2)},
        {"prefab": "CameraSwitch", "name": "CorridorSwitch",
         "transform": {"position": [-4.5, 1.25, 9]},
         "overrides": [{"target": ".:PlayercameraOff", "fields": {"SwitChoffObject": camera}}]},
        d.volume("MajorHint", "The camera watches the door, its switch is by the west wall",
                 (0, 1.25, 4.5), (12, 2.5, 0.8)),
        d.volume("MajorHint", card_hint, (1.5, 1.25, 27), (9, 2.5, 2)),
        _key_card(here, "KeyCard", (-3.4, 1.25, 26), CONTROL_ROOM_NUMBER, card_hint),
        _locker("GuardsLocker", (5.2, 0.5, 18), 50, here, reach_x=3),
    ] + day_kit.locked_door(here, CONTROL_ROOM_NUMBER, "LocalDoor", (0, 0, 32), 2.2, "Door7") + [
        d.volume("LocationName", "Control room", (0, 1.25, 34.5), (6, 2.5, 2)),
        d.volume("MajorHint", "The operator has not heard you, take him from behind",
                 (0, 1.25, 36.5), (6, 2.5, 1)),
        day_kit.standing_guard("Operator", (0, 41.5), 0),
        d.volume("FinishPoint", "ControlRoom", (0, 1.25, 43.2), (6, 2.5, 1.2)),
    ])


def mission23():
    """The guards' written password lies on the table by the west shelf: reading the note
    and taking the slip brings the terminal's lock up (until then a hint says the
    terminal asks for the password). A camera on its mast by the east wall at z = 22 looks
    across the way up to the terminal (x 23.5 to 35.5, z 18 to 26); its switch is by the
    same wall near the way in, and takes its 25 s to work. Unlocking the terminal opens
    the password panel, which logs in and completes the mission."""
    here = d.path(HERE, "Mission23")
    hint = "The terminal asks for the guards' password"
    slip = d.obj("PasswordSlip", [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 3.2], "isTrigger": True}},
        {"type": "keypickup", "fields": {
            "Fence_door": d.path(here, str(PASSWORD_NUMBER)),
            "Fence_HintBox": d.path(here, hint)}}], [
        box("Paper", (-1.3, -0.45, 0), (0.3, 0.01, 0.4), "Paint"),
    ], position=(26.3, 1.25, 8))
    # The slip switches the terminal's lock off at start and on when it is taken.
    door = _terminal(here, PASSWORD_NUMBER, "controllpanelPassword", (30, 0, 30))
    return d.obj("Mission23", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "Password room", (30, 1.25, 3), (16, 2.5, 4)),
        d.volume("Checkpoint", "PasswordRoomCheckpoint", (30, 1.25, 5.5), (16, 2.5, 1.5)),
        d.volume("GuardNote", "PasswordNote", (26.3, 1.25, 8), (2, 2.5, 3.2),
                 {"GuardNoteTExt": PASSWORD_NOTE}, "guardnote"),
        slip,
        d.volume("MajorHint", hint, (30, 1.25, 22), (16, 2.5, 2)),
        d.volume("MajorHint", "A camera watches the way to the terminal, its switch is by the "
                 "east wall", (30, 1.25, 2.5), (16, 2.5, 0.8)),
        *day_kit.watched_by_camera(here, "TerminalCamera", (37.4, 22), -90,
                                   "EastSwitch", (36.4, 4), 180),
    ] + door)


def mission24():
    """The records terminal of the data room: a clerk's note in the far north-east corner
    says whose file comes where. A camera on its mast in the middle of the room at z = 14 watches the
    way up to the terminal (x 56 to 64, z 16 to 28); its switch is in the far north-west
    corner, reached along the west wall outside its view, and takes its 25 s to work.
    Unlocking the terminal opens the prisoner records, where deleting Dario's own record
    completes the mission and any other sounds the alarm."""
    here = d.path(HERE, "Mission24")
    return d.obj("Mission24", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Data room", (60, 1.25, 3), (16, 2.5, 4)),
        d.volume("Checkpoint", "DataRoomCheckpoint", (60, 1.25, 6), (16, 2.5, 1.5)),
        d.volume("MajorHint", "A camera watches the terminal, its switch is in the far west "
                 "corner", (60, 1.25, 8.5), (16, 2.5, 1)),
        d.volume("GuardNote", "RecordsNote", (65.5, 1.25, 33), (2.5, 2.5, 2.5),
                 {"GuardNoteTExt": RECORDS_NOTE}, "guardnote"),
        *day_kit.watched_by_camera(here, "RecordsCamera", (60, 14), 0,
                                   "RecordsSwitch", (54.5, 33)),
    ] + _terminal(here, RECORDS_NUMBER, "controllpanel", (60, 0, 30)))


def build(base):
    """Fills the day object `base` from days.py."""
    base.setdefault("children", []).append(control_room_lights())
    return day_kit.fill_day(base, HERE, [mission22(), mission23(), mission24()], DAY8_MISSIONS)

