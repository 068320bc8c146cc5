"""The guards and the security cameras of "GamePlay1": the prefabs `Guard`,
`SecurityCamera` and `CameraSwitch`, the stealth-kill cutscenes' timelines and shots, and
day 2's missions (4: take the gate guard down from behind; 5: switch the yard camera off
from its light tower; 6: open the main entrance through its sketch-it lock).

Hooks: `prefabs()` and `timelines()` give the files; `day2(base)` fills the day object that
days.py makes and `after_world(level)` fits its door's lock once the world is furnished;
`install(scene)` gives the level's timeline manager its two cutscenes.

Day 2 lies where the world's layout for day 2 puts it: the gate yard along +Z at x = 0
(the gate at z = 44), the camera yard at x = 22..40 with the light tower at (36, 28),
the main entrance at x = 60.
"""

import pathlib

from scene_parts.objects import obj as _obj
from scene_parts.registry import registered

ASSETS = pathlib.Path(__file__).resolve().parent.parent.parent / "assets"
LEVEL = "Level"
ENEMY_LAYER = 9  # the guards' roots: what the lock-on looks for
LOCK_ON_DISTANCE = 6
SWAP_DISTANCE = 2
SWITCH_OFF_SECONDS = 25

UNARMED_TIMELINE = "NeckBreakUnarmed"
ARMED_TIMELINE = "NeckBreakArmed"
UNARMED_LENGTH = 2.5  # as long as the guard's body stays hidden after the kill
ARMED_LENGTH = 4.5

DAY2_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Take down the gate guard from behind.",
    "Switch off the yard camera from its light tower.",
    "Open the main entrance by solving the sketch-it lock.",
]


def _mesh(name, mesh, position, scale, material=None, euler=None, active=True):
    fields = {"mesh": mesh}
    if material and (ASSETS / "materials" / f"{material}.json").exists():
        fields["sharedMaterial"] = material
    return _obj(name, [{"type": "MeshRenderer", "fields": fields}], position=position,
                scale=scale, euler=euler, active=active)


def _figure(name, controller):
    """A guard's visible body: the world's articulated guard when it is part of the
    assets, else a stand-in of primitives with an animator of the same state names."""
    if (ASSETS / "prefabs" / "FigureGuard.json").exists():
        return {"prefab": "FigureGuard", "name": name}
    return _obj(name, [{"type": "Animator", "fields": {"controller": controller}}], [
        _mesh("Torso", "Capsule", (0, 0.9, 0), (0.5, 0.9, 0.35), "GuardUniform"),
        _mesh("Head", "Sphere", (0, 1.62, 0), (0.26, 0.26, 0.26), "Skin"),
        _mesh("Cap", "Cylinder", (0, 1.76, 0.02), (0.28, 0.04, 0.3), "GuardCap"),
        _mesh("Nose", "Box", (0, 1.62, 0.13), (0.05, 0.05, 0.08), "Skin"),
    ])


# --- prefabs --------------------------------------------------------------------------------
def guard_prefab():
    """A guard as the kill logic expects it: the root (kill logic, capsule, on the enemy
    layer) with the live guard as child 0 (AI, wrapper, its body as child 0, its view cone)
    and the victim double as child 1. Two cutscene-kill zones behind the live guard, one
    per kind, are off; a mission switches one on."""
    zones = [
        _obj(name, [{"type": "BoxCollider", "fields": {"size": [1.6, 2, 1.4], "isTrigger": True}},
                    {"type": "TriggerCheck"}],
             active=False, tag=tag, position=(0, 1, -1.2))
        for name, tag in (("UnarmedZone", "UnArmedsituation"), ("ArmedZone", "Weaponsituation"))
    ]
    live = _obj("LiveGuard", [
        {"type": "GuardAI", "fields": {
            "walker": ".", "animator": "LiveGuard/Body", "viewCone": "LiveGuard/ViewCone",
            "walkSpeed": 1.5, "viewAngle": 100, "viewDistance": 12, "crouchViewDistance": 6,
            "sightBlockers": -1 & ~(1 << ENEMY_LAYER)}},
        {"type": "Enemy_controller", "fields": {"NeckBreakVictm": "VictimDouble"}},
        # Near the guard the lock-on button is offered.
        {"type": "SphereCollider", "fields": {"radius": 2.5, "center": [0, 0.9, 0],
                                              "isTrigger": True}},
    ], [
        _figure("Body", "GuardStandIn"),
        _obj("ViewCone", [{"type": "ViewCone", "fields": {"angle": 100, "range": 12}}]),
    ] + zones)
    # The double's animator is its figure's (child 0), which carries the victim's states.
    double = _obj("VictimDouble", [
        {"type": "Neckbreak_vivtm", "fields": {"orignal": "LiveGuard",
                                               "Bloodsplash": ["VictimDouble/Blood"]}},
        {"type": "LineofSight"},
        {"type": "NeckBreakOffer"},
    ], [
        _figure("Figure", "GuardStandIn"),
        _mesh("Blood", "Sphere", (0, 1.4, 0.1), (0.25, 0.12, 0.25), "ScreenRed", active=False),
    ], active=False)
    root = _obj("Guard", [
        {"type": "NewNeckBreakScript", "fields": {"LockOnMax": LOCK_ON_DISTANCE,
                                                  "TriggerDistPoint": SWAP_DISTANCE}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8,
                                               "center": [0, 0.9, 0]}},
    ], [live, double], tag="Enemy", layer=ENEMY_LAYER)
    return root


