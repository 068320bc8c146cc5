"""Day 6, cell block B (../shared/LEVELS.md): 16, the laundry disguise; 17, the
security-camera room and its camera views; 18, take down the six guards of the block (the
mission ends once six of them are dead). The day teaches stealth at scale.

The day's place is the world's layout for day 6: the laundry at x = 0 with the guard's
post at its north door, the camera room at x = 30 with the monitors (30, 30.6) and the
back door (30, 36) they unlock, and block B's aisle between the cell rows at x = 60.

Hook: `build(base)` fills the day object that days.py makes; `after_world` fits the
camera room's back door to its lock and sets the missions' time limits.
"""

from scene_parts import days as d
from scene_parts import day_kit
from scene_parts.objects import obj

LEVEL = "Level"
HERE = d.path(LEVEL, "Day6")
CANVAS = "Canvas"

DAY6_MISSIONS = [  # the lines dictionaries in assets/i18n/ translate
    "Put on a guard's uniform in the laundry and walk out past the door guard.",
    "Hack the monitors in the camera room and look through the block's cameras.",
    "Take down the six guards of cell block B.",
]

# Seconds each mission has, by sub-level (the level manager's time table).
LEVEL_TIMES = {16: 360, 17: 360, 18: 420}

# The monitors have no lock of their own: they reuse door 3's number stop (a code).
MONITORS_NUMBER = 3
WORLD_DOORS = {"BackDoor": ((30, 36), "maindoorOpen", "Mission17")}

# The torso is the renderer that shows what the agent wears.
PLAYER_CLOTHES = "Player/Figure/Hips/Spine/Torso"
UNIFORM_MATERIAL = "GuardUniform"
LAUNDRY_NOTE = ("Laundry list, block B. Guards' uniforms: first basket, back to the guard "
                "house by six. Nobody goes out of the north door without one.")


def set_level_times(level, times):
    """Writes the missions' entries of the level manager's time table."""
    manager = next(o for o in level["children"] if o.get("name") == "LevelManager")
    table = manager["components"][0]["fields"]["Level_Time"]
    for sub_level, seconds in times.items():
        table[sub_level] = seconds


def after_world(level):
    day_kit.fit_world_doors(level, "Day6", WORLD_DOORS)
    set_level_times(level, LEVEL_TIMES)


def guard(name, position, yaw, look_around=30, waypoints=(), pause=8, cutscene_kill=False):
    """A guard of the Guard prefab facing `yaw`; with no waypoints he stands there and
    turns his head `look_around` degrees either way. With `cutscene_kill` the zone behind
    him offers the unarmed kill cutscene too, which can be tried again and again (the
    neck-break is tried once, on the first step within reach)."""
    fields = {"lookAroundAngle": look_around}
    if waypoints:
        fields.update({"waypoints": list(waypoints), "waypointPause": pause})
    overrides = [{"target": "LiveGuard:GuardAI", "fields": fields}]
    if cutscene_kill:
        overrides.append({"target": "LiveGuard/UnarmedZone", "active": True})
    return {"prefab": "Guard", "name": name,
            "transform": {"position": list(position), "eulerAngles": [0, yaw, 0]},
            "overrides": overrides}


def camera(name, position, yaw, width, depth, near=2):
    """A security camera of the prefab whose view is `width` across and `depth` deep,
    starting `near` in front of its mast."""
    return {"prefab": "SecurityCamera", "name": name,
            "transform": {"position": list(position), "eulerAngles": [0, yaw, 0]},
            "overrides": day_kit.camera_view(width, depth, near)}


def camera_switch(name, position, camera_path, turn=0):
    """The `CameraSwitch` at `position` that switches off the camera at `camera_path`; a
    switch by an east wall turns round (`turn` 180) so its look-at camera stays inside."""
    place = {"position": list(position)}
    if turn:
        place["eulerAngles"] = [0, turn, 0]
    return {"prefab": "CameraSwitch", "name": name, "transform": place,
            "overrides": [{"target": ".:PlayercameraOff",
                           "fields": {"SwitChoffObject": camera_path}}]}


