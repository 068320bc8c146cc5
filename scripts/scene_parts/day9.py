"""Day 9, the tunnels (../shared/LEVELS.md): 25, cross the tunnel under the yard, through
the falling debris and the breach cut in its wall; 26, open the big door "mainholeBigdoor"
(door 8, the hard mix reactor): its wheel turns a full round, then the door lifts; 27,
open the vault fence "prison10" and reach the vault. From this day on the complete panel
gives the closing statement instead of the mission lines (the flow manager does that by
the day's number).

The day's place is the world's layout for day 9: the tunnel at x = 0 (z up to 70, the
breached wall at z = 40), the big door's hall at x = 30 (the door in its wall at z = 36),
the vault way at x = 60 (the fence at z = 32, the vault behind it).

Hook: `build(base)` fills the day object that days.py makes; `after_world` fits the vault
fence's lock to the world's fence door.
"""

from scene_parts import days as d
from scene_parts import day_kit, interactions
from scene_parts.world.shapes import box, cylinder, node

LEVEL = "Level"
HERE = d.path(LEVEL, "Day9")

DAY9_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Cross the tunnel under the yard through the falling debris.",
    "Open the big door by solving the hard mix reactor.",
    "Open the vault fence prison10 and reach the vault.",
]

# Door numbers: the big door is door 8 (the hard mix reactor); the vault fence has no
# puzzle of its own and reuses door 1's skull rings.
BIG_DOOR_NUMBER = 8
VAULT_FENCE_NUMBER = 1

BREACH_AT = (0, 0, 40)
# The cut through the tunnel wall: a sphere sunk below the floor, so the opening is as
# wide as the way at the feet and clears a standing agent's head.
BREACH_CUT = {"position": [0, 1.1, 40], "scale": [3.6, 3.6, 3.6]}
# The rocks fall 200 m in the 13 s that a falling `move` lives: at this speed they reach
# the tunnel floor just before they go.
ROCK_SPEED = 15.6

# How long the tunnel's patrol looks at the breach before he walks back: time for an
# agent who follows him up crouched from the way in to close in behind him.
PATROL_PAUSE = 60

WORLD_DOORS = {"Prison10": ((60, 32), "fenceanim", "Mission27")}


def after_world(level):
    day_kit.fit_world_doors(level, "Day9", WORLD_DOORS)


def _find(o, name):
    if o.get("name") == name:
        return o
    for child in o.get("children", []):
        found = _find(child, name)
        if found:
            return found
    return None


def tunnel_pieces():
    """The breached wall across the tunnel and the debris dropping from the cracked yard."""
    pieces = interactions.tunnel_pieces(HERE, BREACH_AT)
    for piece in pieces:
        cut = _find(piece, "Sphere")
        if cut:
            cut["transform"].update(BREACH_CUT)
        for component in (_find(piece, "Rock") or {}).get("components", []):
            if component["type"] == "move":
                component["fields"]["Speed"] = ROCK_SPEED
    return pieces


def _wooden(chest):
    """A loot chest dressed in the world's wood, as the tunnels' diggers left it."""
    chest["components"][0]["fields"]["sharedMaterial"] = "Wood"
    chest["children"][0]["components"][0]["fields"]["sharedMaterial"] = "WoodDark"
    return chest


def _camera(here, name, at, turn, switch_at, view):
    """A security camera on its mast at `at` turned `turn` degrees from +Z, its view
    (width, depth, near) ending at the walls, and the switch pad at `switch_at` that takes
    it off in 25 s."""
    x, z = at
    return [{"prefab": "SecurityCamera", "name": name,
             "transform": {"position": [x, 0, z], "eulerAngles": [0, turn, 0]},
             "overrides": day_kit.camera_view(*view)},
            {"prefab": "CameraSwitch", "name": f"{name}Switch",
             "transform": {"position": list(switch_at)},
             "overrides": [{"target": ".:PlayercameraOff",
                            "fields": {"SwitChoffObject": d.path(here, name)}}]}]


def mission25():
    """The tunnel under the yard: rubble along its sides, the breach in the wall at
    z = 40; past it a camera watches the diggers' chest and the way on (its switch is by
    the breach). A guard stands watch over the way up at the tunnel's end, his back to the
    tunnel: crouched, the agent closes in behind him and takes him down. Before the
    breach another guard walks the tunnel: from z = 16 up to the breach, where he looks at
    it for a while, and back down towards the way in. Following him up while his back is
    turned, the agent takes him at the breach; dawdling, he meets him coming back."""
    here = d.path(HERE, "Mission25")
    patrol, points = day_kit.patrol(here, "TunnelPatrol", [(0, 36.5), (0, 14)])
    return d.obj("Mission25", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Tunnel under the yard", (0, 1.25, 3), (6, 2.5, 4)),
        d.volume("Checkpoint", "TunnelCheckpoint", (0, 1.25, 6), (6, 2.5, 1.5)),
        d.volume("MajorHint", "Rocks fall from the cracked yard, keep moving",
                 (0, 1.25, 11), (6, 2.5, 1.5)),
        d.volume("MajorHint", "A guard walks the tunnel, follow him and take him at the breach",
                 (0, 1.25, 1.6), (6, 2.5, 1)),
        patrol,
        day_kit.patrolling_guard("PatrolGuard", (0, 16), points, PATROL_PAUSE),
        d.volume("MajorHint", "A camera watches the way on, its switch is by the breach",
                 (0, 1.25, 41), (6, 2.5, 0.6)),
        d.volume("Checkpoint", "BreachCheckpoint", (0, 1.25, 42), (6, 2.5, 1)),
    ] + _camera(here, "TunnelCamera", (-2.4, 52), 90, (-1.8, 1.25, 43.5),
                (10, 4.8, 0.2)) + [
        _wooden(interactions.chest("DiggersChest", (2.2, 0.5, 52), 75, here, reach_x=0)),
        d.volume("MajorHint", "A guard watches the way up, take him from behind",
                 (0, 1.25, 47), (6, 2.5, 0.6)),
        day_kit.standing_guard("TunnelGuard", (0, 60), 0),
        d.volume("FinishPoint", "TunnelEnd", (0, 1.25, 67), (6, 2.5, 2)),
    ])