def security_camera_prefab():
    """A camera on a mast looking along +Z: its view volume in front of it, and the
    volume's outline drawn on the floor."""
    depth, width, near = 12, 8, 2
    return _obj("SecurityCamera", children=[
        _mesh("Mast", "Cylinder", (0, 2, 0), (0.16, 2, 0.16), "Steel"),
        _mesh("Head", "Box", (0, 4.1, 0.15), (0.3, 0.3, 0.6), "SteelDark", euler=(25, 0, 0)),
        _mesh("Lens", "Sphere", (0, 4.0, 0.45), (0.14, 0.14, 0.14), "ScreenRed"),
        _obj("ViewVolume", [
            {"type": "BoxCollider", "fields": {"size": [width, 3, depth], "isTrigger": True}},
            {"type": "Cctv_camera_detection", "fields": {"viewCone": "FloorView"}},
        ], position=(0, 1.5, near + depth / 2)),
        _obj("FloorView", [{"type": "ViewCone", "fields": {
            "boxWidth": width, "nearDistance": near, "range": near + depth,
            "calmColor": [0.95, 0.85, 0.25, 0.22]}}]),
    ])


def camera_switch_prefab():
    """The switch at the foot of a light tower (the tower's own panel is the switch one
    sees): standing in its volume for 25 s switches the camera off. The stand marker and
    the look-at camera show while the agent works."""
    return _obj("CameraSwitch", [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 2], "isTrigger": True}},
        {"type": "PlayercameraOff", "fields": {
            "standing_position": "StandMarker", "LookAt_Camera": "LookAtCamera",
            "totaltime": SWITCH_OFF_SECONDS}},
    ], [
        _mesh("Pad", "Cylinder", (0, -1.2, 0), (1.6, 0.02, 1.6), "Usable"),
        _mesh("StandMarker", "Cylinder", (0, -1.18, 0.3), (0.8, 0.03, 0.8), "Hazard",
              active=False),
        _obj("LookAtCamera", [{"type": "Camera", "fields": {"depth": 1, "fieldOfView": 50}}],
             active=False, position=(2.8, 1.4, -2.6), euler=(18, -45, 0)),
    ], position=(0, 1.25, 0))


def prefabs():
    pieces = {"Guard": guard_prefab(), "SecurityCamera": security_camera_prefab(),
              "CameraSwitch": camera_switch_prefab()}
    return {name: {"prefab": name, "root": root} for name, root in pieces.items()}


# --- the stealth-kill cutscenes --------------------------------------------------------------
def _timeline(length, shot, agent_state):
    """One shot over the player's shoulder while he plays his side of the kill; at the end
    the cutscene puts itself away, so the next kill plays it again."""
    return {"duration": length,
            "activationTracks": [{"target": {"binding": 0, "path": f"TakedownShots/{shot}"},
                                  "start": 0, "end": length - 0.05}],
            "signals": [
                {"time": 0, "target": {"binding": 0, "path": "Figure"}, "component": "Animator",
                 "action": "CrossFade", "args": [agent_state, 0.2]},
                {"time": length - 0.05, "target": {"binding": 1}, "component": "setactivefalse",
                 "action": "SetactiveFalse"}]}


def timelines():
    return {UNARMED_TIMELINE: _timeline(UNARMED_LENGTH, "Unarmed", "Back_neck_Break_01_001"),
            ARMED_TIMELINE: _timeline(ARMED_LENGTH, "Armed", "Back_stab_neck_01")}


