"""Day 7, the watch towers (../shared/LEVELS.md): 19, cross the tower line under three
cameras; 20, spot the gallows yard through the binoculars on the lookout tower; 21, read
the guards' map (a cutscene) and open cell gate "prison3" (door 6, letter rings). The day
teaches planning a route.

The day's place is the world's layout for day 7. The tower line (x = 0) zigzags between two
fences: camera A on the west wall watches the west half below the first fence, camera B on
the east wall the middle between the fences, camera C at the north end the whole last
stretch. A and B can be walked round (east of A, west of B); C has to be switched off from
its light tower at (-9, 38). Each camera's switch is the panel at the foot of its light
tower. The lookout (x = 30) has a guard facing the way in and crates along the west wall;
the gallows yard lies behind its north wall. The map room (x = 60) has the map on a stand
across the way and the gate "prison3" in the wall at z = 34.

Hooks: `build(base)` fills the day object that days.py makes; `after_world` fits the gate
to its lock and sets the missions' time limits; `timelines()` gives the map cutscene's
timeline and `cutscene_fields()` the timeline manager's reference to it.
"""

from scene_parts import days as d
from scene_parts import day_kit
from scene_parts.day6 import camera, camera_switch, guard, set_level_times
from scene_parts.objects import obj

LEVEL = "Level"
HERE = d.path(LEVEL, "Day7")

DAY7_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Cross the tower line without being seen by its three cameras.",
    "Reach the lookout tower and spot the gallows yard through the binoculars.",
    "Read the guards' map and open cell gate prison3.",
]

LEVEL_TIMES = {19: 390, 20: 360, 21: 420}

PRISON3_NUMBER = 6  # letter rings
WORLD_DOORS = {"Prison3": ((60, 34), "maindoorOpen", "Mission21")}

MAP_TIMELINE = "Level7Map"
MAP_PATH = d.path(HERE, "Mission21", "MapCutscene")
# The timeline manager plays the map at seven times its speed: 70 s of timeline is ten
# seconds of play.
MAP_LENGTH = 70
MAP_CAPTIONS = [
    "The guards' map: the watch towers, the control room and the gallows yard.",
    "The way to the control room runs through the cell behind gate prison3.",
    "The gate has a letter lock. Open prison3.",
]


def after_world(level):
    day_kit.fit_world_doors(level, "Day7", WORLD_DOORS)
    set_level_times(level, LEVEL_TIMES)


def timelines():
    """The map cutscene: the camera on the map and one caption after another, then the
    cutscene puts itself away so that walking past the map again plays it again."""
    third = MAP_LENGTH / len(MAP_CAPTIONS)
    end = MAP_LENGTH - 0.5
    tracks = [{"target": "MapCamera", "start": 0, "end": end}]
    tracks += [{"target": f"MapCanvas/Band/Caption{i}", "start": i * third,
                "end": min((i + 1) * third, end)} for i in range(len(MAP_CAPTIONS))]
    return {MAP_TIMELINE: {
        "duration": MAP_LENGTH, "activationTracks": tracks,
        "signals": [{"time": end, "target": {"binding": 0}, "component": "setactivefalse",
                     "action": "SetactiveFalse"}]}}


def cutscene_fields():
    return {"TimelineLevel7Map": MAP_PATH}