def big_door(here):
    """The big door in the hall's wall at z = 36: "Door" (clip bigDoorOpenAnim, lifting it
    3 m) carries the leaf and the wheel; "Wheel" (clip bigdoorhandle, a full turn that
    ends in `Doorunlock.BigDoorOpen`) is what the lock unlocks."""
    spokes = [box(f"Spoke{i}", (0, 0, -0.08), (1.3, 0.08, 0.08), "Steel", euler=(0, 0, 60 * i))
              for i in range(3)]
    wheel = node("Wheel", [
        {"type": "Animation", "fields": {"clips": ["bigdoorhandle"], "playAutomatically": False}},
        {"type": "Doorunlock", "fields": {"doorStandPoint": d.path(here, "DoorStandPoint")}},
    ], [cylinder("Rim", (0, 0, 0), 1.4, 0.1, "Usable", euler=(90, 0, 0)),
        cylinder("Hub", (0, 0, -0.05), 0.3, 0.2, "SteelDark", euler=(90, 0, 0))] + spokes,
        position=(0, 1.6, -0.25))
    door = node("Door", [
        {"type": "Animation", "fields": {"clips": ["bigDoorOpenAnim"],
                                         "playAutomatically": False}},
    ], [box("Leaf", (0, 2, 0), (4, 4, 0.3), "SteelDark", True),
        box("Band", (0, 3.2, -0.16), (4, 0.2, 0.04), "Steel"),
        box("Band2", (0, 0.8, -0.16), (4, 0.2, 0.04), "Steel"), wheel])
    return node("BigDoor", children=[door], position=(30, 0, 36))


def mission26():
    """The big door's hall: a camera on its mast by the west wall looks across the strip
    in front of the door (x 27 to 35, z 26 to 34); its switch is by the same wall near
    the way in, out of the guard's sight, and takes its 25 s to work. A guard stands in
    the hall's middle watching the door, his back to the way in; the agent takes him down
    from behind before he works the door's lock. The way on is behind the door."""
    here = d.path(HERE, "Mission26")
    door = day_kit.locked_door(here, BIG_DOOR_NUMBER, "mainholeBigdoor", (30, 0, 36), 4,
                               "BigDoor")
    door[0]["components"][-1]["fields"]["DoormoveUnlock"] = d.path(here, "BigDoor", "Door",
                                                                   "Wheel")
    return d.obj("Mission26", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "The big door", (30, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "BigDoorCheckpoint", (30, 1.25, 8), (10, 2.5, 1.5)),
        d.volume("MajorHint", "A camera watches the big door, its switch is by the west wall",
                 (30, 1.25, 5.5), (10, 2.5, 0.6)),
        *day_kit.watched_by_camera(here, "HallCamera", (25.6, 30), 90,
                                   "HallSwitch", (26.2, 5), view=(8, 7.2, 2)),
        big_door(here),
        day_kit.standing_guard("DoorGuard", (30, 20), 0),
    ] + door + [
        d.volume("FinishPoint", "BeyondTheBigDoor", (30, 1.25, 41), (10, 2.5, 2)),
    ])


def mission27():
    """The vault way's camera watches the fence from its mast by the east wall; its switch
    is by the west wall. The vault fence "prison10" lifts once its skull rings are solved;
    the vault chest stands behind it and the vault's back is the finish."""
    here = d.path(HERE, "Mission27")
    return d.obj("Mission27", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "The vault", (60, 1.25, 3), (10, 2.5, 4)),
        d.volume("Checkpoint", "VaultCheckpoint", (60, 1.25, 6), (10, 2.5, 1.5)),
        d.volume("MajorHint", "The camera watches the fence, its switch is by the west wall",
                 (60, 1.25, 4.5), (10, 2.5, 0.6)),
    ] + _camera(here, "VaultCamera", (64.4, 28), -90, (57, 1.25, 7.5),
                (7.8, 9, 0.2)) + day_kit.locked_door(
        here, VAULT_FENCE_NUMBER, "prison10", (60, 0, 32), 2.4, "Prison10") + [
        _wooden(interactions.chest("VaultChest", (62.8, 0.5, 36), 150, here, reach_x=60)),
        d.volume("FinishPoint", "VaultBack", (60, 1.25, 38.6), (8, 2.5, 1.5)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    base.setdefault("children", []).extend(tunnel_pieces())
    return day_kit.fill_day(base, HERE, [mission25(), mission26(), mission27()], DAY9_MISSIONS)
