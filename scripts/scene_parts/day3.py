"""Day 3, cell block A (../shared/LEVELS.md): 7, find the key in the last cell and open the
fence door; 8, free the caged prisoner; 9, open cell door "prison1" (door 3, number stop).

The day's place is the world's layout for day 3: block A's corridor at x = 0 with the cell
rows behind bars at x = -2 and x = 2 (the bars end at z = 36, so the key's cell is entered
from the north end), the cages at x = 30, the hall of "prison1" at x = 60.

Hook: `build(base)` fills the day object that days.py makes; `after_world` fits its locks
and puts the world's key into the pick-up that takes it.
"""

from scene_parts import days as d
from scene_parts import day_kit
from scene_parts.day4 import patrol_guard

LEVEL = "Level"
HERE = d.path(LEVEL, "Day3")

DAY3_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Find the key in the last cell and open the fence door.",
    "Free the caged prisoner and take him out of the cages.",
    "Open cell door prison1 by solving the number stop.",
]

# Door numbers of the day's doors: the fence door has no puzzle of its own and reuses
# door 1's skull rings; "prison1" is door 3.
FENCE_DOOR_NUMBER = 1
PRISON1_NUMBER = 3


# The world's doors that the day's locks open, by the spot the layout stands them on: the
# world builds the door (its "Hinge" carries the leaf), the lock gives the hinge its clip
# and its `Doorunlock` (see day_kit.fit_world_doors).
WORLD_DOORS = {"FenceDoor": ((0, 38), "vaultOpen", "Mission7"),
               "Prison1": ((60, 34), "maindoorOpen", "Mission9")}


# The keys the world lays out, at their spots, and the missions' pick-ups that take them:
# the model goes into the pick-up, so taking the key takes it off the floor (or the table).
KEY_SPOT = (-5, 34.5)  # the last west cell of block A
CAGE_KEY_SPOT = (30, 32.6)  # the guards' table at the north end of the cages
WORLD_KEYS = {KEY_SPOT: ("Mission7", "Key"), CAGE_KEY_SPOT: ("Mission8", "CageKey")}


def _carry_world_key(level, spot, mission_name, pickup_name):
    day = next(o for o in level["children"] if o.get("name") == "Day3")
    world = next(o for o in day["children"] if o.get("name") == "World")
    mission = next(o for o in day["children"] if o.get("name") == mission_name)
    pickup = next(o for o in mission["children"] if o.get("name") == pickup_name)

    def is_key(o):
        p = o.get("transform", {}).get("position", [None, 0, None])
        return o.get("name", "").startswith("Key") and (p[0], p[2]) == spot

    model = next((o for o in world["children"] if is_key(o)), None)
    if model is None:
        raise SystemExit(f"Day3: the world has no key at {spot} for {mission_name}/{pickup_name}")
    world["children"].remove(model)
    at, here = model["transform"]["position"], pickup["transform"]["position"]
    model["transform"]["position"] = [a - b for a, b in zip(at, here)]
    model["name"] = "Model"
    pickup.setdefault("children", []).append(model)


def after_world(level):
    day_kit.fit_world_doors(level, "Day3", WORLD_DOORS)
    for spot, (mission, pickup) in WORLD_KEYS.items():
        _carry_world_key(level, spot, mission, pickup)


def mission7():
    """The key lies in the last west cell; taking it brings the fence door's lock up (until
    then a hint says the door needs its key). Behind the opened fence is the way out. A
    camera on its mast by the east end of the block's north passage looks west across it
    (x -8 to 4, z 33 to 41): the key's cell and the fence door are in its view, the corridor
    up to z = 33 is not. Its switch is by the entrance, in the east corner before the
    cells, and takes its 25 s to work."""
    here = d.path(HERE, "Mission7")
    door = day_kit.locked_door(here, FENCE_DOOR_NUMBER, "Fencedoor", (0, 0, 38), 3.6, "FenceDoor")
    trigger = door[0]
    trigger["active"] = True  # the key switches it off at start and on when taken
    key = d.obj("Key", [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 2], "isTrigger": True}},
        {"type": "keypickup", "fields": {
            "Fence_door": d.path(here, str(FENCE_DOOR_NUMBER)),
            "Fence_HintBox": d.path(here, "The fence door needs its key")}}],
        position=(-4.5, 1.25, 34.5))
    return d.obj("Mission7", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Cell block A", (0, 1.25, 3), (8, 2.5, 4)),
        # Across the way from the spawn point to the switch: the hint shows as the player
        # leaves the strip, before he reaches the switch.
        d.volume("MajorHint", "A camera watches the north end, its switch is by the entrance",
                 (0, 1.25, 1.5), (12, 2.5, 1)),
        *day_kit.watched_by_camera(here, "NorthEndCamera", (5.6, 36.8), -90,
                                   "EntranceSwitch", (4.8, 4.5), 180, view=(8, 9.4, 2)),
        d.volume("Checkpoint", "BlockACheckpoint", (0, 1.25, 8), (3.6, 2.5, 2)),
        d.volume("MajorHint", "The fence door needs its key", (0, 1.25, 33), (3.6, 2.5, 2)),
        key,
    ] + door + [
        d.volume("FinishPoint", "BlockAExit", (0, 1.25, 42), (8, 2.5, 2)),
    ])


