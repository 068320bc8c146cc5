"""Day 4, the workshop (../shared/LEVELS.md): 10, carry the crate to the acid mixer; 11, mix
the acid and clear the toxic area; 12, stop the fan (door 4, pin forward past the current).

The day's place is the world's layout for day 4: the crate floor along +Z at x = 0 (the
mixer at its north end), the mixing room at x = 30 with the toxic hall north of it, the fan
shaft at x = 60 with the big fan in its north wall and the way out beside it.

The hand actions are the character package's generic actions, done with the HUD's "Use"
button (shown while the player stands at one) or the action key. A generic action can only
call actions, so what comes on or goes when it is done is a short timeline of activation
tracks (`timelines()`), played by a director next to it.

Hooks: `build(base)` fills the day object that days.py makes; `after_scene(scene)` gives
the player the crate he carries; `timelines()` gives the day's timeline assets.
"""

from scene_parts import days as d
from scene_parts import day_kit, interactions
from scene_parts.world import props

LEVEL = "Level"
HERE = d.path(LEVEL, "Day4")
PLAYER = "Player"
USE_BUTTON = d.path(d.CANVAS, "HudPanel", "CustomActionButton")
HELD_CRATE = "HeldCrate"  # under the player, on while he carries the crate

DAY4_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Carry the crate to the acid mixer.",
    "Mix the acid and clear the toxic area.",
    "Stop the big fan with the pin lock and get out.",
]

# Door numbers of the day's locks: the toxic area has no puzzle of its own and reuses
# door 3's number stop (the mixer's dial); the fan is door 4.
TOXIC_AREA_NUMBER = 3
FAN_NUMBER = 4

CRATE_LIFTED = "Day4CrateLifted"
ACID_MIXED = "Day4AcidMixed"


def _without_colliders(o):
    o["components"] = [c for c in o.get("components", []) if c.get("type") != "BoxCollider"]
    for child in o.get("children", []):
        _without_colliders(child)
    return o


def _trigger(name, position, size, components, children=(), active=True):
    return d.obj(name, [{"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}}]
                 + list(components), children, position=position, active=active)


def _hand_action(name, position, size, duration, on_action=(), on_done=()):
    """A place of a hand action: the generic action, and the "Use" button shown while the
    player stands there."""
    return _trigger(name, position, size, [
        {"type": "GenericAction", "fields": {
            "animationState": "Action", "duration": duration, "once": True,
            "onAction": list(on_action), "onActionDone": list(on_done)}},
        {"type": "level7Mission2", "fields": {"binoculor_Image": USE_BUTTON}}])


def _director(name, asset, bindings):
    """Plays `asset` once when its action `Play` is called, leaving what it switched as its
    tracks say."""
    return d.obj(name, [{"type": "PlayableDirector", "fields": {
        "playableAsset": asset, "playOnAwake": False, "wrapMode": "None",
        "bindings": list(bindings)}}])


def _play(director):
    return d.call(director, "PlayableDirector", "Play")


def _switch(target, on, binding=0):
    """A track that leaves `target` on or off once its timeline has played."""
    return {"target": {"binding": binding, "path": target}, "start": 0,
            "end": 0.1 if on else 0.05, "postPlayback": "Active" if on else "Inactive"}


def patrol_guard(here, name, ends, pause):
    """A guard (the `Guard` prefab) walking between the two points `ends` ((x, z) each),
    waiting `pause` seconds at each end; its patrol markers are `<name>Patrol/A` and `B`."""
    patrol = d.path(here, f"{name}Patrol")
    (ax, az), (bx, bz) = ends
    guard = {"prefab": "Guard", "name": name, "transform": {"position": [ax, 0, az]},
             "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                 "waypoints": [d.path(patrol, "B"), d.path(patrol, "A")],
                 "waypointPause": pause}}]}
    return [d.obj(f"{name}Patrol", children=[d.marker("A", (ax, 0, az)),
                                             d.marker("B", (bx, 0, bz))]), guard]