def _takedown_shots():
    return _obj("TakedownShots", children=[
        _obj("Unarmed", [{"type": "Camera", "fields": {"depth": 3, "fieldOfView": 45}}],
             active=False, position=(1.7, 2.0, -2.4), euler=(22, -28, 0)),
        _obj("Armed", [{"type": "Camera", "fields": {"depth": 3, "fieldOfView": 40}}],
             active=False, position=(-2.2, 1.6, 1.2), euler=(12, 115, 0)),
    ])


def install(scene):
    """Gives the level's two stealth-kill cutscenes their timelines, bound to the player
    (whose shots they switch and whose animator they drive) and to themselves."""
    roots = scene["objects"]
    player = next((o for o in roots if o.get("name") == "Player"), None)
    cutscenes = next((o for o in roots if o.get("name") == "Cutscenes"), None)
    if player is None or cutscenes is None:
        return scene
    player.setdefault("children", []).append(_takedown_shots())
    if registered("AutoLockOnClosestEnemy"):
        player.setdefault("components", []).append(
            {"type": "AutoLockOnClosestEnemy", "fields": {"EnemyLayers": 1 << ENEMY_LAYER}})
    for child, asset in zip(cutscenes.get("children", []), (UNARMED_TIMELINE, ARMED_TIMELINE)):
        here = f"Cutscenes/{child['name']}"
        child["components"] = [
            {"type": "PlayableDirector", "fields": {
                "playableAsset": asset, "playOnAwake": True, "wrapMode": "Hold",
                "bindings": ["Player", here]}},
        ]
        if registered("setactivefalse"):
            child["components"].append({"type": "setactivefalse"})
    return scene


# --- day 2 --------------------------------------------------------------------------------------
def _spot(name, position, euler=(0, 0, 0)):
    return _obj(name, position=position, euler=euler)


def _finish(name, position, size):
    return {"prefab": "FinishPoint", "name": name, "transform": {"position": list(position)},
            "overrides": [{"target": ".:BoxCollider", "fields": {"size": list(size)}}]}


def mission4(here):
    """Two guards keep the gate yard. The yard guard walks the east side between the yard's
    corner and the front of the booth and looks at the booth for 7 s; the gate guard walks
    between the booth and the gate and checks each end for 12 s. A crouching player follows
    the yard guard up the yard and takes him down from behind while he looks at the booth
    (the lock-on takes him within 5 m), slips into the booth, where the cash box is, and
    waits there while the gate guard walks back down and stands his time at the booth,
    then follows him to the gate to break his neck there. The gate is the finish."""
    from scene_parts import days as d
    from scene_parts import interactions

    patrol = f"{here}/GatePatrol"
    rounds = f"{here}/YardRounds"
    guard = {"prefab": "Guard", "name": "GateGuard",
             "transform": {"position": [0, 0, 20]},
             "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                 "waypoints": [f"{patrol}/Gate", f"{patrol}/Booth"], "waypointPause": 12}}]}
    yard_guard = {"prefab": "Guard", "name": "YardGuard",
                  "transform": {"position": [3.5, 0, 5]},
                  "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                      "waypoints": [f"{rounds}/BoothFront", f"{rounds}/Corner"],
                      "waypointPause": 7}}]}
    return _obj("Mission4", children=[
        _spot("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Gate yard", (0, 1.25, 2), (16, 2.5, 3)),
        d.volume("MajorHint", "Two guards walk the yard, follow each one crouched and strike from behind",
                 (0, 1.25, 3.8), (16, 2.5, 0.6)),
        _obj("YardRounds", children=[_spot("BoothFront", (3.5, 0, 15)),
                                     _spot("Corner", (3.5, 0, 5))]),
        yard_guard,
        _obj("GatePatrol", children=[_spot("Gate", (0, 0, 33)), _spot("Booth", (0, 0, 19))]),
        guard,
        # In the booth's back corner, out of sight of the gate guard's path.
        d.made_of(interactions.chest("CashBox", (6, 0.5, 21.1), 50, here, 4.6), "Wood"),
        _mesh("CoverCrate", "Box", (-4.5, 0.6, 10), (1.4, 1.2, 1.4), "Wood"),
        _mesh("CoverCrate2", "Box", (-3.5, 0.6, 16), (1.4, 1.2, 1.4), "Wood"),
        _finish("GateDoor", (0, 1.25, 41), (6, 2.5, 2)),
    ])


