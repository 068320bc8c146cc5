"""Day 5, the mess hall (../shared/LEVELS.md): 13, hear the guards' talk (a cutscene, then
the agent's answer to himself, a dialogue choice); 14, the kitchen (a cutscene shows the
cook at his supper and gives the agent the knife; the knife's takedown is the cutscene
kill); 15, out through "prison2" (door 5, mix skull reactor).

The day's place is the world's layout for day 5: the mess hall along +Z at x = 0, the
kitchen at x = 30 with the cook's table before its back end, the way to "prison2" at
x = 60 (the door stands in a wall across the way at z = 32).

Hooks: `build(base)` fills the day object that days.py makes; `after_world` fits the lock
of "prison2"; `cutscene_fields()` hands the level's timeline manager the day's two
cutscenes; `timelines()` gives their assets.
"""

from scene_parts import days as d
from scene_parts import day_kit, hud
from scene_parts.day4 import patrol_guard

LEVEL = "Level"
HERE = d.path(LEVEL, "Day5")

DAY5_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Listen to the guards talking in the mess hall.",
    "Take the cook's knife and take him down.",
    "Get out through prison2 with the mix reactor.",
]

PRISON2_NUMBER = 5

KITCHEN_ROTA = (
    "Kitchen rota \n The cook eats at his own table at nine, his back to the door, his eyes "
    "on the back door: nobody goes out that way while he eats. \n The camera stays on all "
    "night; its switch is by the west wall.")

GUARDS_TALK = "Day5GuardsTalk"
KITCHEN_EAT = "Day5KitchenEat"
CONVERSATION = "Day5Overheard"

TALK_LINES = [
    ("Guard", "The cook takes his supper at nine, always with his back to the kitchen."),
    ("Guard", "And he leaves his knife by the stove. One day someone will take it."),
    ("Second guard", "They hang the agent at the end of the week. The gallows are ready."),
    ("Second guard", "The way to the yard is through prison2. Keep that door shut."),
]
LINE_SECONDS = 3.0
TALK_LENGTH = LINE_SECONDS * len(TALK_LINES)

KITCHEN_LINES = [
    "The cook sits down to his supper with his back to the room.",
    "His knife lies by the stove. Take it, and come up behind him.",
]
KITCHEN_LENGTH = 7.0

WORLD_DOORS = {"Prison2": ((60, 32), "jailopen2", "Mission15")}


def after_world(level):
    day_kit.fit_world_doors(level, "Day5", WORLD_DOORS)


def cutscene_fields():
    """The kitchen meal and the guards' talk are the level's cutscenes of day 5."""
    return {"TimelineKitchenEat": d.path(HERE, "Mission14", "KitchenEat"),
            "TimelineLevel5Talk": d.path(HERE, "Mission13", "GuardsTalk")}


def _track(target, start, end, after=None, binding=0):
    track = {"target": {"binding": binding, "path": target}, "start": start, "end": end}
    if after:
        track["postPlayback"] = after
    return track


def timelines():
    talk = [_track("TalkCamera", 0, TALK_LENGTH)]
    talk += [_track(f"TalkCanvas/Caption{i}", LINE_SECONDS * i, LINE_SECONDS * (i + 1))
             for i in range(len(TALK_LINES))]
    # Then the agent thinks it over (the conversation), and the way on is open.
    talk += [_track("TalkCanvas/Conversation", TALK_LENGTH, TALK_LENGTH + 0.1, "Active"),
             _track("HallDoor", TALK_LENGTH, TALK_LENGTH + 0.1, "Active", binding=1)]
    kitchen = [_track("KitchenCamera", 0, KITCHEN_LENGTH)]
    half = KITCHEN_LENGTH / 2
    kitchen += [_track(f"KitchenCanvas/Caption{i}", half * i, half * (i + 1))
                for i in range(len(KITCHEN_LINES))]
    kitchen.append(_track("Knife", 0, KITCHEN_LENGTH - 0.1, binding=2))  # taken at the end
    return {
        GUARDS_TALK: {"duration": TALK_LENGTH + 0.1, "activationTracks": talk},
        KITCHEN_EAT: {"duration": KITCHEN_LENGTH, "activationTracks": kitchen, "signals": [
            # The knife is in the agent's hand: the HUD shows it as the weapon.
            {"time": KITCHEN_LENGTH - 0.1, "target": {"binding": 1}, "component": "Guimanager",
             "action": "WeaponSystem", "args": [1]}]},
    }


def _cutscene(name, asset, bindings, camera, children):
    """A cutscene object of the level's timeline manager: off until it is played, then its
    camera and captions come and go as its timeline says."""
    return d.obj(name, [{"type": "PlayableDirector", "fields": {
        "playableAsset": asset, "playOnAwake": False, "wrapMode": "None",
        "bindings": list(bindings)}}], [camera] + list(children))


