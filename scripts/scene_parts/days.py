"""The days of "GamePlay1" (../shared/LEVELS.md): the level manager with the nine puzzle
roots and the skip button's no-video panels, the intro level (day 0) with its timeline,
day 1 in the outer yard with its three missions, and the days 2 to 10 (empty for now).

`install(scene)` puts them into the level scene that make_spine_scenes.py builds, after
hud.install has put the HUD in. The shared pieces of a mission (checkpoint, major hint,
hint update, guard note, finish point, location name) are prefab instances; `prefabs()`
gives those prefab files.

World space: Y up, +Z forward. Day 1's three missions lie side by side, each a corridor
along +Z from its spawn point (mission 1 at x = 0, mission 2 at x = 30, mission 3 at
x = 60), so a player walking a mission crosses every volume in it.
"""

import importlib

from scene_parts import hud, interactions, puzzles, stealth, world
from scene_parts.objects import obj
from scene_parts.registry import registered

CANVAS = "Canvas"
LEVEL = "Level"
MANAGER = "Level/LevelManager"
OVERLAY = "PuzzleOverlay"
SWITCHERS = "Level/PanelSwitchers"
CAMERA_RIG = hud.CAMERA_RIG

PUZZLE_LAYER = 8  # the 2D puzzles: the only layer the main camera draws while one is open
PLAY_MASK = -1 & ~(1 << PUZZLE_LAYER)  # every layer but the puzzles' (as a 32-bit int)
PUZZLE_MASK = 1 << PUZZLE_LAYER

WHITE = [1, 1, 1, 1]
DIM_BG = [0.0, 0.0, 0.0, 0.6]
PANEL_BG = [0.05, 0.06, 0.08, 0.92]
BUTTON = [0.22, 0.24, 0.28, 1]
BUTTON_GO = [0.16, 0.45, 0.22, 1]

# The puzzle list of LEVELS.md, in the level manager's order: door number, kind, root tag
# (the tag picks the skip button's no-video panel; the final word has none).
PUZZLES = [
    (1, "SkullRings", "4SkullPuzzle"),
    (2, "SketchIt", "MusicPuzzel"),
    (3, "NumberStop", "RandomNumberPuzzle"),
    (4, "PinForward", "AssaianCreedPuzzle"),
    (5, "MixReactor", "4inbetweenPuzzel"),
    (6, "LetterRings", "ChinessLanguagePuzzel"),
    (7, "CircleDodge", "CircleRotatingPuzzel"),
    (8, "MixReactorHard", "4inbetweenPuzzel"),
    (9, "FinalWord", None),
]

# The skip button's no-video panels: the level manager's field and the okay action that
# lets that kind of puzzle count down again.
NO_VIDEO_PANELS = [
    ("SkullPuzzlePanel", "PuzzlePanelOkay"),
    ("MuzicPuzzlePanel", "PuzzlePanelOkay"),
    ("CircleRotatePanel", "LevelCheckOkay"),
    ("CircleRotatePanel2", "LevelCheckOkay"),
    ("ChaniesPuzzlePanel", "PuzzlePanelOkay"),
    ("InbetweenPuzzelPanel", "ClockPuzzleCheckOkay"),
    ("RandomNumberPanel", "StringCountOkay"),
    ("AssaianCreedPanel", "LevelCheckOkay"),
]