def timelines():
    return {
        # The crate leaves the floor for the player's hands; the place by the mixer where it
        # is set down comes on.
        CRATE_LIFTED: {"duration": 0.1, "activationTracks": [
            _switch("Crate", False), _switch("SetDownPlace", True),
            _switch(HELD_CRATE, True, binding=1)]},
        # The acid is mixed: the lock of the toxic area comes on.
        ACID_MIXED: {"duration": 0.1, "activationTracks": [
            _switch(str(TOXIC_AREA_NUMBER), True), _switch("MixedGlow", True)]},
    }


def after_scene(scene):
    """The crate in the player's hands, off until he lifts it."""
    player = next((o for o in scene["objects"] if o.get("name") == PLAYER), None)
    if player is None:
        return
    crate = _without_colliders(props.crate(HELD_CRATE, size=0.6))
    crate["transform"] = {"position": [0, 0.55, 0.55]}
    crate["active"] = False
    player.setdefault("children", []).append(crate)


def mission10():
    """The crate stands by the south wall; "Use" at it lifts it (the player carries it from
    then on), and walking up to the mixer with it sets it down there: the acid tubes go
    from the crate into the mixer and the mission is done two seconds later. A guard walks
    the middle of the floor; crouched along the west wall the player stays out of his
    sight (8.5 m off his way, past the 6 m he sees a crouching man at). A camera on its
    mast at z = 26 watches the mixer (x -4 to 4, z 28 to 40); its switch is in the
    south-east corner, 14 m from the nearest end of the guard's walk, and takes its 25 s
    to work: the player switches it off before he lifts the crate."""
    here = d.path(HERE, "Mission10")
    crate = props.place("crate", "Crate", (-2, 0, 8))
    at_mixer = props.place("crate", "CrateAtMixer", (-1.9, 0, 40.2))
    at_mixer["active"] = False
    tubes = d.obj("AcidTubes", [{"type": "levelcompletewithdelay"}], [
        d.obj("TubeUp", [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder",
                                                            "sharedMaterial": "Acid"}}],
              position=(-1.5, 1.4, 40.9), euler=(40, 0, -30), scale=(0.12, 0.7, 0.12)),
        d.obj("TubeOver", [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder",
                                                              "sharedMaterial": "Hazard"}}],
              position=(-0.9, 2.1, 41.4), euler=(0, 0, 90), scale=(0.1, 0.45, 0.1)),
    ], active=False)
    set_down = _trigger("SetDownPlace", (0, 1.25, 39.6), (3.4, 2.5, 1.6), [
        {"type": "workTriggerCheck", "fields": {
            "Crate": d.path(here, "CrateAtMixer"), "holdCrate": d.path(PLAYER, HELD_CRATE),
            "AcidTubes": d.path(here, "AcidTubes")}}],
        [d.block("Marker", (0, -1.23, 0), (1.6, 0.02, 1.2), solid=False, mesh="Cylinder")],
        active=False)
    lift = _hand_action("CratePickUp", (-2, 1.25, 8), (3.4, 2.5, 4.4), 1.0, on_action=[
        _play(d.path(here, "LiftCrate")),
        d.call(PLAYER, "player_controller", "HoldState", 0)])
    return d.obj("Mission10", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Workshop floor", (0, 1.25, 3), (14, 2.5, 4)),
        d.volume("MajorHint", "Lift the crate with Use - crouch along the west wall",
                 (-2, 1.25, 5), (4, 2.5, 1.5)),
        d.volume("MajorHint", "A camera watches the mixer, its switch is in the east corner",
                 (0, 1.25, 1.5), (14, 2.5, 1)),
        *day_kit.watched_by_camera(here, "MixerCamera", (0, 26), 0, "CornerSwitch", (6, 4), 180),
        crate, lift, _director("LiftCrate", CRATE_LIFTED, [here, PLAYER]),
        d.volume("Checkpoint", "FloorCheckpoint", (0, 1.25, 24), (14, 2.5, 2)),
        set_down, at_mixer, tubes,
    ] + patrol_guard(here, "FloorGuard", ((3.5, 18), (3.5, 32)), 6))