def _trigger(size, components, name, position, active=True, tag=None):
    return obj(name, [{"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}}]
               + list(components), position=position, active=active, tag=tag)


def _shows(name, target, position=None):
    """A switch the mission's actions call to bring `target` on (Fnc_ParticlePlay) or to
    take it off (Fnc_ParticleStop)."""
    return obj(name, [{"type": "ParticlesystemPlay", "fields": {"ParticleSystem_Cache": target}}],
               position=position)


def _puff(name, position, color, rate=40, lifetime=1.2):
    return obj(name, [{"type": "ParticleSystem", "fields": {
        "duration": 1.0, "looping": False, "playOnAwake": True, "startLifetime": lifetime,
        "startSpeed": 1.2, "startSize": 0.25, "startColor": color, "rateOverTime": rate,
        "maxParticles": 80}}], position=position)


def _tag_panel(name, line):
    """A small badge on the left of the screen that pops (clip canvasanimClip) when it is
    told to."""
    return d.canvas(name, [obj("Panel", [
        d.rect((-720, -10), (380, 70)), {"type": "Image", "fields": {"color": [0.1, 0.16, 0.3, 0.85]}},
        {"type": "Animation", "fields": {"clips": ["canvasanimClip"], "playAutomatically": False}},
    ], [d.text("Line", line, (0, 0), (370, 60), font=30)])], sorting_order=0)


def mission16():
    """The laundry: a guard sorts the washing at the washers with his back to the room; the
    uniform lies in the first basket, which a camera on the east wall watches (its switch
    is by the shelf at the south end). Walking up to it the agent puts it on (the disguise:
    his prison clothes stay in the basket, the panel says so) and the guard at the north
    door no longer stops him. Without it the door guard's watch busts him. A second camera
    watches the way to the door; its switch is on the east wall past the baskets."""
    here = d.path(HERE, "Mission16")
    disguise = obj("Disguise", [{"type": "BasketOnOff", "fields": {
        "Basket": d.path(here, "Disguise", "PrisonClothes"), "OriganalClothes": PLAYER_CLOTHES,
        "LaundaryClothes": UNIFORM_MATERIAL}}], [
        d.block("PrisonClothes", (2, 0.82, 18), (0.7, 0.1, 0.45), solid=False, active=False),
        _puff("Puff", (2, 1.2, 18), [0.8, 0.85, 0.95, 0.8]),
        _tag_panel("UniformTag", "Guard's uniform on"),
    ], active=False)
    disguise["children"][0]["components"][0]["fields"]["sharedMaterial"] = "PrisonerSuit"
    clothes = _trigger((2.4, 2.5, 2.4), [
        {"type": "GenericAction", "fields": {
            "autoAction": True, "once": True, "duration": 1.2, "animationState": "Action",
            "onAction": [
                d.call(d.path(here, "ClothesPickup", "Wear"), "ParticlesystemPlay",
                       "Fnc_ParticlePlay"),
                d.call(d.path(here, "ClothesPickup", "PassTheDoor"), "ParticlesystemPlay",
                       "Fnc_ParticleStop"),
                d.call(CANVAS, "Guimanager", "GiveMajorhints",
                       "In the uniform the door guard takes you for one of his own"),
            ]}},
        {"type": "CustomActionPerform", "fields": {
            "AnimPanel": d.path(here, "Disguise", "UniformTag", "Panel"),
            "ActionDone": d.path(here, "ClothesPickup")}},
    ], "ClothesPickup", (2, 1.25, 18))
    clothes["children"] = [_shows("Wear", d.path(here, "Disguise")),
                           _shows("PassTheDoor", d.path(here, "DoorWatch"))]
    # The door guard's watch: the north end of the laundry up to the door, drawn on the
    # floor; deep enough that nobody runs through it to the door before he calls it in.
    watch = obj("DoorWatch", children=[
        _trigger((14, 2.5, 10.6), [{"type": "Cctv_camera_detection", "fields": {
            "viewCone": d.path(here, "DoorWatch", "FloorView")}}], "Watch", (0, 1.25, 34.5)),
        obj("FloorView", [{"type": "ViewCone", "fields": {
            "boxWidth": 14, "nearDistance": 0, "range": 10.6,
            "calmColor": [0.95, 0.85, 0.25, 0.22]}}], position=(0, 0, 29.2)),
    ])
    return obj("Mission16", children=[
        d.marker("Spawn", (0, 0, 0)),
        d.volume("LocationName", "Laundry", (0, 1.25, 3), (14, 2.5, 4)),
        d.volume("Checkpoint", "LaundryCheckpoint", (0, 1.25, 7), (14, 2.5, 2)),
        guard("WasherGuard", (-3.8, 0, 10), -90, look_around=30),
        d.volume("GuardNote", "LaundryList", (3.5, 1, 11), (3, 2, 1.5),
                 {"GuardNoteTExt": LAUNDRY_NOTE}, "guardnote"),
        d.volume("MajorHint", "The door guard lets only guards through. Find a uniform",
                 (3, 1.25, 13), (8, 2.5, 2)),
        # The baskets' camera on the east wall watches the first basket; its switch is by
        # the shelf, out of its sight.
        {"prefab": "SecurityCamera", "name": "BasketCamera",
         "transform": {"position": [6.6, 0, 18], "eulerAngles": [0, 270, 0]}},
        camera_switch("BasketCameraSwitch", (5.4, 1.25, 6.5), d.path(here, "BasketCamera"), 180),
        clothes, disguise, watch,
        # The uniform fools the door guard, not the camera over the way to the door: it
        # looks across the laundry from the west wall, its switch on the east wall between
        # the baskets' camera and its own view.
        d.volume("MajorHint", "A camera watches the way to the door. Its switch is on the east wall",
                 (0, 1.25, 21.2), (14, 2.5, 1.2)),
        camera("DoorCamera", (-6.6, 0, 28.5), 90, 6, 13.4, near=0.2),
        camera_switch("DoorCameraSwitch", (5.6, 1.25, 23.4), d.path(here, "DoorCamera"), 180),
        d.volume("FinishPoint", "LaundryDoor", (0, 1.25, 38.6), (4, 2.5, 1.6)),
    ])


def mission17():
    """The camera room: a guard works the shelves by the west wall, his back to the room.
    The monitors at the north end are locked behind a number stop (door 3's); once they are
    open they show the block's four cameras and unlock the back door, the way out to the
    yard behind."""
    here = d.path(HERE, "Mission17")
    lock = day_kit.locked_door(here, MONITORS_NUMBER, "Prison_view", (30, 0, 30.6), 3,
                               "BackDoor")
    return obj("Mission17", children=[
        d.marker("Spawn", (30, 0, 0)),
        d.volume("LocationName", "Camera room", (30, 1.25, 3), (12, 2.5, 4)),
        d.volume("Checkpoint", "CameraRoomCheckpoint", (30, 1.25, 8), (12, 2.5, 2)),
        guard("ShelfGuard", (26.2, 0, 20), -90, look_around=25),
        d.volume("MajorHint", "The monitors open the back door. Hack them", (31, 1.25, 22),
                 (10, 2.5, 2)),
    ] + lock + [
        d.volume("FinishPoint", "BackYard", (30, 1.25, 39.6), (4, 2.5, 2)),
    ])


# Block B's six guards: four stand at their posts facing up the aisle, away from the way
# in; the two by the cell doors face the cells.
BLOCK_GUARDS = [("Guard1", (59.4, 0, 12), 0, 30), ("Guard2", (61.2, 0, 18), 90, 20),
                ("Guard3", (59.6, 0, 25), 0, 30), ("Guard4", (58.8, 0, 32), -90, 20),
                ("Guard5", (60.6, 0, 39), 0, 30), ("Guard6", (60, 0, 46), 0, 30)]


def mission18():
    """Block B's aisle between the cell rows holds six guards; each is taken from behind,
    crouched, by the neck-break or, if that chance went by, by the kill cutscene from the
    zone behind him (the mission needs all six). The kill counter counts the dead (only in this mission), and at the sixth the
    block's alarm light comes on and the mission ends two seconds later. A camera at the
    aisle's end watches its north half (the last two guards); its switch is at the east
    bars behind the fourth."""
    here = d.path(HERE, "Mission18")
    cleared = obj("BlockCleared", [{"type": "levelcompletewithdelay"}], [
        obj("AlarmLight", [{"type": "Light", "fields": {
            "type": "Point", "color": [0.4, 1, 0.5, 1], "intensity": 3, "range": 18}}],
            position=(60, 3.4, 44)),
        _puff("Flare", (60, 2.5, 46), [0.4, 1, 0.5, 0.9], rate=60, lifetime=2),
    ], active=False)
    return obj("Mission18", children=[
        d.marker("Spawn", (60, 0, 0)),
        d.volume("LocationName", "Cell block B", (60, 1.25, 3), (14, 2.5, 4)),
        d.volume("Checkpoint", "BlockBCheckpoint", (60, 1.25, 6), (14, 2.5, 2)),
        d.volume("MajorHint", "Six guards hold the block. Crouch and take them from behind",
                 (60, 1.25, 8.5), (6, 2.5, 2)),
        obj("KillCounter", [{"type": "LevelDone", "fields": {
            "ParticalShow": d.path(here, "BlockCleared")}}]),
        cleared,
        # The north half of the aisle is under a camera at its end, looking back down it;
        # its switch is at the east bars behind the fourth guard.
        d.volume("MajorHint", "A camera watches the far end. Switch it off before you go on",
                 (60, 1.25, 27.5), (6, 2.5, 1.5)),
        camera("AisleCamera", (60, 0, 55), 180, 6, 19),
        camera_switch("AisleCameraSwitch", (62.1, 1.25, 28.5), d.path(here, "AisleCamera"), 180),
    ] + [guard(name, at, yaw, look, cutscene_kill=True) for name, at, yaw, look in BLOCK_GUARDS])


def build(base):
    """Fills the day object `base` from days.py."""
    return day_kit.fill_day(base, HERE, [mission16(), mission17(), mission18()], DAY6_MISSIONS)