def mission19():
    """Cameras A (west wall, looking east), B (east wall, looking west) and C (north end,
    looking south over the whole last stretch). East of A, through the first fence's gap,
    west of B, to C's switch at the light tower by the second fence; 25 s there and the
    way north is clear but for the guard who walks the end of the line (x = -6 to 6 at z =
    51): the way out is his to open, so he is taken from behind."""
    here = d.path(HERE, "Mission19")
    cameras = [("CameraA", (-11.5, 0, 12), 90, 8, 12), ("CameraB", (11.5, 0, 30), 270, 8, 12),
               ("CameraC", (0, 0, 54), 180, 24, 12)]
    # B's switch by the east wall turns round so that its look-at camera stays inside.
    switches = [("SwitchA", (9, 1.25, 2.2), "CameraA", 0),
                ("SwitchB", (10.5, 1.25, 36.2), "CameraB", 180),
                ("SwitchC", (-9, 1.25, 36.2), "CameraC", 0)]
    return obj("Mission19", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Tower line", (0, 1.25, 1), (24, 2.5, 4)),
        d.volume("MajorHint", "Three cameras watch the line. Keep out of their light",
                 (0, 1.25, 5), (24, 2.5, 2)),
        d.volume("Checkpoint", "FenceCheckpoint", (4.5, 1.25, 22), (15, 2.5, 2)),
    ] + [camera(*c) for c in cameras] + [
        camera_switch(name, at, d.path(here, cam), turn) for name, at, cam, turn in switches] + [
        # The last stretch's guard walks across it before the end of the line, 8 s at each
        # end; he looks only along his beat, so below it a crouching agent waits for him to
        # walk away and follows him. With camera C off he is taken from behind.
        d.volume("MajorHint", "A guard walks the end of the line. Take him from behind",
                 (-7, 1.25, 42), (8, 2.5, 1.5)),
        obj("EndPatrol", children=[d.marker("West", (-6, 0, 51)), d.marker("East", (6, 0, 51))]),
        guard("EndGuard", (-6, 0, 51), 90, waypoints=[d.path(here, "EndPatrol", "East"),
                                                   d.path(here, "EndPatrol", "West")], pause=8),
    ] + day_kit.once_guards_down(here, ["EndGuard"], [
        d.volume("FinishPoint", "TowerLineEnd", (0, 1.25, 58), (8, 2.5, 2)),
    ]))


def _binocular_view(here):
    """What the binoculars show: a narrow camera high on the lookout tower looking over
    the wall at the gallows, inside a dark frame, with what the agent makes out."""
    frame = [obj(name, [d.rect(pos, size), {"type": "Image", "fields": {"color": [0, 0, 0, 1]}}])
             for name, pos, size in (("Top", (0, 470), (1920, 140)),
                                     ("Bottom", (0, -470), (1920, 140)),
                                     ("Left", (-810, 0), (300, 1080)),
                                     ("Right", (810, 0), (300, 1080)),
                                     ("Bridge", (0, 0), (16, 800)))]
    view = obj("BinocularView", [{"type": "levelcompletewithdelay"}], [
        obj("BinocularCamera", [{"type": "Camera", "fields": {"depth": 2, "fieldOfView": 40}}],
            position=(30, 7.5, 37.2), euler=(30, 0, 0)),
        d.canvas("BinocularCanvas", frame + [
            d.text("Caption", "The gallows yard: the trap, the rope, two guards.", (0, -470),
                   (1400, 80), font=40)], sorting_order=4),
    ], active=False)
    return view


def mission20():
    """The lookout: a guard stands in the middle facing the way in; a standing agent is
    seen from twelve metres, a crouching one only from six, so the way is crouched along
    the crates by the west wall. A second guard walks the front of the watch tower between
    x = 25 and x = 37, waiting 8 s at each end: behind the last crate the agent waits for
    him to turn at the west end, and follows him east to the tower. At its foot the
    binoculars look over the wall at the gallows yard; two seconds of looking end the
    mission, before the guard comes back. A camera on the east wall watches the tower's foot;
    its switch is in the south-east corner by the way in."""
    here = d.path(HERE, "Mission20")
    spot = obj("Binoculars", [
        {"type": "BoxCollider", "fields": {"size": [1.6, 2.5, 1.6], "isTrigger": True}},
        {"type": "level7Mission2", "fields": {"binoculor_Image": d.path(here, "BinocularView")}},
    ], [d.block("Stand", (0, -0.35, 0), (0.08, 1.6, 0.08), solid=False, mesh="Cylinder"),
        d.block("Glasses", (0, 0.5, 0.1), (0.3, 0.12, 0.14), solid=False)],
        position=(30, 1.25, 33.6))
    return obj("Mission20", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "Lookout", (30, 1.25, 1), (20, 2.5, 4)),
        # Hints show as the agent leaves their volume: the camera's first, on the first
        # steps from the spawn point whichever way he goes, then the crouch before the
        # crates.
        d.volume("MajorHint", "A camera watches the tower. Its switch is in the south-east corner",
                 (30, 1.25, 0.5), (20, 2.5, 3)),
        d.volume("MajorHint", "Crouch along the crates. The guard sees far",
                 (30, 1.25, 8.5), (20, 2.5, 1.5)),
        guard("LookoutGuard", (31, 0, 24), 180, look_around=40),
        obj("TowerPatrol", children=[d.marker("West", (25, 0, 30)), d.marker("East", (37, 0, 30))]),
        guard("TowerGuard", (25, 0, 30), 90, waypoints=[d.path(here, "TowerPatrol", "East"),
                                                       d.path(here, "TowerPatrol", "West")],
              pause=8),
        d.volume("Checkpoint", "CratesCheckpoint", (21.3, 1.25, 15), (2, 2.5, 2)),
        # A camera on the east wall watches the watch tower's foot and the binoculars; its
        # switch is in the south-east corner, far out of the lookout guard's sight.
        camera("TowerCamera", (39.6, 0, 33), 270, 6, 11.6, near=0.2),
        camera_switch("TowerCameraSwitch", (37.5, 1.25, 4.5), d.path(here, "TowerCamera"), 180),
        spot, _binocular_view(here),
    ])