# Seconds by sub-level: the intro (0) and then three missions a day, a little longer each
# day.
LEVEL_TIME = [600] + [300 + 15 * ((sub_level - 1) // 3) for sub_level in range(1, 31)]

INTRO_TIMELINE = "IntroArrival"
INTRO_LENGTH = 12.5
INTRO_CAPTIONS = [
    "Day 0. The prison bus reaches the gate.",
    "Inside sits agent Dario Kessun, caught breaking into the prison.",
    "The sentence: death by hanging, in ten days.",
]

DAY1_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Reach the gate house without being seen.",
    "Loot the yard chests and find the guard's note.",
    "Open the locked door by solving the skull rings.",
]

DOOR1_HINTS = [  # what the hint panel says before the first locked door
    "Skull Rector Puzzel , Puzzels are always difficult to solve but every puzzel has a loop "
    "hole , Matching the patteren might help you to get through , Name of Puzzel Skull Rector "
    "gives Us hint , May be we need to match the skulls",
    "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their throat",
    "Fight with the guards by locking on them , This will make you face towards the Guards and "
    "Can kill them in One blow.",
]

YARD_HINTS = [
    "Loot is Avalible Around You in the Boxes,Find them Dont Miss The Coins,These coins will "
    "help You Later",
    "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their throat",
    "The Security Camera Controll Panel Are on the Light Towers , Get On the Light Tower and "
    "switch of the camera First Then proceed Further",
]


# --- building blocks ---------------------------------------------------------------------
def path(*names):
    return "/".join(names)


def call(target, component, action, *args):
    binding = {"target": target, "component": component, "action": action}
    if args:
        binding["args"] = list(args)
    return binding


def rect(pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch():
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def text(name, content, pos=(0, 0), size=(800, 80), font=40, active=True):
    return obj(name, [rect(pos, size), {"type": "Text", "fields": {
        "text": content, "fontSize": font, "alignment": "MiddleCenter", "color": WHITE,
        "raycastTarget": False}}], active=active)


def button(name, label, pos, on_click, size=(360, 90), color=BUTTON, font=32, extra=()):
    label_obj = obj("Label", [stretch(), {"type": "Text", "fields": {
        "text": label, "fontSize": font, "alignment": "MiddleCenter", "raycastTarget": False}}])
    return obj(name, [rect(pos, size), {"type": "Image", "fields": {"color": color}},
                      {"type": "Button", "fields": {"onClick": list(on_click)}}] + list(extra),
               [label_obj])


def canvas(name, children, sorting_order, active=True):
    return obj(name, [{"type": "Canvas", "fields": {
        "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
        "sortingOrder": sorting_order}}], children, active=active)


def block(name, position, size, solid=True, mesh="Box", active=True):
    """Placeholder geometry: a mesh of `size`, solid unless told otherwise."""
    components = [{"type": "MeshRenderer", "fields": {"mesh": mesh}}]
    if solid:
        components.append({"type": "BoxCollider"})
    return obj(name, components, position=position, scale=size, active=active)


def marker(name, position, euler=(0, 0, 0)):
    return obj(name, position=position, euler=euler)


def volume(prefab, name, position, size, fields=None, component=None):
    """A prefab instance of one of the shared trigger volumes, sized for where it stands."""
    overrides = [{"target": ".:BoxCollider", "fields": {"size": list(size)}}]
    if fields:
        overrides.append({"target": f".:{component}", "fields": fields})
    return {"prefab": prefab, "name": name, "transform": {"position": list(position)},
            "overrides": overrides}


def corridor(x, length, width=8):
    """The walls and floor strip of a mission's way along +Z from z = -2."""
    half = width / 2
    middle = length / 2 - 2
    return [
        block("WallLeft", (x - half - 0.25, 1.5, middle), (0.5, 3, length)),
        block("WallRight", (x + half + 0.25, 1.5, middle), (0.5, 3, length)),
        block("Path", (x, -0.45, middle), (width, 0.1, length), solid=False, mesh="Plane"),
    ]


# --- the shared pieces: prefabs ---------------------------------------------------------
def _with_marker(root, mesh, size, height=0.05):
    root.pop("transform", None)
    root.setdefault("children", []).append(
        {"name": "Marker", "transform": {"position": [0, -1.2 + height, 0],
                                         "scale": list(size)},
         "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh}}]})
    return root


def _trigger_root(name, components):
    return {"name": name, "components": [
        {"type": "BoxCollider", "fields": {"size": list(hud.TRIGGER_SIZE), "isTrigger": True}}]
        + list(components)}


def prefabs():
    """The prefab files of the shared mission pieces, by name. A piece whose component is
    not yet in the build is a plain trigger volume until the script is run again."""
    pieces = {
        "Checkpoint": _with_marker(hud.checkpoint("Checkpoint", (0, 0, 0)), "Cylinder",
                                   (1.5, 0.05, 1.5)),
        "MajorHint": _with_marker(hud.major_hint("MajorHint", (0, 0, 0)), "Cylinder",
                                  (1, 0.05, 1)),
        "HintUpdate": hud.hint_update("HintUpdate", (0, 0, 0), ("", "", "")),
        "GuardNote": _with_marker(hud.guard_note("GuardNote", (0, 0, 0)), "Quad",
                                  (0.4, 0.5, 1), height=0.3),
        "FinishPoint": _with_marker(_trigger_root("FinishPoint", [{"type": "FinishPoint"}]),
                                    "Cylinder", (2.5, 0.05, 2.5)),
        "LocationName": _trigger_root(
            "LocationName", [{"type": "LocationCheck"}] if registered("LocationCheck") else []),
    }
    pieces["HintUpdate"].pop("transform", None)
    return {**{name: {"prefab": name, "root": root} for name, root in pieces.items()},
            **stealth.prefabs()}


# --- the level manager -------------------------------------------------------------------
def _puzzle_root(door, kind, tag):
    return puzzles.root(door, kind, tag)


def _no_video_panel(field, okay):
    here = path(OVERLAY, field)
    return obj(field, [stretch(), {"type": "Image", "fields": {"color": DIM_BG}},
                       {"type": "UiActiveCheck"}], [
        text("Line", "No video is ready just now. The lock's timer waits while you read this.",
             (0, 80), (1300, 160), font=40),
        button("OkButton", "OK", (0, -120),
               [call(MANAGER, "Level_Manger", okay), call(here, "UiActiveCheck", "setactivefalse")],
               color=BUTTON_GO),
    ], active=False)


def puzzle_overlay():
    """The canvas over the HUD (which is see-through while a puzzle is open) that holds the
    no-video panels."""
    return canvas(OVERLAY, [_no_video_panel(field, okay) for field, okay in NO_VIDEO_PANELS],
                  sorting_order=2)


def level_manager(checkpoints):
    fields = {
        "DayToActive": [path(LEVEL, f"Day{day}") for day in range(11)],
        "Level_Time": LEVEL_TIME,
        "Puzzle": [path(MANAGER, f"Puzzle{door}_{kind}") for door, kind, _ in PUZZLES],
        "CheckPoint": checkpoints,
        "PuzzleName": "",
        "Level_9_Sub1": path(LEVEL, "Day8", "ControlRoomLights"),
        "totalAvalibleloot": sum(amount for _, _, amount in CHESTS),
        "myLayer": PLAY_MASK,
        "DefaultSkipLayer": PUZZLE_MASK,
    }
    fields.update({field: path(OVERLAY, field) for field, _ in NO_VIDEO_PANELS})
    return obj("LevelManager", [{"type": "Level_Manger", "fields": fields}],
               [_puzzle_root(*p) for p in PUZZLES])


def panel_switchers():
    """The panel switcher the mission triggers open panels with (the conversation, the
    camera views, the prisoner records) and one for the camera rig that goes with the
    views. The main switcher comes last, so it is the one `AllPanels.instance` names."""
    return obj("PanelSwitchers", children=[
        obj("CameraRigSwitcher", [{"type": "AllPanels", "fields": {"panel": [CAMERA_RIG]}}]),
        obj("PanelSwitcher", [{"type": "AllPanels", "fields": {"panel": [
            path(CANVAS, "ConversationPanel"), path(CANVAS, hud.CAMERA_VIEW),
            path(CANVAS, hud.RECORDS)]}}]),
    ])


# --- day 0: the intro ----------------------------------------------------------------------
def intro_timeline():
    """The timeline of the arrival: the intro camera, the bus and three captions, ending
    in the flow manager's IntroLevel. It plays as day 0 comes on."""
    captions = [text(f"Caption{i}", line, (0, -500), (1000, 50), font=30, active=False)
                for i, line in enumerate(INTRO_CAPTIONS)]
    return obj("IntroTimeline", [{"type": "PlayableDirector", "fields": {
        "playableAsset": INTRO_TIMELINE, "playOnAwake": True, "wrapMode": "Hold",
        "bindings": [CANVAS]}}], [
        obj("IntroCamera", [{"type": "Camera", "fields": {"depth": 2, "fieldOfView": 50}}],
            active=False, position=(8, 3, -12), euler=(8, -30, 0)),
        block("PrisonBus", (0, 1.5, -6), (2.5, 3, 9), solid=False, active=False),
        block("Gate", (0, 2.5, 6), (8, 5, 0.5), solid=False),
        canvas("IntroCanvas", captions + [
            button("SkipIntroButton", "Skip intro", (840, 110),
                   [call(CANVAS, "Guimanager", "IntroLevel")], size=(220, 80), font=28),
        ], sorting_order=1),
    ], tag="Introlevel1")


def intro_timeline_asset():
    tracks = [{"target": "IntroCamera", "start": 0, "end": INTRO_LENGTH},
              {"target": "PrisonBus", "start": 0, "end": 8}]
    for i in range(len(INTRO_CAPTIONS)):
        tracks.append({"target": f"IntroCanvas/Caption{i}", "start": 4 * i, "end": 4 * i + 4})
    return {"duration": INTRO_LENGTH, "activationTracks": tracks,
            "signals": [{"time": 12.0, "target": {"binding": 0}, "component": "Guimanager",
                         "action": "IntroLevel"}]}


def day0():
    # The intro has no missions to play; its three slots exist so that whatever sub-level
    # is stored has a slot, and the objective of slot 2 (sub-level 0) is its line.
    slots = [obj(f"Arrival{i}") for i in range(3)]
    stops = [marker(f"BusStop{i}", (2 * i - 2, 0, -2)) for i in range(3)]
    lines = ["Watch the bus reach the gate.", "Hear the sentence at the gate.",
             "Watch the prison bus bring Dario Kessun in."]
    return obj("Day0", [{"type": "SubLevelMissionManager", "fields": {
        "Sublevels": [path(LEVEL, "Day0", s["name"]) for s in slots],
        "PlayerSpawnPoint": [path(LEVEL, "Day0", s["name"]) for s in stops],
        "LevelCompleteFailDescription": lines}}],
        slots + stops + [intro_timeline()])


# --- day 1: the outer yard -------------------------------------------------------------
CHESTS = [("Chest1", (26, 0.5, 12), 50), ("Chest2", (34, 0.5, 18), 75),
          ("Chest3", (26, 0.5, 28), 100), ("Chest4", (34, 0.5, 64), 50),
          # The old wages box at the back of the lean-to's second row.
          ("Chest5", (53.2, 0.5, 41.5), 75)]


# The yard stores' lean-to east of the way (x 34.5..54, z 37..55): its south and north
# doors in the way's east wall; its rows are in the world layout.
LEAN_TO_DOORS = [(37.2, 39.8), (52.3, 54.7)]


YARD_ROTA = (
    "Yard rota \n The lane man stands in the gap by the gate house path and watches it. "
    "Now and then he walks back to his post in the east yard: that is when the path is "
    "free. \n Nobody watches the path from the gate house itself.")


def _with_side_gap(walls, x, *gaps):
    """Splits a corridor's right wall (at `x` + 4.25) round the openings z = gap[0]..gap[1]
    (given south to north)."""
    right = next(w for w in walls if w["name"] == "WallRight")
    walls.remove(right)
    edges = [-2] + [z for gap in gaps for z in gap] + [right["transform"]["scale"][2] - 2]
    runs = list(zip(edges[::2], edges[1::2]))
    names = ["WallRight"] + [f"WallRightMiddle{i}" for i in range(1, len(runs) - 1)]
    for name, (z0, z1) in zip(names + ["WallRightNorth"], runs):
        walls.append(block(name, (x + 4.25, 1.5, (z0 + z1) / 2), (0.5, 3, z1 - z0)))
    return walls


def mission1():
    """Reach the gate house unseen: a note, a checkpoint, a major hint and the hints for
    the yard on the way up the corridor, the gate house door at its end. Half way up, the
    lane guard stands in a gap of the east wall and watches the path; he walks back to his
    post in the east yard (his back to the gap) and stays there a while, which is when the
    player goes by. The major hint just before the checkpoint marks where the player sees
    him without being seen, and the yard rota on the way says what to wait for."""
    here = path(LEVEL, "Day1", "Mission1")
    rounds = path(here, "LaneRounds")
    lane_guard = {"prefab": "Guard", "name": "LaneGuard",
                  "transform": {"position": [9.5, 0, 32]},
                  "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                      "waypoints": [path(rounds, "Lane"), path(rounds, "Post")],
                      "waypointPause": 20}}]}
    return obj("Mission1", children=_with_side_gap(corridor(0, 66), 0, (30, 34)) + [
        marker("Spawn", (0, 0, 0)),
        volume("LocationName", "Outer yard", (0, 1.25, 3), (8, 2.5, 4)),
        volume("GuardNote", "GuardNote", (0, 1, 10), (8, 2, 1.5)),
        volume("GuardNote", "YardRota", (0, 1, 15), (8, 2, 1.5), {"GuardNoteTExt": YARD_ROTA},
               "guardnote"),
        volume("MajorHint", "Wait here until the lane guard walks back to his post",
               (0, 1.25, 17.5), (8, 2.5, 1)),
        volume("Checkpoint", "YardCheckpoint", (0, 1.25, 20), (8, 2.5, 3)),
        volume("MajorHint", "Keep close to the left wall", (0, 1.25, 30), (8, 2.5, 3)),
        obj("LaneRounds", children=[marker("Lane", (4.6, 0, 32)), marker("Post", (9.5, 0, 32))]),
        lane_guard,
        volume("HintUpdate", "YardHints", (0, 1.25, 40), (8, 2.5, 3),
               dict(zip(("Hint1", "Hint2", "Hint3"), YARD_HINTS)), "hintUpdateTrigger"),
        volume("FinishPoint", "GateHouseDoor", (0, 1.25, 56), (8, 2.5, 4)),
        block("GateHouse", (0, 2, 63), (10, 4, 6)),
    ])


STORES_LIST = (
    "Stores list \n The back of the stores is shut off by the new sheds. Go round through "
    "the lean-to on the east side: in by its south door, along its rows and out by its north "
    "door. \n The old wages box is still in the lean-to, at the back of its second row.")


def mission2():
    """Loot the yard stores and find the note a guard dropped; a prisoner talks through the
    fence, the guard hut has the camera views and the prisoner records and, in its drawer,
    the stores list. The sheds past the hut close the way, which goes round through the
    lean-to east of it (in at its south door, along its six rows and out at its north
    door) past the old wages box at the back of its second row; then the way winds between
    the rows of store shelves to the last chest and the exit."""
    here = path(LEVEL, "Day1", "Mission2")
    children = _with_side_gap(corridor(30, 72), 30, LEAN_TO_DOORS[0], LEAN_TO_DOORS[1]) + [
        marker("Spawn", (30, 0, 0)),
        volume("LocationName", "Yard stores", (30, 1.25, 3), (8, 2.5, 4)),
        volume("Checkpoint", "StoresCheckpoint", (30, 1.25, 8), (8, 2.5, 2)),
    ] + [made_of(interactions.chest(*c, here, 30), "Wood") for c in CHESTS] + [
        volume("GuardNote", "DroppedNote", (30, 1, 22), (8, 2, 1.5)),
        volume("MajorHint", "Two more chests wait past the guard hut",
               (30, 1.25, 25), (8, 2.5, 1)),
        block("Fence", (33.9, 1.5, 12), (0.2, 3, 8), solid=False),
        block("Prisoner", (33.5, 0.9, 12), (0.6, 1.8, 0.6), solid=False, mesh="Capsule"),
        block("GuardHut", (30, 1.5, 36), (6, 3, 4), solid=False),
        volume("GuardNote", "StoresList", (30, 1, 36.5), (8, 2, 1.5),
               {"GuardNoteTExt": STORES_LIST}, "guardnote"),
        volume("MajorHint", "The way on is through the lean-to on the east side",
               (30, 1.25, 38.5), (8, 2.5, 1)),
        # The sheds across the way: the old wages box's pick-up zone reaches into the shut
        # gap between them, where nobody stands, so it is offered in the lean-to only.
        made_of(block("ShedWallSouth", (30, 1.5, 40.3), (8, 3, 0.5)), "Wood"),
        made_of(block("ShedWallNorth", (30, 1.5, 52), (8, 3, 0.5)), "Wood"),
        # The stores are shut at both ends, so the way round the sheds is the lean-to's.
        block("WallSouth", (30, 1.5, -2.25), (9, 3, 0.5)),
        block("WallNorth", (30, 1.5, 70.25), (9, 3, 0.5)),
        hud.choice_log(),
        volume("FinishPoint", "StoresExit", (30, 1.25, 67.5), (8, 2.5, 3)),
    ]
    return obj("Mission2", children=children + interactions.mission2_panels())


DOOR_NOTE = (
    "Gate house key \n Lost it again. The local door takes the skull rings instead: touch "
    "each ring when its skull is at the top and it stops there. Four skulls in a row and "
    "the lock gives. \n The wages box stays in the inner yard, by the east wall.")


def _door_wall(x, z, door_width, width=8):
    """The wall across a corridor either side of its door's posts, so the way on is through
    the door and nowhere else."""
    post = door_width / 2 + 0.4
    side = width / 2 - post
    pieces = [block(name, (x + sign * (post + side / 2), 1.5, z), (side, 3, 0.5))
              for name, sign in (("DoorWallWest", -1), ("DoorWallEast", 1))]
    for piece in pieces:
        made_of(piece, "Brick")
    return pieces


def made_of(piece, material):
    """Gives `piece` (a block or a chest) the material of what it is made of."""
    piece["components"][0]["fields"]["sharedMaterial"] = material
    return piece


# The gate house way's doors into the east yard (z ranges in its east wall): out before
# the stacked crates, back in between them and the local door. The yard's fences are in the
# world layout.
EAST_YARD_DOORS = [(8.3, 10.7), (21.5, 24.5)]


def _door_note():
    """The note on the lock, pinned at the end of the east yard's fenced lanes against the
    way's wall. Its volume reaches through the wall into the shut gap between the crates,
    where nobody stands, so it opens only where the note lies."""
    return {"prefab": "GuardNote", "name": "DoorNote", "transform": {"position": [65.2, 1, 19.6]},
            "overrides": [{"target": ".:BoxCollider",
                           "fields": {"size": [6.6, 2, 1.5], "center": [-2.5, 0, 0]}},
                          {"target": ".:guardnote", "fields": {"GuardNoteTExt": DOOR_NOTE}}]}


def mission3():
    """Open the local door: crates stacked across the way send the player out into the east
    yard, where the fences wind to the note on how the lock works; back in, the skull-ring
    hints and the door, and the inner yard behind it with the wages chest by its east wall
    on the way to the far end."""
    here = path(LEVEL, "Day1", "Mission3")
    return obj("Mission3", children=_with_side_gap(corridor(60, 62), 60, *EAST_YARD_DOORS) + [
        marker("Spawn", (60, 0, 0)),
        volume("LocationName", "Gate house", (60, 1.25, 3), (8, 2.5, 4)),
        volume("Checkpoint", "DoorCheckpoint", (60, 1.25, 6), (8, 2.5, 1.5)),
        volume("MajorHint", "Crates block the way to the door, go round through the east yard",
               (60, 1.25, 7.5), (8, 2.5, 1)),
        made_of(block("CrateStackSouth", (60, 1.2, 11), (8, 2.4, 0.6)), "Wood"),
        _door_note(),
        # Low enough for the door camera to look over at the door.
        made_of(block("CrateStackNorth", (60, 1, 20.9), (8, 2, 0.5)), "Wood"),
        volume("HintUpdate", "LocalDoorHints", (60, 1.25, 21.6), (8, 2.5, 1),
               dict(zip(("Hint1", "Hint2", "Hint3"), DOOR1_HINTS)), "hintUpdateTrigger"),
    ] + interactions.local_door() + _door_wall(60, interactions.DOOR1_AT[2],
                                               interactions.DOOR1_WIDTH) + [
        volume("LocationName", "Inner yard", (60, 1.25, 29), (8, 2.5, 2)),
        made_of(interactions.chest("WagesChest", (63.4, 0.5, 44), 75, here, 60), "Wood"),
        volume("FinishPoint", "InnerYard", (60, 1.25, 55), (8, 2.5, 3)),
        # The inner yard's far wall: the way in is the local door.
        made_of(block("InnerYardWall", (60, 1.5, 60.25), (9, 3, 0.5)), "Brick"),
        # The way is shut at its start: the way on is through its doors.
        block("WallSouth", (60, 1.5, -2.25), (9, 3, 0.5)),
    ])


def day1():
    missions = [mission1(), mission2(), mission3()]
    here = path(LEVEL, "Day1")
    return obj("Day1", [{"type": "SubLevelMissionManager", "fields": {
        "Sublevels": [path(here, m["name"]) for m in missions],
        "PlayerSpawnPoint": [path(here, m["name"], "Spawn") for m in missions],
        "LevelCompleteFailDescription": DAY1_MISSIONS}}], missions, active=False)


DAY1_CHECKPOINTS = [path(LEVEL, "Day1", "Mission1", "YardCheckpoint"),
                    path(LEVEL, "Day1", "Mission2", "StoresCheckpoint"),
                    path(LEVEL, "Day1", "Mission3", "DoorCheckpoint")]


def later_day(day):
    base = obj(f"Day{day}", active=False)
    if day == 2:
        return stealth.day2(base)
    content = day_content(day)
    return content.build(base) if content else base


def day_content(day):
    """The module that fills a later day, scripts/scene_parts/dayN.py, if it is written yet:
    `build(base)` fills the day object, and an optional `after_world(level)` fits the day's
    locks to the doors the world stood in its place."""
    try:
        return importlib.import_module(f"scene_parts.day{day}")
    except ModuleNotFoundError as missing:
        if missing.name != f"scene_parts.day{day}":
            raise
        return None


def cutscenes():
    """The level's timeline manager with its two stealth-kill cutscenes (their timelines
    come with the guards)."""
    if not registered("TimelineManager"):
        return None
    shots = [obj(name, [{"type": "PlayableDirector", "fields": {"playOnAwake": False}}])
             for name in ("NeckBreakUnarmed", "NeckBreakArmed")]
    fields = {"TimelineNeckBreakGameObject": "Cutscenes/NeckBreakUnarmed",
              "TimelineNeckBreak1GameObject": "Cutscenes/NeckBreakArmed"}
    for content in day_contents("cutscene_fields"):
        fields.update(content.cutscene_fields())
    return obj("Cutscenes", [{"type": "TimelineManager", "fields": fields}], shots)


def install(scene):
    """Replaces the level scene's "Level" root with the days and adds the puzzle overlay
    and the cutscenes."""
    level = obj(LEVEL, children=[
        level_manager(DAY1_CHECKPOINTS),
        panel_switchers(),
        block("Ground", (30, -0.5, 30), (140, 1, 140)),
        day0(), day1(),
    ] + [later_day(day) for day in range(2, 11)])
    world.furnish(level["children"])
    stealth.after_world(level)
    for day in range(3, 11):
        content = day_content(day)
        if content and hasattr(content, "after_world"):
            content.after_world(level)
    roots = scene["objects"]
    roots[:] = [level if o.get("name") == LEVEL else o for o in roots]
    roots.append(puzzle_overlay())
    extra = cutscenes()
    if extra:
        roots.append(extra)
    for content in day_contents("after_scene"):  # what a day adds outside its day object
        content.after_scene(scene)
    return stealth.install(scene)


def day_contents(hook):
    """The later days' modules that have `hook` (after_scene, cutscene_fields, timelines)."""
    found = (day_content(day) for day in range(3, 11))
    return [content for content in found if content and hasattr(content, hook)]


def timelines():
    """The timeline assets of the days, by name."""
    out = {INTRO_TIMELINE: intro_timeline_asset(), **stealth.timelines()}
    for content in day_contents("timelines"):
        out.update(content.timelines())
    return out
