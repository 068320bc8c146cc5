"""What every later day's module builds its missions from: the day's mission manager, a
locked door of the world with its trigger, door camera and stand marker, the fitting of
those locks to the doors the world stands in the day's place, and the guards that stand
watch or walk a patrol.

A day module (scripts/scene_parts/dayN.py) has `build(base)`, which fills the day object
days.py makes, and may have `after_world(level)`, called once the world is furnished:
`fit_world_doors` is what most days need there.
"""

from scene_parts import days as d
from scene_parts import interactions
from scene_parts.registry import registered


def fill_day(base, here, missions, lines):
    """Gives the day object `base` (at path `here`) its three missions and the mission
    manager that switches them, with the one-line descriptions `lines` (translated in
    assets/i18n/)."""
    base["components"] = [{"type": "SubLevelMissionManager", "fields": {
        "Sublevels": [d.path(here, m["name"]) for m in missions],
        "PlayerSpawnPoint": [d.path(here, m["name"], "Spawn") for m in missions],
        "LevelCompleteFailDescription": lines}}]
    base["children"] = missions + base.get("children", [])
    return base


def locked_door(here, number, kind, at, width, spot):
    """A locked door of the world at `at` facing -Z: its trigger in front (named with the
    puzzle number, tagged with the door kind), the door camera to the side and the stand
    marker. The trigger opens the world door at `spot` once `fit_world_doors` has found it."""
    x, y, z = at
    return [
        # From behind the stand marker right up to the door: a player who walks straight
        # to the door is offered its puzzle there.
        interactions.door_trigger(number, kind, (x, 1.25, z - 2), (width + 1, 2.5, 4),
                                  d.path(here, f"DoorCamera{number}"), f"@{spot}"),
        interactions._door_camera(f"DoorCamera{number}", (x + 3, 2.5, z - 6), (5, -30, 0)),
        d.block("DoorStandPoint", (x, 0.02, z - 2.5), (1.2, 0.02, 1.2), solid=False,
                mesh="Cylinder"),
    ]


def _find(o, here, test):
    if test(o):
        return here, o
    for child in o.get("children", []):
        if isinstance(child, dict) and "name" in child:
            found = _find(child, d.path(here, child["name"]), test)
            if found:
                return found
    return None


def fit_world_doors(level, day_name, doors):
    """Gives each world door that a lock of day `day_name` opens its clip and `Doorunlock`
    on its hinge, and points the lock's trigger at it. `doors` maps a spot name to
    ((x, z) of the world door, clip, mission object name). A layout without the door stops
    the script, naming the day and the spot."""
    here = d.path("Level", day_name)
    day = next(o for o in level["children"] if o.get("name") == day_name)
    world = next(o for o in day["children"] if o.get("name") == "World")
    for spot, ((x, z), clip, mission) in doors.items():
        def at_spot(o):
            p = o.get("transform", {}).get("position", [None, 0, None])
            return p[0] == x and p[2] == z and any(
                c.get("name") == "Hinge" for c in o.get("children", []))
        found = _find(world, d.path(here, "World"), at_spot)
        if not found:
            raise SystemExit(f"{day_name}: the world has no door at {(x, z)} for {spot}")
        door_path, door = found
        hinge = next(c for c in door["children"] if c.get("name") == "Hinge")
        stand = d.path(here, mission, "DoorStandPoint")
        hinge.setdefault("components", []).extend([
            {"type": "Animation", "fields": {"clips": [clip], "playAutomatically": False}},
            {"type": "Doorunlock", "fields": {"doorStandPoint": stand}}])
        owner = next(o for o in day["children"] if o.get("name") == mission)
        for o in owner["children"]:
            for c in o.get("components", []):
                if (c.get("type") == "Door_unlock_moniter"
                        and c["fields"]["DoormoveUnlock"] == f"@{spot}"):
                    c["fields"]["DoormoveUnlock"] = d.path(door_path, "Hinge")


def camera_view(width, depth, near=2):
    """The overrides that give a `SecurityCamera` a view `width` across and `depth` deep,
    starting `near` in front of its mast: the volume that busts the agent and its strip on
    the floor. A view ends at the walls round it: the camera sees nobody behind a wall."""
    return [
        # The prefab's view volume sits 8 m in front of the mast; its box is moved so that
        # it starts `near` in front of it.
        {"target": "ViewVolume:BoxCollider", "fields": {
            "size": [width, 3, depth], "center": [0, 0, near + depth / 2 - 8]}},
        {"target": "FloorView:ViewCone", "fields": {
            "boxWidth": width, "nearDistance": near, "range": near + depth}}]


def watched_by_camera(here, camera, at, turn, switch, switch_at, switch_turn=0, view=None):
    """A `SecurityCamera` named `camera` on its mast at `at` ((x, z), turned `turn` degrees
    from looking along +Z) and the `CameraSwitch` named `switch` at `switch_at` ((x, z))
    that switches it off. A switch by an east wall turns round (`switch_turn` 180) so that
    its look-at camera stays inside the room. `view` ((width, depth, near)) sizes the
    camera's view where the prefab's 8 by 12 m would reach past a wall."""
    (x, z), (sx, sz) = at, switch_at
    camera_at = {"position": [x, 0, z]}
    if turn:
        camera_at["eulerAngles"] = [0, turn, 0]
    switch_place = {"position": [sx, 1.25, sz]}
    if switch_turn:
        switch_place["eulerAngles"] = [0, switch_turn, 0]
    placed = {"prefab": "SecurityCamera", "name": camera, "transform": camera_at}
    if view:
        placed["overrides"] = camera_view(*view)
    return [
        placed,
        {"prefab": "CameraSwitch", "name": switch, "transform": switch_place,
         "overrides": [{"target": ".:PlayercameraOff",
                        "fields": {"SwitChoffObject": d.path(here, camera)}}]},
    ]


def once_guards_down(here, guards, pieces):
    """`pieces` come on once every guard named in `guards` (under the mission at `here`)
    is down: a goal that waits for its guards."""
    if not registered("GuardsDown"):
        return pieces
    return [
        d.obj("GuardsCleared", children=pieces, active=False),
        d.obj("GuardsDown", [{"type": "GuardsDown", "fields": {
            "Guards": [d.path(here, g) for g in guards],
            "Cleared": d.path(here, "GuardsCleared")}}]),
    ]


def standing_guard(name, at, yaw, look_around=30):
    """A guard prefab standing at `at` ((x, z)), facing `yaw` degrees from +Z and turning
    his head `look_around` degrees either way."""
    return {"prefab": "Guard", "name": name,
            "transform": {"position": [at[0], 0, at[1]], "eulerAngles": [0, yaw, 0]},
            "overrides": [{"target": "LiveGuard:GuardAI",
                           "fields": {"lookAroundAngle": look_around}}]}


def patrolling_guard(name, start, patrol, pause):
    """A guard prefab starting at `start` ((x, z)) and walking between the points of
    `patrol` (the first is where he goes first), waiting `pause` seconds at each end."""
    return {"prefab": "Guard", "name": name,
            "transform": {"position": [start[0], 0, start[1]]},
            "overrides": [{"target": "LiveGuard:GuardAI", "fields": {
                "waypoints": patrol, "waypointPause": pause}}]}


def patrol(here, name, points):
    """The patrol markers of one guard (`points`, (x, z) each), and the paths the guard's
    AI takes them by."""
    markers = [d.marker(f"Point{i}", (x, 0, z)) for i, (x, z) in enumerate(points)]
    return d.obj(name, children=markers), [d.path(here, name, m["name"]) for m in markers]