def _mark(name, position, size, material):
    return obj(name, [{"type": "MeshRenderer", "fields": {"mesh": "Box",
                                                          "sharedMaterial": material}}],
               position=position, scale=size)


def _map_marks():
    """What the guards drew on the map board at (60, 16): the three towers, the gallows in
    the yard, the control room, and the cell gate prison3 at the end of the route."""
    z = 15.955
    return obj("MapMarks", children=[
        _mark(f"Tower{i}", (59.2, 1.2 + 0.3 * i, z), (0.1, 0.1, 0.01), "SteelDark")
        for i in range(3)] + [
        _mark("Gallows", (59.6, 1.8, z), (0.16, 0.12, 0.01), "WoodDark"),
        _mark("ControlRoom", (60.5, 2.0, z), (0.36, 0.22, 0.01), "Screen"),
        _mark("Prison3", (60.78, 1.5, z), (0.16, 0.16, 0.01), "Hazard"),
    ])


def _map_cutscene():
    captions = [d.text(f"Caption{i}", line, (0, 0), (1460, 80), font=38, active=False)
                for i, line in enumerate(MAP_CAPTIONS)]
    band = obj("Band", [d.rect((0, -280), (1500, 100)),
                        {"type": "Image", "fields": {"color": [0.03, 0.04, 0.06, 0.85]}}],
               captions)
    return obj("MapCutscene", [
        {"type": "PlayableDirector", "fields": {
            "playableAsset": MAP_TIMELINE, "playOnAwake": False, "wrapMode": "Hold",
            "bindings": [MAP_PATH]}},
        {"type": "setactivefalse"}], [
        obj("MapCamera", [{"type": "Camera", "fields": {"depth": 3, "fieldOfView": 32}}],
            active=False, position=(60, 1.7, 13.2), euler=(2, 0, 0)),
        d.canvas("MapCanvas", [band], sorting_order=3),
    ])


def mission21():
    """The map stands across the way: walking past it plays the map cutscene (each time).
    A camera on the east wall watches the way to the gate, its switch by the west wall.
    Gate prison3 in the wall at the end opens to the letter rings (door 6), and the cell
    behind it is the finish."""
    here = d.path(HERE, "Mission21")
    read_map = obj("ReadTheMap", [
        {"type": "BoxCollider", "fields": {"size": [12, 2.5, 2], "isTrigger": True}},
        {"type": "PlayerTriggercheck"}], tag="prison1", position=(60, 1.25, 12.5))
    return obj("Mission21", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Map room", (60, 1.25, 3), (12, 2.5, 4)),
        d.volume("Checkpoint", "MapRoomCheckpoint", (60, 1.25, 7), (12, 2.5, 2)),
        read_map, _map_marks(), _map_cutscene(),
        # A camera on the east wall watches the way to the gate; its switch is by the west
        # wall past the map, beside the guards' table.
        d.volume("MajorHint", "A camera watches the gate. Its switch is by the west wall",
                 (60, 1.25, 19), (12, 2.5, 1.5)),
        camera("GateCamera", (65.6, 0, 29), 270, 6, 11.4, near=0.2),
        camera_switch("GateCameraSwitch", (55.4, 1.25, 22), d.path(here, "GateCamera")),
    ] + day_kit.locked_door(here, PRISON3_NUMBER, "prison3", (60, 0, 34), 1.6, "Prison3") + [
        d.volume("FinishPoint", "Prison3Cell", (60, 1.25, 37.5), (4, 2.5, 2)),
    ])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission19(), mission20(), mission21()], DAY7_MISSIONS)