def _toxic_area(here):
    """The gas over the hall: it fails the mission of whoever walks into it, until the lock
    clears it (the door kind "toxicarea" switches the area off)."""
    puddles = [d.obj(f"Puddle{i}", [{"type": "MeshRenderer", "fields": {
        "mesh": "Cylinder", "sharedMaterial": "Acid"}}], position=(x, 0.03, z),
        scale=(w, 0.02, w)) for i, (x, z, w) in enumerate(
            [(-4, -6, 3), (3, -3, 4), (-2, 2, 5), (4, 6, 3), (-5, 8, 2.5)])]
    tape = d.obj("Tape", [{"type": "MeshRenderer", "fields": {"mesh": "Box",
                                                             "sharedMaterial": "Hazard"}}],
                 position=(0, 1.1, -10.8), scale=(3, 0.12, 0.05))
    gas = _trigger("Gas", (0, 1.5, 0), (15.4, 3, 21), [{"type": "levelfailCheck"}])
    glow = d.obj("GasGlow", [{"type": "Light", "fields": {
        "type": "Point", "color": [0.4, 1, 0.3, 1], "intensity": 1.6, "range": 14}}],
        position=(0, 2.5, 0))
    return d.obj("ToxicArea", [{"type": "Doorunlock", "fields": {
        "doorStandPoint": d.path(here, "DoorStandPoint")}}],
        [gas, glow, tape] + puddles, position=(30, 0, 34))


def mission11():
    """The toxic hall behind the mixing room is full of gas. "Use" at the mixer's valve
    mixes the acid, which brings up the lock at the hall's opening; its number stop clears
    the gas, and the far end of the hall is the finish."""
    here = d.path(HERE, "Mission11")
    lock = interactions.door_trigger(TOXIC_AREA_NUMBER, "toxicarea", (30, 1.25, 20.2),
                                     (3.6, 2.5, 2.2), d.path(here, f"DoorCamera{TOXIC_AREA_NUMBER}"),
                                     d.path(here, "ToxicArea"))
    lock["active"] = False
    mixer = _hand_action("AcidMixer", (32.2, 1.25, 14), (2.4, 2.5, 3), 2.0,
                         on_done=[_play(d.path(here, "MixAcid"))])
    glow = d.obj("MixedGlow", [{"type": "Light", "fields": {
        "type": "Point", "color": [0.4, 1, 0.3, 1], "intensity": 2.5, "range": 6}}],
        position=(34, 2.8, 14), active=False)
    return d.obj("Mission11", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "Mixing room", (30, 1.25, 3), (14, 2.5, 4)),
        d.volume("MajorHint", "The gas in the hall kills - mix the acid first",
                 (30, 1.25, 7), (14, 2.5, 1.5)),
        mixer, _director("MixAcid", ACID_MIXED, [here]), glow, lock,
        interactions._door_camera(f"DoorCamera{TOXIC_AREA_NUMBER}", (30, 2.3, 21.4), (14, 0, 0)),
        d.block("DoorStandPoint", (30, 0.02, 20.2), (1.2, 0.02, 1.2), solid=False,
                mesh="Cylinder"),
        d.volume("Checkpoint", "MixerCheckpoint", (30, 1.25, 17), (6, 2.5, 1.5)),
        _toxic_area(here),
        d.volume("LocationName", "Toxic area", (30, 1.25, 24), (14, 2.5, 2)),
        d.volume("FinishPoint", "HallExit", (30, 1.25, 43.5), (10, 2.5, 2)),
    ])


