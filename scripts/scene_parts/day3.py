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


# The key the world lays in the last cell, at its spot, and the mission's pick-up that
# takes it: the model goes into the pick-up, so taking the key takes it off the floor.
KEY_SPOT = (-5, 34.5)


def _carry_world_key(level):
    day = next(o for o in level["children"] if o.get("name") == "Day3")
    world = next(o for o in day["children"] if o.get("name") == "World")
    mission = next(o for o in day["children"] if o.get("name") == "Mission7")
    pickup = next(o for o in mission["children"] if o.get("name") == "Key")

    def is_key(o):
        p = o.get("transform", {}).get("position", [None, 0, None])
        return o.get("name", "").startswith("Key") and (p[0], p[2]) == KEY_SPOT

    model = next((o for o in world["children"] if is_key(o)), None)
    if model is None:
        raise SystemExit(f"Day3: the world has no key at {KEY_SPOT} for Mission7/Key")
    world["children"].remove(model)
    at, here = model["transform"]["position"], pickup["transform"]["position"]
    model["transform"]["position"] = [a - b for a, b in zip(at, here)]
    model["name"] = "Model"
    pickup.setdefault("children", []).append(model)


def after_world(level):
    day_kit.fit_world_doors(level, "Day3", WORLD_DOORS)
    _carry_world_key(level)


def mission7():
    """The key lies in the last west cell; taking it brings the fence door's lock up (until
    then a hint says the door needs its key). Behind the opened fence is the way out."""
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
        d.volume("Checkpoint", "BlockACheckpoint", (0, 1.25, 8), (3.6, 2.5, 2)),
        d.volume("MajorHint", "The fence door needs its key", (0, 1.25, 33), (3.6, 2.5, 2)),
        key,
    ] + door + [
        d.volume("FinishPoint", "BlockAExit", (0, 1.25, 42), (8, 2.5, 2)),
    ])


def mission8():
    """The prisoner in the west cage at (27, 14) waits at its door; walking up to it frees
    him, and the freed prisoner brings the way out of the cages with him (the finish comes
    on with him), so the mission ends only with him free."""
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
    return d.obj("Mission8", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "The cages", (30, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "CagesCheckpoint", (30, 1.25, 8), (4, 2.5, 2)),
        d.volume("MajorHint", "Free the prisoner in the west cage", (30, 1.25, 11), (4, 2.5, 2)),
        release, freed,
    ])


def mission9():
    """Cell door "prison1" at the end of its hall: the number stop opens it, and the cell
    behind is the finish."""
    here = d.path(HERE, "Mission9")
    return d.obj("Mission9", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Prison1 hall", (60, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "HallCheckpoint", (60, 1.25, 10), (4, 2.5, 2)),
    ] + day_kit.locked_door(here, PRISON1_NUMBER, "prison1", (60, 0, 34), 1.8, "Prison1") + [
        d.volume("FinishPoint", "Prison1Cell", (60, 1.25, 38), (4, 2.5, 2)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission7(), mission8(), mission9()], DAY3_MISSIONS)
