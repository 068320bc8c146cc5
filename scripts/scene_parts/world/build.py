"""The generator: turns a day's layout description (scene_parts/world/layouts/dayN.py)
into the object tree of its place. A layout is a dict of short lists:

    "place":  the place's name, for the reader
    "look":   the light and air: "day", "dusk", "night" or "indoor" (see LOOKS)
    "floors": (material, (x0, z0, x1, z1))                   floor pads over the level's ground
    "rooms":  (name, material, (x0, z0, x1, z1), height, openings)
              walls round the rectangle; openings {"S"|"N"|"W"|"E": [(at, width), ...]}
              where S is the z0 side, N the z1 side, W the x0 side, E the x1 side and `at`
              the opening's centre (an x on S/N, a z on W/E)
    "walls":  (material, (x0, z0), (x1, z1), height, [(at, width), ...])  a straight wall
              along X or Z with openings, `at` measured like a room side's
    "fences": ((x0, z0), (x1, z1))                            chain fences, 3 m
    "bars":   ((x0, z0), (x1, z1))                            cell bars along X or Z
    "props":  (kind, (x, z) or (x, y, z), turn[, options])    from scene_parts/world/props
    "lamps":  (x, z) of lamp posts outdoors or ceiling lamps indoors

Walls are solid boxes (BoxCollider, static), so they stop the player's capsule and feed
the navigation mesh built from static colliders; each floor pad has a solid twin flush
with y = 0 under its surface, which lies a few millimetres above. Everything sits under one
"World" object per day, which the renderer batches as static geometry.
"""

from scene_parts.world import props
from scene_parts.world.shapes import box, group, light, node

WALL = 0.3
CAP = 0.12
DOOR_HEIGHT = 2.8

# Sun direction and colour, ambient, sky and fog colour, fog start and end (metres).
LOOKS = {
    "day": {"sun": ((50, -35, 0), (1.0, 0.95, 0.85, 1), 1.1), "ambient": (0.42, 0.44, 0.5, 1),
            "sky": (0.55, 0.68, 0.82, 1), "fog": (0.66, 0.72, 0.78, 1), "range": (45, 130)},
    "dusk": {"sun": ((34, -50, 0), (1.0, 0.78, 0.55, 1), 1.05), "ambient": (0.36, 0.33, 0.40, 1),
             "sky": (0.62, 0.52, 0.56, 1), "fog": (0.58, 0.50, 0.52, 1), "range": (45, 140)},
    "night": {"sun": ((55, 30, 0), (0.62, 0.70, 0.95, 1), 0.75), "ambient": (0.30, 0.32, 0.42, 1),
              "sky": (0.10, 0.13, 0.22, 1), "fog": (0.12, 0.15, 0.24, 1), "range": (35, 110)},
    "indoor": {"sun": ((60, -30, 0), (0.85, 0.88, 0.95, 1), 0.6), "ambient": (0.33, 0.34, 0.37, 1),
               "sky": (0.14, 0.15, 0.17, 1), "fog": (0.14, 0.15, 0.17, 1), "range": (30, 90)},
}


def _wall_run(name, material, start, end, height, openings):
    """Boxes along a straight wall from `start` to `end` (x, z), leaving `openings`
    (centre along the wall's own axis, width) open up to the door height, with a lintel
    above each opening when the wall is taller than a door."""
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) >= abs(z1 - z0)
    lo, hi = (min(x0, x1), max(x0, x1)) if along_x else (min(z0, z1), max(z0, z1))
    fixed = z0 if along_x else x0
    cuts = sorted((at - width / 2, at + width / 2) for at, width in openings)
    pieces, cursor = [], lo
    for a, b in cuts:
        if a > cursor:
            pieces.append((cursor, a, 0, height))
        if height > DOOR_HEIGHT + 0.2:
            pieces.append((a, b, DOOR_HEIGHT, height))
        cursor = max(cursor, b)
    if cursor < hi:
        pieces.append((cursor, hi, 0, height))
    out = []
    for i, (a, b, bottom, top) in enumerate(pieces):
        length = b - a
        if length <= 0.01:
            continue
        middle = (a + b) / 2
        centre = (middle, (bottom + top) / 2, fixed) if along_x else (fixed, (bottom + top) / 2,
                                                                      middle)
        size = (length, top - bottom, WALL) if along_x else (WALL, top - bottom, length)
        out.append(box(f"{name}{i}", centre, size, material, solid=True))
        cap_centre = (centre[0], top + CAP / 2, centre[2])
        cap_size = (size[0] + 0.04, CAP, size[2] + 0.04)
        out.append(box(f"{name}{i}Cap", cap_centre, cap_size, "ConcreteDark"))
    return out