def _caption(name, speaker, line):
    content = f"{speaker}: {line}" if speaker else line
    return d.obj(name, [d.rect((0, -260), (1500, 110)), {"type": "Image", "fields": {
        "color": d.DIM_BG, "raycastTarget": False}}],
        [d.text("Line", content, (0, 0), (1460, 100), font=36)], active=False)


def _camera(name, position, euler, fov=45):
    return d.obj(name, [{"type": "Camera", "fields": {"depth": 2, "fieldOfView": fov}}],
                 active=False, position=position, euler=euler)


def _conversation(here):
    """The agent's own thoughts after the talk, with a choice; it closes itself at its end."""
    me = d.path(here, "Conversation")
    # Below the major-hint box and above a banner advert along the bottom edge.
    choices = [d.button(f"Choice{i}", "", (0, -110 - i * 110), [], size=(1100, 95), font=32)
               for i in range(2)]
    for choice in choices:
        choice["active"] = False
    talk = {"type": "RPGTalk", "fields": {
        "conversation": CONVERSATION, "speakerText": d.path(me, "Speaker"),
        "lineText": d.path(me, "Line"), "nextButton": d.path(me, "NextButton"),
        "choiceButtons": [d.path(me, f"Choice{i}") for i in range(2)], "panel": me}}
    return d.obj("Conversation", [d.stretch(), {"type": "Image", "fields": {"color": d.DIM_BG}},
                                  talk], [
        d.text("Speaker", "", (0, 110), (1200, 70), font=40),
        d.text("Line", "", (0, 10), (1400, 120), font=36),
        d.button("NextButton", "Next", (700, -340), [], size=(240, 80)),
    ] + choices, active=False)


def mission13():
    """Two guards talk at the middle of the hall. Walking between the tables towards them
    plays their talk (the timeline manager's level-5 talk); the agent then thinks it over
    and picks what to do, and the door at the hall's north end, the finish, comes on. A
    third guard walks the west aisle; from the middle aisle (10 m off his way) he cannot
    see the player. A camera on its mast at z = 30 watches the way to that door (x -4 to
    4, z 32 to 44); its switch is by the east wall at z = 37.5, reached up the east aisle,
    17 m off the walking guard's way, and takes its 25 s to work."""
    here = d.path(HERE, "Mission13")
    talk_here = d.path(here, "GuardsTalk")
    captions = [_caption(f"Caption{i}", speaker, line)
                for i, (speaker, line) in enumerate(TALK_LINES)]
    talk = _cutscene("GuardsTalk", GUARDS_TALK, [talk_here, here], _camera(
        "TalkCamera", (3.6, 2.1, 15.2), (6, -34, 0)),
        [d.canvas("TalkCanvas", captions + [_conversation(d.path(talk_here, "TalkCanvas"))],
                  sorting_order=3)])
    door = d.volume("FinishPoint", "HallDoor", (0, 1.25, 42), (8, 2.5, 2))
    door["active"] = False
    guards = [{"prefab": "FigureGuard", "name": name,
               "transform": {"position": [x, 0, 20.5], "eulerAngles": [0, turn, 0]}}
              for name, x, turn in (("TalkingGuard", -0.8, 90), ("SecondGuard", 0.8, -90))]
    return d.obj("Mission13", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Mess hall", (0, 1.25, 3), (19, 2.5, 4)),
        d.volume("Checkpoint", "HallCheckpoint", (0, 1.25, 6), (19, 2.5, 1.5)),
        d.obj("TalkSpot", [{"type": "BoxCollider", "fields": {"size": [19.4, 2.5, 1.5],
                                                             "isTrigger": True}},
                           {"type": "timeLinePlay"}], position=(0, 1.25, 12.5)),
        d.volume("MajorHint", "Keep to the middle aisle - a guard walks the west one",
                 (0, 1.25, 8), (19, 2.5, 1.5)),
        *day_kit.watched_by_camera(here, "DoorCamera", (0, 30), 0, "EastSwitch", (8.8, 37.5), 180),
        talk, door, hud.choice_log("ChoiceLog", d.path(talk_here, "TalkCanvas", "Conversation")),
    ] + guards + patrol_guard(here, "HallGuard", ((-8.5, 4), (-8.5, 30)), 4))


