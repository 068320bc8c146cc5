"""The world a player sees: each day's place built from its layout description
(layouts/dayN.py, through build.py), the props (props.py), the people (figures.py) and
the materials (materials.py).

Two hooks bring it into the game: `furnish(day_objects)` gives every day object of
"GamePlay1" its "World" (and dresses day 1's placeholder blocks in the world's
materials), and `write_assets(write_json, assets_dir)` writes the materials, prefabs,
clips and controllers.
"""

from scene_parts.registry import registered
from scene_parts.world import build, figures, materials, props, screen_fit  # noqa: F401
from scene_parts.world.layouts import DAYS
from scene_parts.world.shapes import group, node

# What day 1's placeholder blocks (days.py) are made of, by object name.
DRESS = {
    "WallLeft": "Brick", "WallRight": "Brick", "Path": "Gravel", "GateHouse": "BrickDark",
    "GuardHut": "Wood", "Fence": "FenceMesh", "Chest1": "Wood", "Chest2": "Wood",
    "Chest3": "Wood", "LocalDoor1": "SteelDark", "Handle": "Usable", "Marker": "Usable",
    "Gate": "SteelDark", "PrisonBus": "Bus", "Ground": "Gravel", "DoorStandPoint": "Usable",
}


def world(day):
    """The "World" object of one day: its place, and "Spots" markers naming where the
    missions' things go."""
    layout = DAYS[day]
    tree = build.build(layout, registered)
    spots = [node(name, position=(x, 0, z)) for name, (x, z) in layout.get("spots", {}).items()]
    tree["children"].append(group("Spots", spots))
    return tree


def people(day):
    """The people who are part of the place (prisoners in their cells, Dario), as figure
    prefab instances beside the "World" (they move, so they are not batched with it)."""
    out = []
    for i, (kind, (x, z), turn) in enumerate(DAYS[day].get("people", [])):
        transform = {"position": [x, 0, z]}
        if turn:
            transform["eulerAngles"] = [0, turn, 0]
        out.append({"prefab": kind, "name": f"{kind[6:]}{i}", "transform": transform})
    return group("People", out) if out else None


# Placeholder blocks that give way to the prop of the same thing (their position and
# name stay; the prop stands on the ground).
REPLACE = {"PrisonBus": props.bus}


def dress(o):
    """Gives the placeholder meshes in `o` the material their name calls for, or the prop
    that stands for them."""
    make = REPLACE.get(o.get("name"))
    if make and any(c.get("type") == "MeshRenderer" for c in o.get("components", [])):
        position = o.get("transform", {}).get("position", [0, 0, 0])
        o["components"] = [c for c in o["components"] if c.get("type") != "MeshRenderer"]
        o["transform"] = {"position": [position[0], 0, position[2]]}
        # The placeholder had no collider, and its stand-in keeps it so (the intro's bus
        # stops where the player's spawn points are).
        o["children"] = [_without_colliders(c) for c in make()["children"]]
        return o
    material = DRESS.get(o.get("name"))
    for component in o.get("components", []):
        if component.get("type") == "MeshRenderer" and material:
            component.setdefault("fields", {}).setdefault("sharedMaterial", material)
    for child in o.get("children", []):
        if isinstance(child, dict) and "name" in child:
            dress(child)
    return o


def _without_colliders(o):
    o["components"] = [c for c in o.get("components", []) if c.get("type") != "BoxCollider"]
    if not o["components"]:
        del o["components"]
    for child in o.get("children", []):
        _without_colliders(child)
    return o


def furnish(day_objects):
    """Adds each day's "World" as the last child of its day object (found by name)."""
    for o in day_objects:
        name = o.get("name", "")
        if name.startswith("Day") and name[3:].isdigit():
            dress(o)
            day = int(name[3:])
            o.setdefault("children", []).append(world(day))
            extra = people(day)
            if extra:
                o["children"].append(extra)
    return day_objects


def write_assets(write_json, assets_dir):
    for name, material in materials.assets().items():
        write_json(assets_dir / "materials" / f"{name}.json", material)
    for name, make in props.PREFABS.items():
        write_json(assets_dir / "prefabs" / f"{name}.json", {"prefab": name, "root": make(name)})
    for name, prefab in figures.prefabs().items():
        write_json(assets_dir / "prefabs" / f"{name}.json", prefab)
    for name, clip in {**figures.clips(), **props_clips()}.items():
        write_json(assets_dir / "clips" / f"{name}.json", clip)
    for name, controller in figures.controllers().items():
        write_json(assets_dir / "controllers" / f"{name}.json", controller)


def props_clips():
    """The props' own clips: a door swinging open on its hinge, a fan turning."""
    return {
        "DoorSwing": {"length": 1.0, "wrapMode": "ClampForever", "curves": [
            {"path": "Hinge", "field": "localEulerAngles",
             "keys": [[0, [0, 0, 0]], [1, [0, -100, 0]]]}]},
        "FanSpin": {"length": 0.5, "wrapMode": "Loop", "curves": [
            {"path": "Blades", "field": "localEulerAngles",
             "keys": [[0, [0, 0, 0]], [0.25, [0, 0, 180]], [0.5, [0, 0, 360]]]}]},
    }