def mission8():
    """The prisoner in the west cage at (27, 14) waits at its door, locked in: the cage's
    key lies on the guards' table at the north end, and taking it makes the cage door
    work (until then a hint says where the key is). Walking up to the door then frees him,
    and the freed prisoner brings the way out of the cages with him (the finish comes on
    with him), so the mission ends only with him free. A camera on the west wall looks
    across the cages' south half (x 26 to 36, z 8 to 16, the way to every cage); its switch
    is by the same wall, short of its view, and takes its 25 s to work. A guard walks the
    west side of the north end (x = 24.8, z 30 to 38): the table and the exit are 6.7 m and
    more off his way, out of his reach of a crouching man, and the hint to crouch comes
    13 m short of his nearest turn."""
    here = d.path(HERE, "Mission8")
    freed = d.obj("FreedPrisoner", children=[
        {"prefab": "FigurePrisoner", "name": "Companion",
         "transform": {"position": [29.5, 0, 15], "eulerAngles": [0, 0, 0]}},
        d.volume("FinishPoint", "CagesExit", (30, 1.25, 36), (8, 2.5, 2)),
    ], active=False)
    release = d.obj("CageDoor", [
        {"type": "BoxCollider", "fields": {"size": [2, 2.5, 2.4], "isTrigger": True}},
        {"type": "ReleasePrisoner", "fields": {
            "NormalAgnet": d.path(HERE, "People", "Prisoner3"),
            "CompanionAgent": d.path(here, "FreedPrisoner")}}],
        position=(29, 1.25, 14))
    locked_hint = "Free the prisoner in the west cage - its key is on the table at the north end"
    key = d.obj("CageKey", [
        {"type": "BoxCollider", "fields": {"size": [3.6, 2.5, 2], "isTrigger": True}},
        {"type": "keypickup", "fields": {
            "Fence_door": d.path(here, "CageDoor"), "Fence_HintBox": d.path(here, locked_hint)}}],
        position=(CAGE_KEY_SPOT[0], 1.25, CAGE_KEY_SPOT[1]))
    return d.obj("Mission8", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "The cages", (30, 1.25, 3), (10, 2.5, 4)),
        d.volume("MajorHint", "A camera watches the cages, its switch is by the west wall",
                 (30, 1.25, 1.5), (12, 2.5, 1)),
        *day_kit.watched_by_camera(here, "CagesCamera", (24.2, 12), 90,
                                   "WestWallSwitch", (25.4, 4.5), view=(8, 9.6, 2)),
        d.volume("Checkpoint", "CagesCheckpoint", (30, 1.25, 8), (4, 2.5, 2)),
        d.volume("MajorHint", locked_hint, (30, 1.25, 11), (10, 2.5, 2)),
        # Read while the guard's eyes (12 m for a man upright) are still short of the way.
        d.volume("MajorHint", "Crouch along the east side past the guard at the north end",
                 (30, 1.25, 17), (10, 2.5, 1.5)),
        key, release, freed,
    ] + patrol_guard(here, "TableGuard", ((24.8, 30), (24.8, 38)), 4))


def mission9():
    """Cell door "prison1" at the end of its hall: the number stop opens it, and the cell
    behind is the finish. A camera on the east wall looks west over the strip before the
    door (z 29.1 up to the cell front at 33.9); its switch is at the control panel further down that wall (z = 24)
    and takes its 25 s to work."""
    here = d.path(HERE, "Mission9")
    return d.obj("Mission9", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Prison1 hall", (60, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "HallCheckpoint", (60, 1.25, 10), (4, 2.5, 2)),
        d.volume("MajorHint", "A camera watches the cell door, its switch is at the control panel",
                 (60, 1.25, 14), (10, 2.5, 1.5)),
        *day_kit.watched_by_camera(here, "CellDoorCamera", (64.8, 31.5), -90,
                                   "PanelSwitch", (63.6, 24), 180, view=(4.8, 8.6, 2)),
    ] + day_kit.locked_door(here, PRISON1_NUMBER, "prison1", (60, 0, 34), 1.8, "Prison1") + [
        d.volume("FinishPoint", "Prison1Cell", (60, 1.25, 38), (4, 2.5, 2)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission7(), mission8(), mission9()], DAY3_MISSIONS)