def mission5(here):
    """Two cameras watch the camera yard. The gap camera on the east wall looks across the
    fence gap; its switch is the small light tower by the crates in the south corner, out
    of its view. Once it is off, the player goes through the gap to the big light tower,
    stands at its switch (the panel on the tower's north side) for 25 s until the yard
    camera on the west mast is off, and walks north through the strip it watched."""
    from scene_parts import day_kit
    from scene_parts import days as d

    camera = f"{here}/YardCamera"
    return _obj("Mission5", children=[
        _spot("Spawn", (31, 0, 0)),
        d.volume("LocationName", "Camera yard", (31, 1.25, 2.5), (18, 2.5, 3)),
        d.volume("MajorHint", "Two cameras watch this yard, switch off the one on the gap first",
                 (31, 1.25, 5), (18, 2.5, 1)),
        *day_kit.watched_by_camera(here, "GapCamera", (39.4, 20), -90, "GapSwitch",
                                   (24.5, 5.6)),
        {"prefab": "SecurityCamera", "name": "YardCamera",
         "transform": {"position": [23, 0, 38], "eulerAngles": [0, 90, 0]}},
        {"prefab": "CameraSwitch", "name": "TowerSwitch",
         "transform": {"position": [36, 1.25, 30]},
         "overrides": [{"target": ".:PlayercameraOff", "fields": {"SwitChoffObject": camera}}]},
        _finish("NorthGate", (31, 1.25, 44), (8, 2.5, 2)),
    ])


# The main entrance's door (door 2, its own sketch-it lock) is the world's door at the end
# of the entrance court; `after_world` gives its hinge the clip and the unlock.
DOOR2_NUMBER = 2
DAY2_DOORS = {"MainEntrance": ((60, 32), "maindoorOpen", "Mission6")}


def after_world(level):
    from scene_parts import day_kit  # the kit builds on the days, which build on this file

    day_kit.fit_world_doors(level, "Day2", DAY2_DOORS)


def mission6(here):
    """Up the entrance court past the prison bus to the main entrance. A guard walks up to
    the door and looks at it for a while before walking back down the court: behind him,
    crouched, the player takes him down (or waits for him to pass). The door's lock is the
    sketch-it puzzle; once it opens, the hall behind it is the finish. A camera on the
    court's east wall watches the strip before the door (z 27.6 to the hall's wall at
    31.8); its switch is
    by the west wall at z = 20 and takes its 25 s to work, safe to stand at once the guard
    is down."""
    from scene_parts import day_kit
    from scene_parts import days as d

    patrol = f"{here}/DoorPatrol"
    guard = {"prefab": "Guard", "name": "DoorGuard",
             "transform": {"position": [60, 0, 17]},
             "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                 "waypoints": [f"{patrol}/Door", f"{patrol}/Court"], "waypointPause": 14}}]}
    return _obj("Mission6", children=[
        _spot("Spawn", (60, 0, 0)),
        _obj("DoorPatrol", children=[_spot("Door", (60, 0, 28)), _spot("Court", (60, 0, 16))]),
        guard,
        d.volume("LocationName", "Main entrance", (60, 1.25, 3), (14, 2.5, 4)),
        d.volume("Checkpoint", "CourtCheckpoint", (60, 1.25, 14), (14, 2.5, 2)),
        d.volume("MajorHint", "A camera watches the door, its switch is by the west wall",
                 (60, 1.25, 5.5), (14, 2.5, 1)),
        *day_kit.watched_by_camera(here, "DoorCamera", (67.8, 29.7), -90, "CourtSwitch",
                                   (53.2, 20), view=(4.2, 12, 2)),
        d.volume("MajorHint", "Stop each moving trigger at its mark", (60, 1.25, 24),
                 (14, 2.5, 2)),
    ] + day_kit.locked_door(here, DOOR2_NUMBER, "fencedoor2", (60, 0, 32), 2.2,
                            "MainEntrance") + [
        _finish("EntranceHall", (60, 1.25, 37), (8, 2.5, 2)),
    ])


def day2(base):
    """Day 2, the main entrance: fills the day object `base` from days.py."""
    here = f"{LEVEL}/Day2"
    missions = [mission4(f"{here}/Mission4"), mission5(f"{here}/Mission5"),
                mission6(f"{here}/Mission6")]
    base["components"] = [{"type": "SubLevelMissionManager", "fields": {
        "Sublevels": [f"{here}/{m['name']}" for m in missions],
        "PlayerSpawnPoint": [f"{here}/{m['name']}/Spawn" for m in missions],
        "LevelCompleteFailDescription": DAY2_MISSIONS}}]
    base["children"] = missions + base.get("children", [])
    return base