def _fan(name, position, turn, turning=True, lock_marker=None):
    """A wall fan whose blades turn; with `lock_marker` its blades carry the lock's
    `Doorunlock`, so the door kind "fanstop" stops them, and the marker (the fan's draught,
    see `_draught`) goes with the unlock."""
    fan = props.place("fan", name, position, turn)
    blades = next(c for c in fan["children"] if c["name"] == "Blades")
    components = [{"type": "Animation", "fields": {"clips": [], "playAutomatically": False}},
                  {"type": "fanRotate", "fields": {"rotationSpeed": [0, 0, 300 if turning else 0]}}]
    if lock_marker:
        components.append({"type": "Doorunlock", "fields": {"doorStandPoint": lock_marker}})
    blades["components"] = components
    # A warning lamp over the fan, so it reads in the dark shaft.
    fan["children"].append(d.obj("WarningLamp", [{"type": "Light", "fields": {
        "type": "Point", "color": [1, 0.55, 0.2, 1], "intensity": 1.8, "range": 5}}],
        position=(0, 2.9, -0.8)))
    return fan


def _draught(name, position, size, markers=(), extra=()):
    """The space in front of a turning fan: touching it kills, as the blades do (a fan
    whose blades do not turn still kills on contact)."""
    stripes = [d.obj(f"Stripe{i}", [{"type": "MeshRenderer", "fields": {
        "mesh": "Box", "sharedMaterial": "Hazard"}}], position=(x, -size[1] / 2 + 0.02, z),
        scale=(sx, 0.02, sz)) for i, (x, z, sx, sz) in enumerate(markers)]
    return _trigger(name, position, size, [{"type": "fanRotate"}], stripes + list(extra))


def mission12():
    """Up the fan shaft past the west fan and then the east one (each draught fills its half
    of the shaft, so the way zigzags between them), to the lock in front of the big fan: the pin lock stops the big fan, its draught goes, and the way out
    beside it is the finish. A camera on the east wall watches the lock (z 27 to 35); its
    switch is by the west wall at z = 23, past the east fan, and takes its 25 s to work."""
    here = d.path(HERE, "Mission12")
    draught = d.path(here, "FanDraught")
    lock = interactions.door_trigger(FAN_NUMBER, "fanstop", (60, 1.25, 31.5), (9.6, 2.5, 2),
                                     d.path(here, f"DoorCamera{FAN_NUMBER}"),
                                     d.path(here, "BigFan", "Blades"))
    return d.obj("Mission12", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Fan shaft", (60, 1.25, 3), (9.6, 2.5, 4)),
        d.volume("MajorHint", "Keep clear of the fans - their draught kills",
                 (60, 1.25, 9), (9.6, 2.5, 1.5)),
        _fan("WestFan", (55.4, 0, 12), -90),
        _draught("WestDraught", (57, 1.25, 12), (4, 2.5, 3.4),
                 [(0, -1.6, 4, 0.25), (0, 1.6, 4, 0.25), (2, 0, 0.25, 3.4)]),
        _fan("EastFan", (64.6, 0, 20), 90),
        _draught("EastDraught", (63, 1.25, 20), (4, 2.5, 3.4),
                 [(0, -1.6, 4, 0.25), (0, 1.6, 4, 0.25), (-2, 0, 0.25, 3.4)]),
        d.volume("MajorHint", "A camera watches the lock, its switch is by the west wall",
                 (60, 1.25, 16), (9.6, 2.5, 1)),
        *day_kit.watched_by_camera(here, "LockCamera", (64.8, 31), -90, "ShaftSwitch", (56, 23),
                                   view=(8, 7.6, 2)),
        d.volume("Checkpoint", "ShaftCheckpoint", (60, 1.25, 26), (9.6, 2.5, 1.5)),
        lock,
        interactions._door_camera(f"DoorCamera{FAN_NUMBER}", (62.5, 2.4, 30), (6, -18, 0)),
        _fan("BigFan", (59.5, 0, 39.6), 0, lock_marker=draught),
        # The lock's stand marker goes with the draught when the fan stops.
        _draught("FanDraught", (60, 1.25, 37), (9.6, 2.5, 5.6), [(0, -2.7, 9.6, 0.25)], [
            d.block("DoorStandPoint", (0, -1.23, -5.5), (1.2, 0.02, 1.2), solid=False,
                    mesh="Cylinder")]),
        d.volume("FinishPoint", "ShaftExit", (63.2, 1.25, 41.5), (3, 2.5, 2)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission10(), mission11(), mission12()], DAY4_MISSIONS)
