"""Day 10, the gallows yard (../shared/LEVELS.md): 28, reach the yard past its camera and
its guard; 29, take down the guards round the gallows; 30, the final word lock (door 9,
"ENDGAME") opens Dario's cell, and walking in to him frees him: the game's ending.

The day's place is the world's layout for day 10: the way into the yard at x = 0 (its
gate at z = 44), the gallows yard at x = 18..42 with the gallows at (30, 32) behind the
fence gap at z = 10, Dario's cell at x = 60 behind the fence door at z = 34.

Hook: `build(base)` fills the day object that days.py makes; `after_world` fits its lock.
"""

from scene_parts import days as d
from scene_parts import day_kit
from scene_parts.day_kit import patrol as _patrol
from scene_parts.day_kit import patrolling_guard as _guard
from scene_parts.world.shapes import box

LEVEL = "Level"
HERE = d.path(LEVEL, "Day10")

DAY10_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Reach the gallows yard without being seen.",
    "Take down the guards round the gallows.",
    "Open the final word lock and free Dario.",
]

# Door number of the day's lock: the final word, door 9.
FINAL_LOCK_NUMBER = 9

WORLD_DOORS = {"FinalLock": ((60, 34), "vaultOpen", "Mission30")}


def after_world(level):
    day_kit.fit_world_doors(level, "Day10", WORLD_DOORS)
    # The fence door shows its `ColiderShow` as it opens: here the way in to Dario, so he
    # can only be freed through the opened door.
    day = next(o for o in level["children"] if o.get("name") == "Day10")
    for o in _walk(day):
        for c in o.get("components", []):
            if c.get("type") == "Doorunlock":
                c["fields"]["ColiderShow"] = d.path(HERE, "Mission30", "CellOfDario")


def _walk(o):
    yield o
    for child in o.get("children", []):
        if isinstance(child, dict):
            yield from _walk(child)


def mission28():
    """The way to the yard gate: a camera on the east wall watches the strip in front of the
    gate, and its switch is on the light tower near the start; one guard walks the east
    side between the middle of the way and the gate. Standing, he sees down the whole way;
    a player crouched at the switch and along the west wall stays out of his crouched reach
    and reaches the gate once the camera is off. The gate is locked: its key lies on the
    crate by the watch tower, south of the guard's walk, and the gate is the finish only
    once the key is taken."""
    here = d.path(HERE, "Mission28")
    patrol, points = _patrol(here, "WayPatrol", [(3, 38), (3, 20)])
    camera = d.path(here, "GateCamera")
    key_hint = "The yard gate is locked, its key is on the crate by the watch tower"
    gate_key = d.obj("GateKey", [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 2.5], "isTrigger": True}},
        {"type": "keypickup", "fields": {"Fence_door": d.path(here, "YardGate"),
                                         "Fence_HintBox": d.path(here, key_hint)}}], [
        box("Key", (1.0, -0.2, 0), (0.3, 0.04, 0.1), "Usable"),
    ], position=(3.6, 1.25, 10))
    return d.obj("Mission28", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Gallows yard way", (0, 1.25, 3), (12, 2.5, 4)),
        d.volume("MajorHint", "Crouch and keep to the west wall", (0, 1.25, 7), (12, 2.5, 2)),
        d.volume("Checkpoint", "WayCheckpoint", (0, 1.25, 10), (12, 2.5, 2)),
        d.volume("MajorHint", key_hint, (0, 1.25, 1.6), (12, 2.5, 1)),
        gate_key,
        {"prefab": "SecurityCamera", "name": "GateCamera",
         "transform": {"position": [5.8, 0, 40], "eulerAngles": [0, -90, 0]},
         "overrides": day_kit.camera_view(7.6, 9.6, 2)},
        {"prefab": "CameraSwitch", "name": "TowerSwitch",
         "transform": {"position": [-4.4, 1.25, 14]},
         "overrides": [{"target": ".:PlayercameraOff", "fields": {"SwitChoffObject": camera}}]},
        patrol,
        _guard("WayGuard", (3, 22), points, 8),
        d.volume("FinishPoint", "YardGate", (0, 1.25, 41.5), (12, 2.5, 2)),
    ])