def mission14():
    """The cook eats at his table before the kitchen's back end, facing it: no one gets by
    him unseen. Walking into the kitchen plays the meal (the timeline manager's kitchen
    cutscene) and hands the agent the knife, which brings the cook's armed takedown: behind
    him the HUD offers "Takedown". The back end of the kitchen is the finish. A camera on
    its mast at z = 11 watches the kitchen's middle (x 26.8 to 34.8, z 13 to 25, the stoves
    close the east side); its switch is by the west wall at z = 26, behind the cook, reached along
    that wall outside its view, and takes its 25 s to work. The kitchen's rota lies by the
    door in the south-east corner and tells where the cook looks."""
    here = d.path(HERE, "Mission14")
    cook = {"prefab": "Guard", "name": "Cook",
            "transform": {"position": [30, 0, 28.6]},
            "overrides": [{"target": "LiveGuard:GuardAI", "fields": {"lookAroundAngle": 15}}]}
    knife = d.obj("Knife", children=[
        d.obj("Blade", [{"type": "MeshRenderer", "fields": {"mesh": "Box",
                                                           "sharedMaterial": "Steel"}}],
              position=(0, 0, 0.12), scale=(0.04, 0.02, 0.26)),
        d.obj("Grip", [{"type": "MeshRenderer", "fields": {"mesh": "Box",
                                                          "sharedMaterial": "WoodDark"}}],
              position=(0, 0, -0.06), scale=(0.05, 0.04, 0.12)),
    ], position=(34.9, 0.96, 13), euler=(0, 30, 0))
    captions = [_caption(f"Caption{i}", None, line) for i, line in enumerate(KITCHEN_LINES)]
    meal = _cutscene("KitchenEat", KITCHEN_EAT, [d.path(here, "KitchenEat"), d.CANVAS, here],
                     _camera("KitchenCamera", (26.2, 2.6, 22.5), (12, 30, 0)),
                     [d.canvas("KitchenCanvas", captions, sorting_order=3)])
    return d.obj("Mission14", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "Kitchen", (30, 1.25, 3), (11.4, 2.5, 4)),
        d.obj("KitchenDoor", [{"type": "BoxCollider", "fields": {"size": [11.4, 2.5, 1.5],
                                                                "isTrigger": True}},
                              {"type": "animationPlay", "fields": {
                                  "KnifeObject": d.path(here, "Cook", "LiveGuard", "ArmedZone")}}],
              position=(30, 1.25, 7)),
        meal, knife, cook,
        d.volume("GuardNote", "KitchenRota", (34.5, 1.25, 2), (2.2, 2.5, 2.2),
                 {"GuardNoteTExt": KITCHEN_ROTA}, "guardnote"),
        d.volume("MajorHint", "A camera watches the kitchen, its switch is by the west wall",
                 (30, 1.25, 4.5), (11.4, 2.5, 1)),
        *day_kit.watched_by_camera(here, "KitchenCamera", (30.8, 11), 0,
                                   "KitchenSwitch", (25.2, 26)),
        d.volume("MajorHint", "Stay behind the cook - he watches the back of the kitchen",
                 (30, 1.25, 10), (11.4, 2.5, 1.5)),
        d.volume("FinishPoint", "KitchenBackDoor", (30, 1.25, 38.5), (11.4, 2.5, 2)),
    ])


def mission15():
    """The way to "prison2": a guard walks up and down its east side; crouched along the
    west wall the player passes him out of his sight (or takes him down from behind). A
    camera on the west wall at z = 30 looks across the strip before the door (x 57 to 69,
    z 26 to 34); its switch is by the east wall at z = 24, 8 m north of the guard's turn,
    where a crouching player is out of his reach, and takes its 25 s to work. The door in
    the cell wall is door 5, and the cell behind is the finish."""
    here = d.path(HERE, "Mission15")
    return d.obj("Mission15", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Prison2 way", (60, 1.25, 3), (9.4, 2.5, 4)),
        d.volume("Checkpoint", "WayCheckpoint", (60, 1.25, 4.5), (9.4, 2.5, 1.5)),
        d.volume("MajorHint", "Crouch along the west wall past the guard",
                 (60, 1.25, 7), (9.4, 2.5, 1.5)),
        d.volume("MajorHint", "A camera watches the door, its switch is by the east wall",
                 (60, 1.25, 20), (9.4, 2.5, 1.5)),
        *day_kit.watched_by_camera(here, "DoorWatchCamera", (55.2, 28.9), 90,
                                   "EastWallSwitch", (64.4, 24), 180, view=(5.8, 7.6, 2)),
    ] + patrol_guard(here, "WayGuard", ((63, 6), (63, 16)), 5) + day_kit.locked_door(
        here, PRISON2_NUMBER, "prison2", (60, 0, 32), 1.8, "Prison2") + [
        d.volume("FinishPoint", "Prison2Cell", (60, 1.25, 36.5), (6, 2.5, 2)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission13(), mission14(), mission15()], DAY5_MISSIONS)