def _room(name, material, rect, height, openings):
    x0, z0, x1, z1 = rect
    openings = openings or {}
    half = WALL / 2
    walls = (
        _wall_run("South", material, (x0 - half, z0), (x1 + half, z0), height, openings.get("S", [])) +
        _wall_run("North", material, (x0 - half, z1), (x1 + half, z1), height, openings.get("N", [])) +
        _wall_run("West", material, (x0, z0 + half), (x0, z1 - half), height, openings.get("W", [])) +
        _wall_run("East", material, (x1, z0 + half), (x1, z1 - half), height, openings.get("E", [])))
    return group(name, walls)


def _floor(i, material, rect):
    """A floor pad: the surface a place shows. Each later pad of a day lies a few
    millimetres above the one before, so a path laid over a yard shows instead of
    flickering with it. What the player walks on is the level's ground block under it
    (top at y = 0): a solid pad standing proud of it would push out every spawn point."""
    x0, z0, x1, z1 = rect
    top = 0.01 + 0.006 * i
    centre_x, centre_z = (x0 + x1) / 2, (z0 + z1) / 2
    # The walkable floor itself (the navigation mesh is built from it) is flush with y = 0.
    solid = node(f"Floor{i}Ground", [{"type": "BoxCollider"}],
                 position=(centre_x, -0.1, centre_z), scale=(x1 - x0, 0.2, z1 - z0))
    return [box(f"Floor{i}", (centre_x, top - 0.005, centre_z), (x1 - x0, 0.01, z1 - z0),
                material), solid]


def _segment(start, end):
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) >= abs(z1 - z0)
    length = abs(x1 - x0) if along_x else abs(z1 - z0)
    return ((x0 + x1) / 2, (z0 + z1) / 2), length, (0 if along_x else 90)


def _look(name):
    look = LOOKS[name]
    euler, color, intensity = look["sun"]
    start, end = look["range"]
    settings = node("Look", [{"type": "RenderSettings", "fields": {
        "ambientLight": list(look["ambient"]), "skyColor": list(look["sky"]),
        "fog": True, "fogColor": list(look["fog"]), "fogStartDistance": start,
        "fogEndDistance": end}}])
    sun = light("Sun", (0, 30, 0), kind="Directional", color=color, intensity=intensity,
                euler=euler, shadows="Hard")
    return [settings, sun]


def build(layout, registered=lambda name: True):
    """The "World" object of one day's layout."""
    children = []
    if registered("RenderSettings"):
        children += _look(layout.get("look", "day"))
    else:
        euler, color, intensity = LOOKS[layout.get("look", "day")]["sun"]
        children.append(light("Sun", (0, 30, 0), kind="Directional", color=color,
                              intensity=intensity, euler=euler))
    for i, (m, r) in enumerate(layout.get("floors", [])):
        children += _floor(i, m, r)
    children += [_room(*r) for r in layout.get("rooms", [])]
    for i, (material, start, end, height, openings) in enumerate(layout.get("walls", [])):
        children += _wall_run(f"Wall{i}_", material, start, end, height, openings)
    for i, (start, end) in enumerate(layout.get("fences", [])):
        (x, z), length, turn = _segment(start, end)
        children.append(props.place_tree(props.fence(f"Fence{i}", length), (x, 0, z), turn))
    for i, (start, end) in enumerate(layout.get("bars", [])):
        (x, z), length, turn = _segment(start, end)
        children.append(props.place_tree(props.bars(f"Bars{i}", length), (x, 0, z), turn))
    for i, entry in enumerate(layout.get("props", [])):
        kind, position, turn = entry[:3]
        options = entry[3] if len(entry) > 3 else {}
        children.append(props.place(kind, f"{_camel(kind)}{i}", position, turn, **options))
    indoor = layout.get("look") == "indoor"
    for i, (x, z) in enumerate(layout.get("lamps", [])):
        children.append(props.place("ceiling_lamp" if indoor else "lamp_post", f"Lamp{i}",
                                    (x, z)))
    world = group("World", children)
    if registered("StaticBatch"):
        world["components"] = [{"type": "StaticBatch"}]
    return world


def _camel(kind):
    return "".join(part.capitalize() for part in kind.split("_"))