def mission29():
    """Two guards walk up to the gallows from the fence, one on each side, and look up at
    it for a while before walking back: behind each of them, crouched, the player breaks
    his neck. With both down the finish comes on, on the gallows' far side. A camera on
    its mast by the north wall watches that side (x 26 to 34, z 32 to 44); its switch is
    at the foot of the east light tower and takes its 25 s to work."""
    here = d.path(HERE, "Mission29")
    west, west_points = _patrol(here, "WestPatrol", [(25, 29), (25, 15)])
    east, east_points = _patrol(here, "EastPatrol", [(35, 29), (35, 15)])
    return d.obj("Mission29", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "The gallows", (30, 1.25, 4), (12, 2.5, 4)),
        d.volume("Checkpoint", "FenceCheckpoint", (30, 1.25, 8), (6, 2.5, 2)),
        d.volume("MajorHint", "Take the guards down from behind, one at a time",
                 (30, 1.25, 12), (6, 2.5, 2)),
        d.volume("MajorHint", "A camera watches behind the gallows, its switch is on the east "
                 "light tower", (30, 1.25, 6), (6, 2.5, 1)),
        *day_kit.watched_by_camera(here, "GallowsCamera", (30, 46), 180,
                                   "TowerSwitch", (38.5, 42.5)),
        west, east,
        _guard("WestGuard", (25, 16), west_points, 10),
        _guard("EastGuard", (35, 16), east_points, 24),
    ] + day_kit.once_guards_down(here, ["WestGuard", "EastGuard"], [
        d.volume("FinishPoint", "BehindTheGallows", (30, 1.25, 38), (8, 2.5, 2)),
    ]))



def mission30():
    """Dario waits in his cell behind the fence door at the end of the hall, and one guard
    keeps the hall: he walks up to the lock and looks at it for a while before walking
    back, time enough to take him down from behind. The final word opens the door; walking
    in to Dario frees him, and with him freed the game is won (his freed figure comes with
    the completion). A camera on the east wall watches the strip before the lock (z 28.5
    to 36.5); its switch is by the east wall at the hall's south end, and takes its 25 s to
    work: with the guard down it is safe to stand there."""
    here = d.path(HERE, "Mission30")
    patrol, points = _patrol(here, "HallPatrol", [(60, 29), (60, 14)])
    freed = d.obj("FreedDario", [{"type": "levelcomplete"}], [
        {"prefab": "FigureDario", "name": "Dario",
         "transform": {"position": [59, 0, 37], "eulerAngles": [0, 180, 0]}},
    ], active=False)
    release = d.obj("CellOfDario", [
        {"type": "BoxCollider", "fields": {"size": [4, 2.5, 2], "isTrigger": True}},
        {"type": "ReleasePrisoner", "fields": {
            "NormalAgnet": d.path(HERE, "People", "Dario0"),
            "CompanionAgent": d.path(here, "FreedDario")}}],
        position=(60, 1.25, 36.5), active=False)
    return d.obj("Mission30", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Dario's cell", (60, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "CellCheckpoint", (60, 1.25, 10), (10, 2.5, 2)),
        d.volume("MajorHint", "The last lock takes one word: the end of the game",
                 (60, 1.25, 20), (10, 2.5, 2)),
        patrol,
        _guard("HallGuard", (60, 16), points, 10),
        *day_kit.watched_by_camera(here, "LockCamera", (65.8, 32.5), -90,
                                   "PanelSwitch", (64, 5), 180, view=(8, 9.6, 2)),
        d.volume("MajorHint", "A camera watches the lock, its switch is by the way in",
                 (60, 1.25, 12.5), (10, 2.5, 1)),
    ] + day_kit.locked_door(here, FINAL_LOCK_NUMBER, "Fencedoor", (60, 0, 34), 2.4,
                            "FinalLock") + [release, freed])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission28(), mission29(), mission30()],
                            DAY10_MISSIONS)
